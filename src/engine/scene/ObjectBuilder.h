#pragma once

#include "engine/content/Node.h"
#include "engine/scene/Object.h"

namespace vetora {

class Template;

/// Puts objects together from lines of content, on a stage of its own where no hook runs. What is not moved into the
/// world dies with the builder. The lines must outlive it; faulty ones throw `ContentError`.
class ObjectBuilder {
public:
    /// Builds an `object` or `instance` line as one more top-level object.
    Object& Add(const Node& line);
    /// Once everything is there that links may point at.
    void ResolveLinks();
    /// Asks every component for its own verdict.
    void CheckContent() const;
    /// The hooks of all top-level objects run together.
    void MoveIntoWorld();

private:
    struct ComponentLine {
        Component* component;
        const Node* line;
        bool hasLinks;
    };

    Object& Build(const Node& line, Object& parent);
    Object& BuildInstance(const Node& line, Object& parent);
    void Apply(const Node& line, Object& object);
    void ApplyComponent(const Node& line, Object& object);

    std::unique_ptr<Object> stage = Object::CreateStage();
    std::vector<ComponentLine> componentLines;
    std::vector<std::shared_ptr<Template>> usedTemplates;
    int instanceDepth = 0;
};

} // namespace vetora
