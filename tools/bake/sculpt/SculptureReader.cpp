/*
 * Turns the lines of a sculpture's source into shells, bones, details and paintings. Read goes
 * through the lines twice: first for colours, bones, shapes, paints and details in the order they
 * stand, then, once layers have their copy of the body, for looks and overlays. In the first pass
 * a line can use only what stands before it, as names are looked up among those read so far and
 * points are cast onto the body as built so far. Faults are reported through the line that holds
 * them.
 */
#include "bake/sculpt/Sculpture.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace vetora {
namespace {

constexpr float largestSize = 4;

bool IsPaint(const Node& line) {
    return line.keyword == "paint" || line.keyword == "stripes" || line.keyword == "spots";
}

bool IsShape(const Node& line) {
    return line.keyword == "ball" || line.keyword == "cut" || line.keyword == "ring" || line.keyword == "tube" ||
           line.keyword == "layer";
}

bool IsMirrored(const Node& line, Vec3 place) {
    // An explicit `mirror` decides; otherwise anything more than 0.001 off the middle plane is
    // mirrored.
    return line.Get("mirror", std::abs(place.x) > 0.001F);
}

float Length(const Node& line, float value) {
    // Written as a negation so that a NaN fails as well.
    if (!(value > 0 && value <= largestSize))
        line.Fail("a size must be above 0 and at most 4");
    return value;
}

Vec3 Radii(const Node& line, std::size_t index) {
    const auto radii = line.Value<Vec3>(index);
    return {Length(line, radii.x), Length(line, radii.y), Length(line, radii.z)};
}

class SculptureReader {
public:
    Sculpture Read(const Node& source) {
        // The body must be shell 0 and the base look must exist before any line is read, as
        // shapes, paints and colours are added straight to them.
        sculpture.shells.push_back({.name = "body"});
        sculpture.looks.emplace_back();
        for (const Node& line : source.children)
            ReadLine(line);
        if (sculpture.Body().shapes.empty())
            source.Fail("a sculpture needs at least one shape");
        // Layers lie on the whole body, whatever comes after them.
        for (Shell& shell : sculpture.shells)
            for (Shape& shape : shell.shapes)
                if (shape.kind == Shape::Kind::layer)
                    shape.under = std::make_shared<const Shell>(BodyNear(shape));
        // These build on the finished coat, wherever they stand.
        for (const Node& line : source.children) {
            // A look starts from a copy of the base paints and adds to the body by default; an
            // overlay starts empty and covers every shell unless a paint says otherwise.
            if (line.keyword == "look")
                sculpture.looks.push_back(ReadPainting(line, sculpture.looks.front().paints, 0));
            else if (line.keyword == "overlay")
                sculpture.overlays.push_back(ReadPainting(line, {}, Paint::everyShell));
        }
        // A member is not moved by a plain return. This leaves the reader emptied, so a reader
        // serves for one Read.
        return std::move(sculpture);
    }

private:
    void ReadLine(const Node& line) {
        if (line.keyword == "colors")
            AddColors(line);
        else if (line.keyword == "bone")
            AddBone(line);
        else if (line.keyword == "shell")
            AddShell(line);
        else if (IsShape(line) || IsPaint(line))
            AddToShell(line, 0);
        else if (line.keyword == "eye" || line.keyword == "blob")
            AddLump(line);
        else if (line.keyword == "line" || line.keyword == "whisker")
            AddStrand(line);
        else if (line.keyword != "look" && line.keyword != "overlay")
            line.Fail("a sculpture has no '" + line.keyword + "'");
    }

    /// The body's shapes that can reach into a layer, which is all that it needs to know of the body.
    Shell BodyNear(const Shape& layer) const {
        const float margin = std::max({layer.oval.radii.x, layer.oval.radii.y, layer.oval.radii.z}) + layer.radius.x;
        Shell near{.name = "body"};
        bool kept = false;
        for (const Shape& shape : sculpture.Body().shapes) {
            // A shape 0.6 away with a reach of 0.15 and a blend of 0.05 leaves 0.4. For a layer
            // with a margin of 0.32 the limit is 0.37, so it is dropped.
            const float apart = glm::distance(shape.oval.center, layer.oval.center) - shape.Reach() - shape.blend;
            if (apart > margin + 0.05F) {
                kept = false;
                continue;
            }
            near.shapes.push_back(shape);
            // A tube's span may continue only the span right before it; if that one was dropped,
            // the flag would tie it to an unrelated shape.
            near.shapes.back().continues = shape.continues && kept;
            kept = true;
        }
        // Keeps the copy from being empty: the body's first shape stands in when none is near.
        if (near.shapes.empty())
            near.shapes.push_back(sculpture.Body().shapes.front());
        return near;
    }

