/*
 * Bakes SVG files into PNG pictures, each with a record of its shape, and copies fonts along with
 * their licences. Both SVG bakers parse the file into a document, which BakePicture recolours
 * first, and hand it to RenderAll. That calls Render once for the whole file or once for each
 * symbol. Render rewrites the root of the same document every time, so anything needed from the
 * root has to be read before the first call.
 */
#include "bake/pictures/PictureBakers.h"

#include "bake/BakeTask.h"
#include "engine/base/Bytes.h"
#include "engine/base/Files.h"
#include "engine/render/Picture.h"
#include "engine/ui/Sprite.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace vetora {

namespace {

constexpr float largestSide = 2048;

pugi::xml_document ParseSvg(const std::string& text, const std::string& path) {
    pugi::xml_document document;
    if (const auto result = document.load_string(text.c_str()); !result) {
        const std::string_view before = std::string_view(text).substr(0, result.offset);
        const int line = 1 + static_cast<int>(std::ranges::count(before, '\n'));
        throw ContentError({std::make_shared<const std::string>(path), line}, result.description());
    }
    return document;
}

/// What a picture does not state itself, it takes from the root of its sheet.
Sprite::Shape ReadShape(const Node& source, pugi::xml_node picture) {
    // If the picture is the root itself, its parent is the document, which has no attributes, so a
    // missing width becomes "0" and fails the check below.
    const auto read = [&](const char* name) {
        return picture.attribute(name).as_string(picture.parent().attribute(name).as_string("0"));
    };
    const Sprite::Shape shape{{source.Parse<float>(read("width")), source.Parse<float>(read("height"))},
                              source.Parse<Insets>(read("data-border")),
                              source.Parse<Insets>(read("data-overhang"))};
    for (const int axis : {0, 1}) {
        // Written as a negation so that NaN is refused too. A width of 2000 with overhangs of 60
        // in total makes 2060, which is too large.
        if (!(shape.size[axis] > 0 && shape.size[axis] + shape.overhang.Total()[axis] <= largestSide))
            source.Fail(fmt::format("a picture needs a width and a height of up to {}", largestSide));
        if (shape.border.Total()[axis] > shape.size[axis])
            source.Fail("the borders are wider than the picture");
    }
    return shape;
}

/// Gives clear pixels the colour of the nearest painted ones, or filtering would mix black into every edge.
void BleedColors(Picture& picture) {
    // The search starts from all painted pixels at once and spreads in rings, so each clear pixel
    // is first reached from the fewest steps away. Without any paint the queue stays empty and
    // nothing changes.
    std::vector<std::pair<int, int>> queue;
    std::vector<std::vector<bool>> colored(picture.Height(), std::vector<bool>(picture.Width()));
    const auto reach = [&](int x, int y) {
        colored[y][x] = true;
        queue.emplace_back(x, y);
    };
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.At(x, y).a > 0)
                reach(x, y);
    // Goes by index because reach appends to the queue, which may move its contents.
    for (std::size_t next = 0; next < queue.size();) {
        const auto [fromX, fromY] = queue[next++];
        for (const auto& [x, y] :
             {std::pair{fromX - 1, fromY}, {fromX + 1, fromY}, {fromX, fromY - 1}, {fromX, fromY + 1}}) {
            if (x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height() || colored[y][x])
                continue;
            picture.At(x, y) = picture.At(fromX, fromY);
            picture.At(x, y).a = 0;
            reach(x, y);
        }
    }
}

void Render(BakeTask& task, const std::string& name, pugi::xml_document& svg, const Sprite::Shape& shape) {
    const Vec2 extent = shape.size + shape.overhang.Total();
    // The node is a handle, so the lambda's copy still edits svg. Appending alone would leave two
    // attributes of one name after the second call.
    auto set = [root = svg.document_element()](const char* key, const auto& value) mutable {
        root.remove_attribute(key);
        root.append_attribute(key) = value;
    };
    set("viewBox", fmt::format("{} {} {} {}", -shape.overhang.left, -shape.overhang.top, extent.x, extent.y).c_str());
    set("width", CeilToInt(extent.x * Sprite::pixelsPerUnit));
    set("height", CeilToInt(extent.y * Sprite::pixelsPerUnit));

    std::ostringstream text;
    svg.save(text);
    const std::string input = task.ScratchFile("picture.svg");
    const std::string output = task.ScratchFile("picture.png");
    WriteFile(input, text.str());
    BakeTask::Run({"rsvg-convert", "--output", output, input});

    Picture picture = Picture::Decode(ReadFile(output));
    BleedColors(picture);
    task.Write(name, std::string(Sprite::assetKind), picture.EncodePng());
    ByteWriter writer;
    writer.Write(shape);
    task.Write(name, std::string(Sprite::shapeKind), writer.Bytes());
}

/// A sheet's symbols become pictures in a folder of the sheet's name.
void RenderAll(BakeTask& task, pugi::xml_document svg) {
    pugi::xml_node root = svg.document_element();
    // Shapes are collected before any rendering, since symbols may inherit the root's width and
    // height, which Render replaces with sizes in pixels.
    std::vector<std::pair<std::string, Sprite::Shape>> symbols;
    for (pugi::xml_node symbol : root.children("symbol")) {
        if (!symbol.attribute("id"))
            task.Source().Fail("a symbol needs an id");
        symbols.emplace_back(symbol.attribute("id").value(), ReadShape(task.Source(), symbol));
        // A symbol is clipped to its own box by default, which would cut off the overhang.
        symbol.append_attribute("overflow") = "visible";
    }
    if (symbols.empty()) {
        Render(task, task.Name(), svg, ReadShape(task.Source(), root));
        return;
    }
    // Symbols are not drawn until something uses them. This one element is pointed at each in
    // turn, so only one shows per picture.
    pugi::xml_attribute shown = root.append_child("use").append_attribute("href");
    for (const auto& [id, shape] : symbols) {
        shown = ("#" + id).c_str();
        Render(task, task.Name() + "/" + id, svg, shape);
    }
}

} // namespace

void BakeSvg(BakeTask& task) {
    const std::string path = task.Source().Value(0);
    RenderAll(task, ParseSvg(task.ReadFile(path), path));
}

void BakePicture(BakeTask& task) {
    const Node& source = task.Source();
    const std::string path = source.Value(1) + ".svg";
    pugi::xml_document svg = ParseSvg(task.ReadFile(path), path);
    for (const auto& [name, color] : source.attributes) {
        source.Parse<Color>(color);
        const pugi::xpath_node_set painted = svg.select_nodes("//*[@class]");
        bool used = false;
        for (const pugi::xpath_node& match : painted) {
            pugi::xml_node element = match.node();
            // The whole attribute is compared, so an element with two classes matches neither
            // name.
            if (element.attribute("class").value() != name)
                continue;
            for (const char* paint : {"stop-color", "fill", "stroke"}) {
                // A missing attribute reads as an empty string, so it is passed over just like
                // "none" or a reference to a gradient.
                if (pugi::xml_attribute attribute = element.attribute(paint); attribute.value()[0] == '#') {
                    attribute = color.c_str();
                    used = true;
                }
            }
        }
        if (!used)
            source.Fail(fmt::format("nothing in {} has a colour and the class '{}'", path, name));
    }
    RenderAll(task, std::move(svg));
}

void BakeFont(BakeTask& task) {
    const Node& source = task.Source();
    source.AllowOnly({"file", "licence"});
    task.Write(task.Name(), "ttf", task.ReadFile(source.Get("file")));
    task.Write(task.Name(), "licence", task.ReadFile(source.Get("licence")));
}

} // namespace vetora
