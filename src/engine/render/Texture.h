#pragma once

#include "engine/base/Math.h"
#include "engine/content/Asset.h"
#include "engine/render/GpuCopy.h"
#include "engine/render/Picture.h"

namespace vetora {

/// A picture to draw with, shared through `Asset<Texture>` or a `std::shared_ptr`. It reaches the graphics card when
/// it is first drawn, so all of this works with no window. Coordinate 0,0 is its top left corner and 1,1 its bottom
/// right.
class Texture {
public:
    static constexpr std::string_view assetKind = "png";
    static std::shared_ptr<Texture> Load(Resources& resources, const std::string& name);

    /// `mipmapped` stays smooth when drawn small. `plain` suits what changes often or is drawn at its own size.
    enum class Filter { mipmapped, plain };

    explicit Texture(Picture picture, Filter filter = Filter::mipmapped);
    /// From the bytes of a picture file, which it keeps instead of its pixels, as a texture read from the content
    /// does: a photo shown now and then costs the memory of its file. Throws as `Picture::Decode` does.
    static std::shared_ptr<Texture> FromEncoded(std::string bytes, int longest = Picture::longestSide);

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {Width(), Height()}; }
    /// As it was made and updated. What a camera draws into it is not read back: see `Camera::TakePicture`.
    const Picture& Pixels() const;
    /// Replaces a part, with its top left corner at `x`, `y`.
    void Update(const Picture& part, int x, int y);

private:
    friend class GpuTexture;

    /// A texture read from a file or made from one's bytes lets go of its pixels once the graphics card has them, and
    /// reads them again when they are asked for. Made textures keep theirs.
    void ReleasePixels() const;
    void RestorePixels() const;

    mutable Picture picture;
    Filter filter;
    int width = 0;
    int height = 0;
    /// The asset it was read from; empty for a made texture and for one that was updated since.
    std::string source;
    /// The file's bytes of one made from them, and the longest side that they are decoded to; empty otherwise, and
    /// for one that was updated since.
    std::string encoded;
    int encodedLongest = 0;
    /// The rows that the graphics card has not seen yet.
    mutable int firstStaleRow = 0;
    mutable int endStaleRow = 0;
    GpuCopySlot gpuCopy;
};

} // namespace vetora
