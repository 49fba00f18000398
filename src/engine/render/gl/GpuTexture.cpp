#include "engine/render/gl/GpuTexture.h"

#include "engine/render/BlockCompressor.h"
#include "engine/render/Graphics.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <array>
#include <bit>
#include <span>
#include <string_view>

namespace vetora {

namespace {

/// Sides up to this reach the card whole at every quality.
constexpr int fullSideAtLowQuality = 512;

/// A large picture from a file reaches the card at half its size below high quality: it is mostly drawn smaller than
/// that anyway, and the card's memory is then a quarter.
int ReductionOf(const Texture& texture, bool fromFile) {
    const bool large = std::max(texture.Width(), texture.Height()) > fullSideAtLowQuality;
    return fromFile && large && Graphics::Quality() != GraphicsQuality::high ? 2 : 1;
}

/// Below high quality, a model's picture from a file is kept in blocks on the card, where the driver samples them so.
bool Compresses(bool mipmappedFromFile, bool mayCompress) {
    static const bool offered = [] {
        GLint count = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        for (GLint index = 0; index < count; ++index)
            if (std::string_view(reinterpret_cast<const char*>(
                    glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(index)))) == "GL_EXT_texture_compression_s3tc")
                return true;
        return false;
    }();
    return mayCompress && mipmappedFromFile && Graphics::Quality() != GraphicsQuality::high && offered;
}

GLenum FormatOf(BlockCompressor::Kind kind) {
    return kind == BlockCompressor::Kind::opaque ? GL_COMPRESSED_RGB_S3TC_DXT1_EXT : GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
}

Pixel Premultiply(Pixel pixel) {
    const auto times = [&](std::uint8_t channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {times(pixel.r), times(pixel.g), times(pixel.b), pixel.a};
}

/// Texels in rows, with their colours multiplied by alpha.
struct Level {
    int width = 0;
    int height = 0;
    std::vector<Pixel> texels;

    /// Each texel of the result the mean of a square of four of `texels`, each as `read` gives it; an odd last row or
    /// column is left out.
    template <typename Read>
    static Level HalvedOf(std::span<const Pixel> texels, int width, int height, Read read) {
        Level half{std::max(width / 2, 1), std::max(height / 2, 1), {}};
        half.texels.resize(static_cast<std::size_t>(half.width) * static_cast<std::size_t>(half.height));
        const auto row = [&](int number) {
            return texels.subspan(static_cast<std::size_t>(std::min(number, height - 1)) * width, width);
        };
        auto out = half.texels.begin();
        for (int y = 0; y < half.height; ++y) {
            const std::span<const Pixel> upper = row(2 * y);
            const std::span<const Pixel> lower = row(2 * y + 1);
            for (int x = 0; x < half.width; ++x, ++out) {
                const int left = 2 * x;
                const int right = std::min(left + 1, width - 1);
                const std::array square{read(upper[left]), read(upper[right]), read(lower[left]), read(lower[right])};
                const auto mean = [&](std::uint8_t Pixel::*channel) {
                    return static_cast<std::uint8_t>(
                        (square[0].*channel + square[1].*channel + square[2].*channel + square[3].*channel + 2U) / 4);
                };
                *out = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
            }
        }
        return half;
    }

    /// Each texel the mean of a square of four.
    Level Halved() const {
        return HalvedOf(texels, width, height, [](Pixel texel) { return texel; });
    }

    /// The halved level of a picture with straight alpha, premultiplied on the way, which spares a copy of it at its
    /// full size.
    static Level HalvedPremultiplied(const Picture& picture) {
        return HalvedOf(std::span(picture.Data(), static_cast<std::size_t>(picture.Width()) * picture.Height()),
                        picture.Width(), picture.Height(), Premultiply);
    }

    void Upload(int level, int firstRow = 0) const {
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, width, height, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    }

    void Upload(int level, BlockCompressor::Kind kind) const {
        const std::vector<std::uint8_t> blocks = BlockCompressor::Compress(kind, width, height, texels);
        glCompressedTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, width, height, FormatOf(kind),
                                  static_cast<GLsizei>(blocks.size()), blocks.data());
    }
};

/// Rows `first` to `end`.
Level Premultiplied(const Picture& picture, int first, int end) {
    const std::ptrdiff_t width = picture.Width();
    Level rows{picture.Width(), end - first, {picture.Data() + first * width, picture.Data() + end * width}};
    for (Pixel& pixel : rows.texels)
        pixel = Premultiply(pixel);
    return rows;
}

} // namespace

GLuint GpuTexture::Bind(const Texture& texture, int unit, Edge edge, bool mayCompress) {
    const bool mipmapped = texture.filter == Texture::Filter::mipmapped;
    const bool fromFile = !texture.source.empty();
    const int reduction = ReductionOf(texture, fromFile);
    const bool compressed = Compresses(mipmapped && fromFile, mayCompress);
    auto* copy = static_cast<GpuTexture*>(texture.gpuCopy.copy.get());
    const bool isNew = !copy || !copy->name.IsAlive() || copy->reduction != reduction || copy->compressed != compressed;
    if (isNew) {
        texture.gpuCopy.copy = std::make_unique<GpuTexture>();
        copy = static_cast<GpuTexture*>(texture.gpuCopy.copy.get());
        copy->reduction = reduction;
        copy->compressed = compressed;
    }
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, copy->name);
    const auto levelsOf = [&](int width, int height) {
        return mipmapped ? static_cast<GLsizei>(std::bit_width(static_cast<unsigned>(std::max(width, height)))) : 1;
    };
    if (isNew) {
        const int width = std::max(texture.Width() / reduction, 1);
        const int height = std::max(texture.Height() / reduction, 1);
        // Blocks take a format that depends on the texels, which are read below.
        if (!compressed)
            glTexStorage2D(GL_TEXTURE_2D, levelsOf(width, height), GL_RGBA8, width, height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        texture.firstStaleRow = 0;
        texture.endStaleRow = texture.Height();
    }
    if (texture.firstStaleRow < texture.endStaleRow) {
        texture.RestorePixels();
        // The smaller levels are made here rather than by the driver, which would first compile shaders to make them.
        if (mipmapped || reduction > 1) {
            Level level = reduction > 1 ? Level::HalvedPremultiplied(texture.picture)
                                        : Premultiplied(texture.picture, 0, texture.Height());
            for (int halvings = 2; halvings < reduction; halvings *= 2)
                level = level.Halved();
            std::optional<BlockCompressor::Kind> blocks;
            if (copy->compressed) {
                blocks = BlockCompressor::KindOf(level.texels);
                glTexStorage2D(GL_TEXTURE_2D, levelsOf(level.width, level.height), FormatOf(*blocks), level.width,
                               level.height);
            }
            const auto upload = [&](int number) { blocks ? level.Upload(number, *blocks) : level.Upload(number); };
            upload(0);
            for (int number = 1; mipmapped && (level.width > 1 || level.height > 1); ++number) {
                level = level.Halved();
                upload(number);
            }
        } else {
            Premultiplied(texture.picture, texture.firstStaleRow, texture.endStaleRow).Upload(0, texture.firstStaleRow);
        }
        texture.firstStaleRow = texture.endStaleRow = 0;
        texture.ReleasePixels();
    }
    if (copy->edge != edge) {
        copy->edge = edge;
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, edge == Edge::repeated ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return copy->name;
}

} // namespace vetora
