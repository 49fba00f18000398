#pragma once

#include "bake/solids/Shapes.h"
#include "engine/content/Node.h"

namespace vetora {

/// A keyword that makes a surface.
struct ShapeKind {
    std::string_view keyword;
    /// The attributes that only this kind knows.
    std::vector<std::string_view> attributes;
    ModelMesh (*read)(const Node&, const Fineness&);
};

/// None if the keyword names no shape.
const ShapeKind* FindShapeKind(std::string_view keyword);

} // namespace vetora
