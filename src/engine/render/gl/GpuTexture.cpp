#include "engine/render/gl/GpuTexture.h"

#include "engine/render/Graphics.h"

#include <algorithm>
#include <bit>
#include <span>

namespace vetora {

namespace {

/// Sides up to this reach the card whole at every quality.
constexpr int fullSideAtLowQuality = 512;

/// A large picture from a file reaches the card at half its size below high quality: a phone's screen hardly shows the
/// difference, and the card's memory is then a quarter.
int ReductionOf(const Texture& texture, bool fromFile) {
    const bool large = std::max(texture.Width(), texture.Height()) > fullSideAtLowQuality;
    return fromFile && large && Graphics::Quality() != GraphicsQuality::high ? 2 : 1;
}

/// Uploads rows `first` to `end` of the texture on the card, each texel the mean of a square of `reduction` by
/// `reduction` pixels, with its colour multiplied by alpha.
void UploadRows(const Picture& picture, int first, int end, int reduction) {
    const std::size_t width = picture.Width() / reduction;
    const auto samples = static_cast<unsigned>(reduction * reduction);
    const auto mean = [&](unsigned total, unsigned scale) {
        return static_cast<std::uint8_t>((total + scale * samples / 2) / (scale * samples));
    };
    const std::span<const Pixel> source(picture.Data(), picture.Data() + picture.Width() * picture.Height());
    std::vector<Pixel> rows(width * static_cast<std::size_t>(end - first));
    auto out = rows.begin();
    for (int y = first; y < end; ++y)
        for (std::size_t x = 0; x < width; ++x, ++out) {
            std::array<unsigned, 4> sum{};
            for (int down = 0; down < reduction; ++down)
                for (const Pixel pixel : source.subspan(
                         (static_cast<std::size_t>(y * reduction + down) * picture.Width()) + (x * reduction),
                         reduction)) {
                    sum[0] += pixel.r * pixel.a;
                    sum[1] += pixel.g * pixel.a;
                    sum[2] += pixel.b * pixel.a;
                    sum[3] += pixel.a;
                }
            *out = {mean(sum[0], 255), mean(sum[1], 255), mean(sum[2], 255), mean(sum[3], 1)};
        }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, static_cast<GLsizei>(width), end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.data());
}

} // namespace

GLuint GpuTexture::Bind(const Texture& texture, int unit, Edge edge) {
    const bool mipmapped = texture.filter == Texture::Filter::mipmapped;
    const int reduction = ReductionOf(texture, !texture.source.empty());
    auto* copy = static_cast<GpuTexture*>(texture.gpuCopy.copy.get());
    const bool isNew = !copy || !copy->name.IsAlive() || copy->reduction != reduction;
    if (isNew) {
        texture.gpuCopy.copy = std::make_unique<GpuTexture>();
        copy = static_cast<GpuTexture*>(texture.gpuCopy.copy.get());
        copy->reduction = reduction;
    }
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, copy->name);
    if (isNew) {
        const int width = texture.Width() / reduction;
        const int height = texture.Height() / reduction;
        const auto levels = std::bit_width(static_cast<unsigned>(std::max(width, height)));
        glTexStorage2D(GL_TEXTURE_2D, mipmapped ? static_cast<GLsizei>(levels) : 1, GL_RGBA8, width, height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        texture.firstStaleRow = 0;
        texture.endStaleRow = texture.Height();
    }
    if (texture.firstStaleRow < texture.endStaleRow) {
        texture.RestorePixels();
        // Only a texture that is whole on the card is updated in part.
        UploadRows(texture.picture, texture.firstStaleRow / reduction, texture.endStaleRow / reduction, reduction);
        texture.firstStaleRow = texture.endStaleRow = 0;
        texture.ReleasePixels();
        if (mipmapped)
            glGenerateMipmap(GL_TEXTURE_2D);
    }
    if (copy->edge != edge) {
        copy->edge = edge;
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, edge == Edge::repeated ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return copy->name;
}

} // namespace vetora
