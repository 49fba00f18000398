#include "engine/render/gl/GpuTexture.h"

#include <algorithm>
#include <bit>

namespace vetora {

namespace {

void UploadRows(const Picture& picture, int first, int end) {
    const std::ptrdiff_t width = picture.Width();
    std::vector<Pixel> rows(picture.Data() + first * width, picture.Data() + end * width);
    for (Pixel& pixel : rows)
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, picture.Width(), end - first, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
}

} // namespace

GLuint GpuTexture::Bind(const Texture& texture, int unit, Edge edge) {
    const bool mipmapped = texture.filter == Texture::Filter::mipmapped;
    auto* copy = static_cast<GpuTexture*>(texture.gpuCopy.copy.get());
    const bool isNew = !copy || !copy->name.IsAlive();
    if (isNew) {
        texture.gpuCopy.copy = std::make_unique<GpuTexture>();
        copy = static_cast<GpuTexture*>(texture.gpuCopy.copy.get());
    }
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, copy->name);
    if (isNew) {
        const auto levels = std::bit_width(static_cast<unsigned>(std::max(texture.Width(), texture.Height())));
        glTexStorage2D(GL_TEXTURE_2D, mipmapped ? static_cast<GLsizei>(levels) : 1, GL_RGBA8, texture.Width(),
                       texture.Height());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        texture.firstStaleRow = 0;
        texture.endStaleRow = texture.Height();
    }
    if (texture.firstStaleRow < texture.endStaleRow) {
        texture.RestorePixels();
        UploadRows(texture.picture, texture.firstStaleRow, texture.endStaleRow);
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
