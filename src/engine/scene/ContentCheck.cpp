/*
 * Loads and builds content and gathers the faults instead of stopping at the first. Registered
 * asset kinds are loaded one by one; then templates and scenes are read, and only after that
 * built, because the choice of what to build needs the names of all instanced templates.
 */
#include "engine/scene/ContentCheck.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"

#include <algorithm>

namespace vetora {
namespace {

void CollectInstanced(const Node& line, std::set<std::string>& names) {
    if (line.keyword == "instance" && !line.values.empty())
        names.insert(line.values.front());
    for (const Node& child : line.children)
        CollectInstanced(child, names);
}

void CheckObjects(const Node& resource) {
    ObjectBuilder builder;
    // A template is itself the line to build, while other resources hold such lines as their
    // children.
    if (resource.keyword == Template::assetKind)
        builder.Add(resource);
    else
        for (const Node& line : resource.children)
            builder.Add(line);
    builder.ResolveLinks();
    builder.CheckContent();
}

} // namespace

std::vector<std::string> CheckAllContent() {
    std::vector<std::string> faults;
    const auto check = [&](const std::string& name, const auto& work) {
        try {
            work();
        } catch (const ContentError& error) {
            // Several resources can run into the same faulty content, so a message already listed
            // is dropped.
            if (std::ranges::find(faults, error.what()) == faults.end())
                faults.emplace_back(error.what());
        } catch (const std::exception& error) {
            faults.push_back(name + ": " + error.what());
        }
    };

    const Resources& resources = Resources::Get();
    for (const auto& kind : ComponentRegistry::Get().AssetKinds())
        for (const std::string& name : resources.List("", kind.first))
            check(name, [&] { kind.second(name); });

    std::vector<std::pair<std::string, Node>> trees;
    std::set<std::string> instanced;
    for (const std::string_view kind : {Template::assetKind, std::string_view("scene")})
        for (const std::string& name : resources.List("", kind))
            check(name, [&] {
                // A tree that cannot be read is reported and does not enter `trees`, so it is not
                // built below.
                CollectInstanced(trees.emplace_back(name, resources.ReadNode(name, kind)).second, instanced);
            });
    // A template that something instances is not built on its own, but left to the trees that name
    // it.
    for (const auto& tree : trees)
        if (tree.second.keyword != Template::assetKind || !instanced.contains(tree.first))
            check(tree.first, [&] { CheckObjects(tree.second); });
    return faults;
}

} // namespace vetora
