#pragma once

#include "engine/render/Picture.h"
#include "engine/render/gl/GlObject.h"

namespace vetora {

/// Colour and depth to draw into, away from the window.
class Framebuffer {
public:
    struct Format {
        int width;
        int height;
        /// 0 for one a pixel.
        int samples = 0;
        bool hasDepth = true;
        /// Its colour is a texture that shaders can read, which takes one sample a pixel.
        bool readable = false;

        bool operator==(const Format&) const = default;
    };

    explicit Framebuffer(Format format);

    const Format& GetFormat() const { return format; }
    /// Also sets the viewport to all of it.
    void Bind() const;
    /// With the bottom left corner at `x`, `y`. One with several samples can only be copied to another of its size.
    void CopyTo(GLuint other, int x = 0, int y = 0, bool upsideDown = false) const;
    /// With straight alpha.
    Picture Read() const;
    GLuint Name() const { return name; }
    /// Of a readable one.
    GLuint ColorTexture() const { return colorTexture; }

private:
    Format format;
    GlObject name{GlObject::Kind::framebuffer};
    GlObject color{GlObject::Kind::renderbuffer};
    GlObject colorTexture{GlObject::Kind::texture};
    GlObject depth{GlObject::Kind::renderbuffer};
};

} // namespace vetora