    void AddColors(const Node& line) {
        for (const auto& [name, value] : line.attributes) {
            if (std::ranges::count(colorNames, name) > 0)
                line.Fail("there already is a colour '" + name + "'");
            // Names and the base palette grow together, so one index serves both.
            colorNames.push_back(name);
            sculpture.looks.front().palette.push_back(line.Parse<Color>(value));
        }
    }

    int ColorNamed(const Node& line, std::string_view name) const {
        const auto found = std::ranges::find(colorNames, name);
        if (found == colorNames.end())
            line.Fail("there is no colour '" + std::string(name) + "'");
        return static_cast<int>(found - colorNames.begin());
    }

    /// The name of a pair stands for its right bone, or in a mirror image for its left one.
    int BoneNamed(const Node& line, std::string_view name, bool mirrored = false) const {
        // The plain name is tried first, so a middle bone such as `head` serves both sides, while
        // `ear` becomes `earR`, or `earL` in a mirror image.
        for (const char* side : {"", mirrored ? "L" : "R"})
            if (const int bone = sculpture.FindBone(std::string(name) + side); bone != ModelNode::none)
                return bone;
        line.Fail("there is no bone '" + std::string(name) + "'");
    }

    Vec3 Point(const Node& line, std::size_t index) const {
        const std::string text = line.Value(index);
        const Vec3 point = ParsePoint(line, text);
        if (!(glm::length(point) <= largestSize))
            line.Fail("'" + text + "' is too far away");
        return point;
    }

    Vec3 ParsePoint(const Node& line, const std::string& text) const {
        // A bone's name, with an offset after a plus sign if wanted. A pair's name means the right
        // bone here even for a mirrored line, since the callers mirror the finished point.
        if (std::isalpha(static_cast<unsigned char>(text[0])) != 0) {
            const std::size_t plus = text.find('+');
            const Vec3 offset = plus == std::string::npos ? Vec3{} : line.Parse<Vec3>(text.substr(plus + 1));
            return sculpture.bones[BoneNamed(line, text.substr(0, plus))].joint + offset;
        }
        if (SplitItems(text).size() != 2)
            return line.Parse<Vec3>(text);
        // Two numbers are x and y: the ray starts in front at z = 4 and runs backwards, so it
        // finds the front surface. Shapes further down in the source are not met yet.
        const auto hit = sculpture.Body().Cast({Vec3(line.Parse<Vec2>(text), largestSize), -forwardAxis});
        if (!hit)
            line.Fail("seen from the front, '" + text + "' misses the body");
        return *hit;
    }

    Vec3 SurfacePoint(const Node& line, std::size_t index) const {
        if (sculpture.Body().shapes.empty())
            line.Fail("details come after the body's shapes");
        Vec3 point = Point(line, index);
        for (int i = 0; i < 4; ++i)
            point = sculpture.Body().Settle(point);
        return point;
    }

    /// From the two values at `index`, a point and a size.
    Oval ReadOval(const Node& line, std::size_t index) const {
        return {Point(line, index), Radii(line, index + 1), Inverse(FromEuler(line.Get("turn", Vec3{})))};
    }

    void AddBone(const Node& line) {
        line.AllowOnly({"parent"});
        const Vec3 joint = Point(line, 1);
        if (joint.x < 0)
            line.Fail("a pair of bones is given by its right one, at positive x");
        // `mirrored` also picks the parent's side, so a left paw hangs on the left leg. The parent
        // must already have been read, which puts it before its children.
        const auto add = [&](const std::string& name, bool mirrored) {
            if (sculpture.FindBone(name) != ModelNode::none)
                line.Fail("there already is a bone '" + name + "'");
            if (sculpture.bones.size() == ModelData::mostBones)
                line.Fail("too many bones");
            const int parent = line.Find("parent") ? BoneNamed(line, line.Get("parent"), mirrored) : ModelNode::none;
            sculpture.bones.push_back({name, parent, mirrored ? Mirrored(joint) : joint});
        };
        // `ear` at x = 0.1 becomes `earL` at -0.1 and `earR` at 0.1; at x = 0 a single bone keeps
        // its plain name.
        if (joint.x > 0)
            add(line.Value(0) + "L", true);
        add(line.Value(0) + (joint.x > 0 ? "R" : ""), false);
    }

