/*
 * Makes and deletes OpenGL names by kind, which needs a current context. Each object remembers the
 * era it was made in, and AbandonAll ends that era for all objects alive at the time.
 */
#include "engine/render/gl/GlObject.h"

namespace vetora {

GlObject::GlObject(Kind kind) : kind(kind) {
    switch (kind) {
    case Kind::buffer: glGenBuffers(1, &name); break;
    case Kind::vertexArray: glGenVertexArrays(1, &name); break;
    case Kind::texture: glGenTextures(1, &name); break;
    case Kind::renderbuffer: glGenRenderbuffers(1, &name); break;
    case Kind::framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::program: name = glCreateProgram(); break;
    }
}

GlObject::~GlObject() {
    // A later context may have given the same number to another object, which a delete would then
    // destroy.
    if (!IsAlive())
        return;
    switch (kind) {
    case Kind::buffer: glDeleteBuffers(1, &name); break;
    case Kind::vertexArray: glDeleteVertexArrays(1, &name); break;
    case Kind::texture: glDeleteTextures(1, &name); break;
    case Kind::renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case Kind::framebuffer: glDeleteFramebuffers(1, &name); break;
    case Kind::program: glDeleteProgram(name); break;
    }
}

} // namespace vetora
