#pragma once

#include "engine/render/DrawSource.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/ListPainter.h"
#include "engine/render/gl/ShadowMap.h"
#include "engine/render/gl/SurfaceShaders.h"

namespace vetora {

class Model;

/// Draws what one camera sees: shadows, then solid things from near to far, the sky, and transparent things back again.
class ScenePainter {
public:
    ScenePainter(ListPainter& lists, Renderer::Statistics& statistics);

    /// With `over`, what the target already shows takes the place of the background.
    void Draw(const Camera& camera, float aspect, const Framebuffer& target, bool over);

private:
    /// One mesh of one model, placed in the world.
    struct Piece {
        const Model* model;
        const ModelMesh* mesh;
        const GpuMesh* gpu;
        /// Into `matrices`: the mesh's own, or one for each bone.
        std::size_t firstMatrix;
        std::size_t matrixCount;
        ModelBounds bounds;
        bool blended;
        /// Of the mesh's space in the world's.
        float scale;
        std::size_t level;
    };
    struct Queued {
        float distance;
        const Piece* piece;
        DrawSource* source;
    };

    void Gather(const Model& model);
    /// Picks the level of detail at which the camera sees a piece.
    std::size_t ChooseLevel(const Piece& piece, std::uint8_t& shown) const;
    bool DrawShadows();
    void DrawSky(float aspect);
    void DrawTransparent();
    void DrawSurface(const Piece& piece);
    void SetLight(Shader& shader) const;
    void Submit(const Piece& piece, Shader& shader, std::size_t level);

    ListPainter& lists;
    Renderer::Statistics& statistics;
    SurfaceShaders surfaces;
    Shader skyShader;
    GlObject noVertices{GlObject::Kind::vertexArray};
    std::optional<ShadowMap> shadowMap;
    /// The rasteriser runs on the processor, and is handed the triangles before the frame ends.
    bool handsOnEarly;
    /// Sent since it was last handed them.
    int trianglesHeld = 0;

    // These describe the view being drawn. The containers are members to keep their memory.
    const Camera* camera = nullptr;
    Viewpoint viewpoint;
    Mat4 worldToClip{1};
    /// How many pixels a length of 1 at a distance of 1 covers.
    float pixelsPerUnit = 1;
    bool shadowed = false;
    std::vector<Piece> pieces;
    std::vector<Mat4> matrices;
    std::vector<Queued> solid;
    std::vector<Queued> transparent;
    DrawList list;
};

} // namespace vetora
