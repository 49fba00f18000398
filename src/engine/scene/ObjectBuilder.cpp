/*
 * Builds objects from content lines. Add must have run for everything before ResolveLinks, since a
 * link may point at an object that is built later. Add recurses: Build makes an object,
 * BuildInstance builds a template's own line in its place, and Apply sets pose, components,
 * children and patches on the result. `componentLines` records the component lines in reading
 * order and drives both ResolveLinks and CheckContent.
 */
#include "engine/scene/ObjectBuilder.h"

#include "engine/content/FieldReader.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <unordered_set>

namespace vetora {
namespace {

constexpr int deepestInstance = 16;

/// Reports whatever `work` throws as a fault of `line`, unless it already names a line.
template <class Work>
void Blame(const Node& line, const Work& work) {
    try {
        work();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& exception) {
        line.Fail(exception.what());
    }
}

struct LinkSpotter final : FieldReader {
    void ReadLink(const Node&, const Field&, std::string_view) override { found = true; }

    bool found = false;
};

struct LinkResolver final : FieldReader {
    explicit LinkResolver(Object& origin) : origin(origin) {}

    void ReadLink(const Node& node, const Field& field, std::string_view text) override {
        Blame(node, [&] { static_cast<const LinkType&>(*field.type).Resolve(field.value, origin, text); });
    }

    Object& origin;
};

void LimitValues(const Node& line, std::size_t most) {
    if (line.values.size() > most)
        line.Fail(line.keyword + " has no use for \"" + line.values[most] + "\"");
}

} // namespace

Object& ObjectBuilder::Add(const Node& line) {
    return Build(line, *stage);
}

Object& ObjectBuilder::Build(const Node& line, Object& parent) {
    if (line.keyword == "instance")
        return BuildInstance(line, parent);
    if (line.keyword != "object")
        line.Fail("expected object, instance, patch or a component, not \"" + line.keyword + "\"");
    LimitValues(line, 1);
    // A template's name may hold a folder, which an object's name cannot.
    const std::string name = line.Value(0);
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name stays;
    // "cave/Bat" becomes "Bat".
    Object& object = Object::Create(name.substr(name.rfind('/') + 1), &parent);
    Apply(line, object);
    return object;
}

Object& ObjectBuilder::BuildInstance(const Node& line, Object& parent) {
    LimitValues(line, 2);
    // Sixteen instances may nest; the seventeenth counts as a loop, which would otherwise recurse
    // without end.
    if (++instanceDepth > deepestInstance)
        line.Fail(line.Value(0) + " contains itself");
    const auto original = line.Value<Asset<Template>>(0);
    if (!original)
        line.Fail("instance needs a template");
    // The builder holds on to the template because `componentLines` points into its lines.
    Object& object = Build(usedTemplates.emplace_back(original.Share())->Description(), parent);
    // Lowered before Apply, since instances among this line's own children are not inside the
    // template.
    --instanceDepth;

    if (line.values.size() > 1)
        object.SetName(line.Value(1));
    Apply(line, object);
    return object;
}

// Attributes left out keep their present values, so an instance or patch line changes only what it
// names. Children are taken in order, so a patch finds only what earlier lines have built.
// SetActive runs no hook here, as nothing below the stage is active.
void ObjectBuilder::Apply(const Node& line, Object& object) {
    line.AllowOnly({"at", "turn", "scale", "layer", "active"});
    object.SetLocalPosition(line.Get("at", object.LocalPosition()));
    if (line.Find("turn"))
        object.SetLocalEuler(line.Get<Vec3>("turn"));
    object.SetLocalScale(line.Get("scale", object.LocalScale()));
    Blame(line, [&] { object.SetLayer(line.Get("layer", object.Layer())); });
    object.SetActive(line.Get("active", object.IsActiveSelf()));

    for (const Node& child : line.children) {
        if (!child.keyword.empty() && child.keyword.front() >= 'A' && child.keyword.front() <= 'Z') {
            ApplyComponent(child, object);
        } else if (child.keyword == "patch") {
            LimitValues(child, 1);
            Object* target = child.Value(0) == "." ? &object : object.Find(child.Value(0));
            if (!target)
                child.Fail("there is no \"" + child.Value(0) + "\" below " + object.Path());
            Apply(child, *target);
        } else {
            Build(child, object);
        }
    }
}

void ObjectBuilder::ApplyComponent(const Node& line, Object& object) {
    const ComponentType* type = ComponentRegistry::Get().FindType(line.keyword);
    if (!type)
        line.Fail("there is no component \"" + line.keyword + "\"");
    // Content gives an object one component of a type: a second line for that type, as in a patch,
    // goes on setting the same one.
    const auto present = std::ranges::find_if(object.components, [&](const auto& had) { return had->type == type; });
    Component& component = present != object.components.end() ? **present : object.Attach(type->create());

    // Links are only noticed here, not set, for their targets may not be built yet.
    LinkSpotter reader;
    reader.Read(line, type->fieldsOf(component));
    componentLines.push_back({&component, &line, reader.found});
    Blame(line, [&] { component.OnAssembled(); });
}

void ObjectBuilder::ResolveLinks() {
    // Reading the lines a second time is simpler than keeping the addresses of links in lists that later lines replace.
    // From a component's first line with links on, all its lines are read again, so that the last still wins.
    std::unordered_set<const Component*> linked;
    for (const auto& [component, line, hasLinks] : componentLines) {
        if (hasLinks)
            linked.insert(component);
        // If only the second of a component's three lines has a link, the second and third are
        // read again and the first is not.
        if (linked.contains(component))
            LinkResolver(component->GetObject()).Read(*line, component->type->fieldsOf(*component));
    }
}

void ObjectBuilder::CheckContent() const {
    std::unordered_set<const Component*> checked;
    // Goes backwards to check each component once and blame its last line: one that a template
    // sets up and an instance then patches is faulted at the patch.
    for (auto entry = componentLines.rbegin(); entry != componentLines.rend(); ++entry)
        if (checked.insert(entry->component).second)
            Blame(*entry->line, [&] { entry->component->CheckContent(); });
}

void ObjectBuilder::MoveIntoWorld() {
    World::Get().Receive(*stage);
}

} // namespace vetora
