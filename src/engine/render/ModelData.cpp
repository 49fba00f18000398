/*
 * Reads and writes models as bytes, and works out bounds, rest matrices and lookups from them.
 * `Pack` and `Unpack` both run `Transfer`, one with a `Packer` and the other with an `Unpacker`,
 * so a single list of fields fixes the layout both ways. What is read is checked before anything
 * is derived from it. A model loaded by name can drop its geometry and later read it again from
 * the same resource.
 */
#include "engine/render/ModelData.h"

#include "engine/base/Bytes.h"
#include "engine/content/Resources.h"

#include <glm/common.hpp>

#include <algorithm>
#include <limits>

namespace vetora {
namespace {

// Answers to the same calls as `Unpacker`, so that `Transfer` can take either. The overloads of
// `Put` choose the encoding by type, and each needs a `Take` that reads the same bytes.
class Packer {
public:
    // The comma fold runs from left to right, so values are written in the order in which they are
    // passed.
    template <class... T>
    void operator()(const T&... values) {
        (Put(values), ...);
    }
    // Writes the number alone; `Transfer` then passes the items one by one.
    template <class T>
    void Count(const std::vector<T>& items) {
        out.WriteCount(items.size());
    }
    const std::string& Bytes() const { return out.Bytes(); }

private:
    void Put(const PlainData auto& value) { out.Write(value); }
    void Put(const std::string& text) { out.WriteText(text); }
    // Only the texture's name is stored, not its pixels.
    void Put(const Asset<Texture>& texture) { out.WriteText(texture.Name()); }
    template <class T>
    void Put(const std::vector<T>& values) {
        out.WriteArray(values);
    }

    ByteWriter out;
};

class Unpacker {
public:
    explicit Unpacker(std::string_view bytes) : in(bytes) {}

    template <class... T>
    void operator()(T&... values) {
        (Take(values), ...);
    }
    template <class T>
    void Count(std::vector<T>& items) {
        // Makes default items for the loop in `Transfer` to fill.
        items.resize(in.ReadCount());
    }

private:
    template <PlainData T>
    void Take(T& value) {
        value = in.Read<T>();
    }
    // Read as a byte and compared, since a bool holding anything but 0 or 1 would be undefined
    // behaviour.
    void Take(bool& flag) { flag = in.Read<std::uint8_t>() != 0; }
    void Take(std::string& text) { text = in.ReadText(); }
    void Take(Asset<Texture>& texture) { texture = Asset<Texture>(std::string(in.ReadText())); }
    template <class T>
    void Take(std::vector<T>& values) {
        values = in.ReadArray<T>();
    }

