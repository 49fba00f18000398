/*
 * Makes an offscreen target whose colour is either a texture or a renderbuffer, and copies it to
 * another framebuffer or reads it back as a picture. The constructor, Bind, CopyTo and Read each
 * change the framebuffer binding and leave it so.
 */
#include "engine/render/gl/Framebuffer.h"

#include <fmt/core.h>

#include <span>
#include <stdexcept>

namespace vetora {

Framebuffer::Framebuffer(Format format) : format(format) {
    const auto attach = [&](GLuint buffer, GLenum storage, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Colour and depth must agree in their samples, so a readable target with depth needs
        // `samples` to be 0, or the check below fails.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.samples, storage, format.width, format.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    if (format.readable) {
        glBindTexture(GL_TEXTURE_2D, colorTexture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, format.width, format.height);
        // Linear filtering lets a shader tap between pixels, as EdgeSmoother does, and the clamped
        // axes keep taps beyond the border on the picture.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
    } else {
        attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    if (format.hasDepth)
        attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(
            fmt::format("the graphics driver cannot draw {} by {} pixels", format.width, format.height));
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glViewport(0, 0, format.width, format.height);
}

void Framebuffer::CopyTo(GLuint other, int x, int y, bool upsideDown) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other);
    const int top = y + format.height;
    // Swapping the target's bottom and top flips the copy: 720 rows at `y` 0 then run from 720
    // down to 0. Several samples are resolved only between equal rectangles, so they allow neither
    // a flip nor an offset.
    glBlitFramebuffer(0, 0, format.width, format.height, x, upsideDown ? top : y, x + format.width,
                      upsideDown ? y : top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Picture Framebuffer::Read() const {
    Picture picture(format.width, format.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name);
    glReadPixels(0, 0, format.width, format.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
    // OpenGL hands over the bottom row first.
    picture.FlipRows();
    for (Pixel& pixel :
         std::span(picture.Data(), static_cast<std::size_t>(format.width) * static_cast<std::size_t>(format.height)))
        if (pixel.a > 0 && pixel.a < 255) {
            // Undoes the multiplication by alpha: an alpha of 51 is 0.2, so a red of 20 becomes
            // 100. An alpha of 0 would divide by zero, and 255 changes nothing.
            const Color read = pixel.ToColor();
            pixel = Pixel::From((read * (1 / read.a)).WithAlpha(read.a));
        }
    return picture;
}

} // namespace vetora