    void AddShell(const Node& line) {
        line.AllowOnly({"gloss", "symptom"});
        sculpture.shells.push_back(
            {.name = line.Value(0), .gloss = line.Get("gloss", 0.F), .symptom = line.Get("symptom", false)});
        // The shell is already in the list, since its children find it by index.
        for (const Node& child : line.children)
            AddToShell(child, static_cast<int>(sculpture.shells.size()) - 1);
        if (sculpture.shells.back().shapes.empty())
            line.Fail("a shell needs at least one shape");
    }

    void AddToShell(const Node& line, int shell) {
        if (IsPaint(line)) {
            sculpture.looks.front().paints.push_back(ReadPaint(line, shell));
            return;
        }
        if (!IsShape(line))
            line.Fail("a shell holds only shapes and paints");
        line.AllowOnly({"blend", "turn", "mirror", "wool", "thickness"});
        // Each layer gets a copy of the body to lie on, so the body cannot hold one itself.
        if (line.keyword == "layer" && shell == 0)
            line.Fail("a layer lies on the body, in a shell of its own");
        std::vector<Shape>& shapes = sculpture.shells[shell].shapes;
        AddShape(line, false, shapes);
        // Value 2 is the centre, or a tube's first point: a tube that starts on the middle plane
        // is not mirrored unless `mirror` asks for it.
        if (IsMirrored(line, Point(line, 2)))
            AddShape(line, true, shapes);
    }

    void AddShape(const Node& line, bool mirrored, std::vector<Shape>& shapes) const {
        Shape shape{.color = ColorNamed(line, line.Value(1)),
                    .blend = line.Get("blend", 0.05F),
                    .cuts = line.keyword == "cut",
                    .wool = line.Get("wool", 0.F)};
        if (!(shape.blend >= 0 && shape.blend <= 1 && shape.wool >= 0 && shape.wool <= 1))
            line.Fail("blend and wool run from 0 to 1");
        if (line.keyword == "tube") {
            AddTube(line, shape, mirrored, shapes);
            return;
        }
        shape.bone = BoneNamed(line, line.Value(0), mirrored);
        shape.oval = mirrored ? ReadOval(line, 2).Mirrored() : ReadOval(line, 2);
        if (line.keyword == "layer") {
            shape.kind = Shape::Kind::layer;
            // Only the kind and thickness are set here; Read fills in `under` once the body is
            // complete.
            shape.radius.x = Length(line, line.Get<float>("thickness"));
        }
        if (line.keyword == "ring") {
            shape.kind = Shape::Kind::ring;
            shape.radius.x = Length(line, line.Get<float>("thickness")) / 2;
        }
        shapes.push_back(shape);
    }

    void AddTube(const Node& line, Shape cone, bool mirrored, std::vector<Shape>& shapes) const {
        std::vector<Vec4> knots;
        // Values come in pairs of point and radius from the third on; at least two pairs are read,
        // however short the line is.
        for (std::size_t i = 2; i < std::max<std::size_t>(line.values.size(), 6); i += 2)
            knots.emplace_back(mirrored ? Mirrored(Point(line, i)) : Point(line, i),
                               Length(line, line.Value<float>(i + 1)));
        const std::vector<std::string_view> bones = SplitItems(line.values[0]);
        if (bones.size() != 1 && bones.size() != knots.size() - 1)
            line.Fail("a tube has one bone, or one for each span");
        // Two points make one straight cone. With more, each span is drawn as three cones, so four
        // points give nine.
        const int steps = knots.size() == 2 ? 1 : 3;
        const std::vector<Vec4> curve = CurveThrough(knots, steps);
        cone.kind = Shape::Kind::cone;
        for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
            cone.oval.center = curve[i];
            cone.end = curve[i + 1];
            if (cone.end == cone.oval.center)
                line.Fail("a tube's points must differ");
            cone.radius = {curve[i].w, curve[i + 1].w};
            // With three steps to a span, cone 4 takes bone 4 / 3 = 1, the second one. The minimum
            // lets a single bone serve all spans.
            cone.bone = BoneNamed(line, bones[std::min(i / steps, bones.size() - 1)], mirrored);
            cone.continues = i > 0;
            shapes.push_back(cone);
        }
    }