    ByteReader in;
};

/// The file's layout, for both directions.
void Transfer(auto& model, auto& file) {
    // Each count precedes its items, because the reader must size the vector before the loop runs
    // over it. Changing the order or type of a field here changes the format, and files packed
    // earlier no longer read correctly.
    file.Count(model.nodes);
    for (auto& node : model.nodes)
        file(node.name, node.parent, node.position, node.rotation, node.scale, node.shown);
    file.Count(model.materials);
    for (auto& [name, look, eye] : model.materials) {
        file(name, eye, look.color, look.texture, look.textureOffset, look.textureScale, look.overlay, look.gloss);
        file(look.unlit, look.transparent, look.additive, look.twoSided);
    }
    file.Count(model.meshes);
    for (auto& mesh : model.meshes) {
        file(mesh.node, mesh.skinned, mesh.material, mesh.vertices, mesh.indices);
        // Coarser levels store only indices, which point into the vertices of the full mesh.
        file.Count(mesh.coarser);
        for (auto& detail : mesh.coarser)
            file(detail.error, detail.shadedError, detail.indices);
    }
    file.Count(model.overlays);
    for (auto& overlay : model.overlays)
        file(overlay.name, overlay.texture);
}

void Require(bool holds, const char* fault) {
    if (!holds)
        throw std::runtime_error(std::string("damaged model: ") + fault);
}

// Lets later code follow the indices in a model without checking them again. It throws at the
// first fault.
void CheckIndices(const ModelData& model) {
    const auto nodeCount = std::ssize(model.nodes);
    // A parent must have a lower index than its child. That rules out cycles, and lets
    // `RestMatrices` and `Model::Assemble` do their work in one forward pass.
    for (int i = 0; i < nodeCount; ++i)
        Require(model.nodes[i].parent >= ModelNode::none && model.nodes[i].parent < i, "a node precedes its parent");
    for (const ModelMesh& mesh : model.meshes) {
        Require(mesh.node >= ModelNode::none && mesh.node < nodeCount, "a mesh's node is missing");
        Require(mesh.material >= 0 && mesh.material < std::ssize(model.materials), "a mesh's material is missing");
        Require(mesh.indices.size() % 3 == 0, "a triangle is incomplete");
        for (const std::uint32_t index : mesh.indices)
            Require(index < mesh.vertices.size(), "a triangle's corner is missing");
        for (const ModelDetail& detail : mesh.coarser) {
            Require(detail.indices.size() % 3 == 0, "a triangle is incomplete");
            for (const std::uint32_t index : detail.indices)
                Require(index < mesh.vertices.size(), "a triangle's corner is missing");
        }
        if (!mesh.skinned)
            continue;
        // Nodes beyond the bones, such as markers, may follow them.
        const auto boneCount = std::min<std::ptrdiff_t>(nodeCount, ModelData::mostBones);
        // A bone is an index into the nodes, so the limit is the smaller of the node count and
        // `mostBones`.
        for (const ModelVertex& vertex : mesh.vertices)
            Require(std::ranges::max(vertex.bones) < boneCount, "a vertex's bone is missing");
    }
}

} // namespace

std::shared_ptr<ModelData> ModelData::Load(Resources& resources, const std::string& name) {
    auto model = std::make_shared<ModelData>(resources.Parse(name, assetKind, Unpack));
    // `ReleaseGeometry` does nothing without this name, as the geometry could not be read again.
    model->source = name;
    return model;
}

// Empties the vertices and indices but keeps the meshes themselves, with their nodes, materials
// and errors. Call `RestoreGeometry` before reading the geometry again.
void ModelData::ReleaseGeometry() const {
    if (source.empty() || geometryReleased)
        return;
    // Swapped out rather than assigned empty, which would keep their memory.
    for (ModelMesh& mesh : meshes) {
        std::vector<ModelVertex>().swap(mesh.vertices);
        std::vector<std::uint32_t>().swap(mesh.indices);
        for (ModelDetail& detail : mesh.coarser)
            std::vector<std::uint32_t>().swap(detail.indices);
    }
    geometryReleased = true;
}

void ModelData::RestoreGeometry() const {
    if (!geometryReleased)
        return;
    // Reads the whole model anew but takes only its geometry, so the other fields stay as they
    // are. If this or the check below throws, `geometryReleased` is still set and a later call
    // tries again.
    ModelData read = Resources::Get().Parse(source, assetKind, Unpack);
    if (read.meshes.size() != meshes.size())
        throw std::runtime_error("the model " + source + " changed while the game ran");
    for (std::size_t index = 0; index < meshes.size(); ++index) {
        ModelMesh& mesh = meshes[index];
        ModelMesh& again = read.meshes[index];
        mesh.vertices = std::move(again.vertices);
        mesh.indices = std::move(again.indices);
        // Levels are matched by position, as far as both models have them.
        for (std::size_t level = 0; level < mesh.coarser.size() && level < again.coarser.size(); ++level)
            mesh.coarser[level].indices = std::move(again.coarser[level].indices);
    }
    geometryReleased = false;
}

std::string ModelData::Pack() const {
    Packer packer;
    Transfer(*this, packer);
    return packer.Bytes();
}

ModelData ModelData::Unpack(std::string_view bytes) {
    ModelData model;
    Unpacker unpacker(bytes);
    Transfer(model, unpacker);
    // Has to come before `UpdateBounds`, which looks up nodes and parents by these indices.
    CheckIndices(model);
    model.UpdateBounds();
    return model;
}

void ModelData::UpdateBounds() {
    constexpr float far = std::numeric_limits<float>::max();
    // Starts inside out, so that the first point sets both corners.
    bounds = {Vec3(far), Vec3(-far)};
    const std::vector<Mat4> rest = RestMatrices();
    for (const ModelMesh& mesh : meshes) {
        // A mesh's vertices are relative to its node, or to the model if it has none.
        const Mat4 toModel = mesh.node == ModelNode::none ? Mat4(1) : rest.at(mesh.node);
        for (const ModelVertex& vertex : mesh.vertices) {
            const Vec3 point(toModel * Vec4(vertex.position, 1));
            bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
        }
    }
    // Still inside out, so there was no vertex; the box becomes the default one instead of a huge
    // inverted one.
    if (bounds.min.x > bounds.max.x)
        bounds = {};
}

// Gives the first node of that name, or `ModelNode::none`.
int ModelData::FindNode(std::string_view name) const {
    const auto found = std::ranges::find(nodes, name, &ModelNode::name);
    return found == nodes.end() ? ModelNode::none : static_cast<int>(found - nodes.begin());
}

// The pointer leads into `overlays` and lasts only as long as that vector is unchanged. Null if
// there is none of that name.
const ModelOverlay* ModelData::FindOverlay(std::string_view name) const {
    const auto found = std::ranges::find(overlays, name, &ModelOverlay::name);
    return found == overlays.end() ? nullptr : &*found;
}

std::vector<Mat4> ModelData::RestMatrices() const {
    std::vector<Mat4> matrices;
    for (const ModelNode& node : nodes) {
        const Mat4 local = ComposeMatrix(node.position, node.rotation, node.scale);
        // The parent's matrix is already in the list and includes its own ancestors. With a parent
        // at x 1 and its child at x 2, neither turned nor scaled, the child rests at x 3.
        matrices.push_back(node.parent == ModelNode::none ? local : matrices.at(node.parent) * local);
    }
    return matrices;
}

// Counts the full meshes without their coarser levels, and gives 0 while the geometry is released.
std::size_t ModelData::TriangleCount() const {
    std::size_t count = 0;
    for (const ModelMesh& mesh : meshes)
        count += mesh.indices.size() / 3;
    return count;
}

} // namespace vetora
