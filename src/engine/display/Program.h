#pragma once

#include <string>
#include <vector>

#include "engine/display/Gl.h"

namespace Engine {

class Shader;

/// One pass of a shader, compiled for one set of keywords.
class Program {
public:
    static constexpr GLuint viewBinding = 0;
    static constexpr GLint shadowUnit = 0;

    /// A uniform that takes its value from the property of its name.
    struct Uniform {
        std::string name;
        GLenum type;
        GLint location;
    };

    /// Raises, with the compiler's words, for a fault in the shader.
    Program(const Shader& shader, int pass, const std::vector<std::string>& keywords);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(linked.name); }

    std::vector<Uniform> uniforms;

    // The locations of what the preludes declare.
    GLint toWorld = -1, normalMap = -1, tint = -1, tiling = -1, texelSize = -1;

private:
    struct Linked {
        ~Linked() { glDeleteProgram(name); }
        GLuint name = glCreateProgram();
    };

    void Attach(GLenum stage, const std::string& source, const Shader& shader) const;
    void FindUniforms();

    Linked linked;
};

}  // namespace Engine
