#pragma once

#include <GLES3/gl3.h>

namespace vetora {

/// Owns the name of one OpenGL object. It may outlive its renderer, whose context then frees the object.
class GlObject {
public:
    enum class Kind { buffer, vertexArray, texture, renderbuffer, framebuffer, program };

    explicit GlObject(Kind kind);
    ~GlObject();
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    operator GLuint() const { return name; }
    bool IsAlive() const { return era == currentEra; }
    /// To be called before the context goes away.
    static void AbandonAll() { ++currentEra; }

private:
    static inline int currentEra = 0;

    Kind kind;
    GLuint name = 0;
    int era = currentEra;
};

/// OpenGL takes offsets into buffers as pointers.
inline const void* BufferOffset(GLsizeiptr bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

} // namespace vetora