    Paint ReadPaint(const Node& line, int shell) const {
        line.AllowOnly({"turn", "mirror", "soft", "opacity", "on", "every", "width", "hollow"});
        // `soft` goes through Length because Paint::Over blends across it and needs a width above
        // 0.
        Paint paint{.region = ReadOval(line, 1),
                    .shell = shell,
                    .opacity = line.Get("opacity", 1.F),
                    .soft = Length(line, line.Get("soft", 0.004F)),
                    .hollow = line.Get("hollow", 0.F)};
        paint.mirrored = IsMirrored(line, paint.region.center);
        for (const std::string_view name : SplitItems(line.values[0]))
            paint.colors.push_back(ColorNamed(line, name));
        if (paint.colors.empty())
            line.Fail("a paint needs a colour");
        if (line.keyword != "paint") {
            paint.pattern = line.keyword == "spots" ? Paint::Pattern::spots : Paint::Pattern::stripes;
            paint.every = Length(line, line.Get<float>("every"));
            // Half the spacing by default, so stripes are as wide as the gaps between them.
            paint.width = Length(line, line.Get("width", paint.every / 2));
        }
        // For a paint of the base look the shell must stand earlier in the source; looks and
        // overlays are read when all shells are known.
        if (const std::string* name = line.Find("on")) {
            const auto found = std::ranges::find(sculpture.shells, *name, &Shell::name);
            if (found == sculpture.shells.end())
                line.Fail("there is no shell '" + *name + "'");
            paint.shell = static_cast<int>(found - sculpture.shells.begin());
        }
        return paint;
    }

    Painting ReadPainting(const Node& line, std::vector<Paint> paints, int shell) const {
        Painting painting{line.Value(0), sculpture.looks.front().palette, std::move(paints)};
        // Each attribute replaces a colour by name. Paints hold indices, so the copied base paints
        // take the new colour without being touched.
        for (const auto& [name, value] : line.attributes)
            painting.palette[ColorNamed(line, name)] = line.Parse<Color>(value);
        for (const Node& child : line.children) {
            if (!IsPaint(child))
                child.Fail("only paints belong here");
            painting.paints.push_back(ReadPaint(child, shell));
        }
        return painting;
    }

    void AddLump(const Node& line) {
        line.AllowOnly({"mirror", "taper", "gloss"});
        AddDetail(line, {.kind = line.keyword == "eye" ? Detail::Kind::eye : Detail::Kind::blob,
                         .points = {SurfacePoint(line, 1)},
                         .size = Radii(line, 2),
                         .taper = line.Get("taper", 0.F),
                         .gloss = line.Get("gloss", 0.F)});
    }

    void AddStrand(const Node& line) {
        line.AllowOnly({"mirror"});
        Detail strand{.kind = Detail::Kind::line, .points = {SurfacePoint(line, 2)}, .size = Radii(line, 1)};
        if (line.keyword == "whisker") {
            strand.kind = Detail::Kind::whisker;
            // A whisker's last value is an offset from its root, not a point, so its tip is free
            // of the surface.
            strand.points.push_back(strand.points[0] + line.Value<Vec3>(3));
        } else {
            for (std::size_t i = 3; i < std::max<std::size_t>(line.values.size(), 4); ++i)
                strand.points.push_back(SurfacePoint(line, i));
        }
        AddDetail(line, strand);
    }

    void AddDetail(const Node& line, Detail detail) {
        detail.color = ColorNamed(line, line.Value(0));
        sculpture.details.push_back(detail);
        // The last point decides, so a line that starts on the middle plane and runs to one side
        // is mirrored too.
        if (IsMirrored(line, detail.points.back())) {
            std::ranges::transform(detail.points, detail.points.begin(), Mirrored);
            sculpture.details.push_back(detail);
        }
    }

    Sculpture sculpture;
    std::vector<std::string> colorNames;
};

} // namespace

Sculpture Sculpture::Read(const Node& source) {
    return SculptureReader().Read(source);
}

} // namespace vetora
