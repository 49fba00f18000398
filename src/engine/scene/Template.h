#pragma once

#include "engine/content/Asset.h"

namespace vetora {

class Object;

/// An `object` of the content, from which any number of live ones can be made.
class Template {
public:
    static constexpr std::string_view assetKind = "object";
    static std::shared_ptr<Template> Load(Resources& resources, const std::string& name);

    explicit Template(Node description) : description(std::move(description)) {}

    /// Makes the objects below `parent`, or at the top of the scene, with their authored local pose. Their hooks have
    /// run when this returns. Faulty content throws `ContentError` and leaves nothing behind.
    Object& Instantiate(Object* parent = nullptr) const;

    const Node& Description() const { return description; }

private:
    Node description;
};

} // namespace vetora
