#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/gl/GlObject.h"

#include <span>
#include <string>
#include <unordered_map>

namespace vetora {

/// A linked program. One text holds both stages, which it tells apart by `#ifdef VERTEX`.
class Shader {
public:
    /// Throws `std::runtime_error` with the driver's complaint.
    explicit Shader(const std::string& source);

    void Use() const { glUseProgram(program); }

    /// For the shader in use. `name` is a literal; one that the shader lacks is ignored.
    void Set(std::string_view name, int value) { glUniform1i(Locate(name), value); }
    void Set(std::string_view name, float value) { glUniform1f(Locate(name), value); }
    void Set(std::string_view name, Vec2 value) { glUniform2fv(Locate(name), 1, &value.x); }
    void Set(std::string_view name, Vec3 value) { glUniform3fv(Locate(name), 1, &value.x); }
    void Set(std::string_view name, Vec4 value) { glUniform4fv(Locate(name), 1, &value.x); }
    void Set(std::string_view name, Color value) { glUniform4f(Locate(name), value.r, value.g, value.b, value.a); }
    void Set(std::string_view name, const Mat4& value) { Set(name, std::span(&value, 1)); }
    void Set(std::string_view name, std::span<const Mat4> values);

private:
    GLint Locate(std::string_view name);

    GlObject program{GlObject::Kind::program};
    std::unordered_map<std::string_view, GLint> locations;
};

} // namespace vetora
