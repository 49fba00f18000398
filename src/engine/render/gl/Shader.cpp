/*
 * Compiles one text as both stages, links them, and remembers where each uniform lies, so that the
 * driver is asked once for each name. A failed compile is not checked on its own: it fails the
 * link, whose exception carries the logs of both stages.
 */
#include "engine/render/gl/Shader.h"

#include <array>
#include <stdexcept>

namespace vetora {

Shader::Shader(const std::string& source) {
    std::string complaints;
    std::array<char, 2048> log{};
    std::array<GLuint, 2> stages{};
    auto nextStage = stages.begin();
    for (const GLenum type : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const std::array pieces{
            "#version 300 es\nprecision highp float;\n",
            type == GL_VERTEX_SHADER ? "#define VERTEX\n#define PASSED out\n" : "#define PASSED in\n", source.c_str()};
        const GLuint stage = glCreateShader(type);
        // Null lengths mean that each piece ends at its zero. `#version` has to open the text, so
        // sources cannot bring their own.
        glShaderSource(stage, pieces.size(), pieces.data(), nullptr);
        glCompileShader(stage);
        glGetShaderInfoLog(stage, log.size(), nullptr, log.data());
        complaints += log.data();
        glAttachShader(program, stage);
        glDeleteShader(stage);
        *nextStage++ = stage;
    }
    glLinkProgram(program);
    // A stage marked for deletion lives on, with all that its compiler made, for as long as it is attached.
    for (const GLuint stage : stages)
        glDetachShader(program, stage);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error("the graphics driver refused a shader: " + complaints + log.data());
    }
}

void Shader::Set(std::string_view name, std::span<const Mat4> values) {
    glUniformMatrix4fv(Locate(name), static_cast<GLsizei>(values.size()), GL_FALSE, &values.front()[0].x);
}

GLint Shader::Locate(std::string_view name) {
    // The key only refers to the caller's characters, which must outlive the shader, as literals
    // do. A missing name is kept as -1, which OpenGL ignores.
    const auto [entry, isNew] = locations.try_emplace(name);
    if (isNew)
        entry->second = glGetUniformLocation(program, std::string(name).c_str());
    return entry->second;
}

} // namespace vetora
