#pragma once

#include "bake/solids/Contour.h"
#include "engine/render/ModelData.h"

namespace vetora {

// The surfaces of which solid models are made, each around the origin, with positions, normals and coordinates.

ModelMesh RoundedBox(Vec3 size, float bevel, const Fineness& fineness);
/// Turns a profile of radius and height, drawn from bottom to top, about the y axis, starting at +x towards +z.
ModelMesh Lathe(const Contour& profile, float degrees, const Fineness& fineness);
/// A closed counterclockwise outline in x and y, made `depth` thick along z.
ModelMesh Extrude(const Contour& outline, float depth, float bevel, const Fineness& fineness);
/// A smooth hose through `path` with round ends, whose radius changes evenly from the first to the last.
ModelMesh Tube(const std::vector<Vec3>& path, float firstRadius, float lastRadius, const Fineness& fineness);
/// These two face up, with the top of a texture towards +z.
ModelMesh Quad(Vec2 size, const Fineness& fineness);
ModelMesh Disc(float radius, const Fineness& fineness);

/// Keeps the outside out under a mirroring matrix, too.
void Transform(ModelMesh& mesh, const Mat4& matrix);
void Append(ModelMesh& mesh, const ModelMesh& more);
/// Joins the vertices that are exactly alike and drops those that no triangle uses.
void Weld(ModelMesh& mesh);
ModelBounds BoundsOf(const ModelMesh& mesh);

} // namespace vetora
