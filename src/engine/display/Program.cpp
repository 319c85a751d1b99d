/*
 * Builds one OpenGL program from a shader's source, a pass number and a set of keywords. The
 * constructor puts generated declarations and a prelude before the source, compiles it for both
 * stages, links, and then reads back which uniforms survived. Those the engine sets itself go to
 * named fields; the others are listed in `uniforms` for Pen to fill from properties of the same
 * name.
 */
#include "engine/display/Program.h"

#include <algorithm>
#include <array>

#include "engine/base/Error.h"
#include "engine/base/ScopeExit.h"
#include "engine/render/Material.h"

namespace Engine {
namespace {

constexpr std::string_view commonPrelude =
#include "engine/display/shaders/Common.glsl.inc"
    ;
constexpr std::string_view vertexPrelude =
#include "engine/display/shaders/Vertex.glsl.inc"
    ;
constexpr std::string_view fragmentPrelude =
#include "engine/display/shaders/Fragment.glsl.inc"
    ;

std::string Declarations(const Shader& shader, int pass, const std::vector<std::string>& keywords) {
    // GLSL wants the version on the first line, so this text must head both stages. PASS and the
    // keywords let one source serve many variants.
    std::string text = fmt::format("#version 300 es\n#define PASS {}\n", pass);
    for (const std::string& keyword : keywords) text += fmt::format("#define {}\n", keyword);
    text += commonPrelude;

    // Indexed by the number of the property's kind, so the order must match that enumeration.
    constexpr const char* typeOfKind[] = {"float", "vec4", "sampler2D"};
    for (const PropertyBlock::Property& property : shader.Defaults().Properties())
        if (property.name != Material::mainTexture)
            text += fmt::format("uniform {} {};\n", typeOfKind[static_cast<int>(property.kind)], property.name);
    return text;
}

[[noreturn]] void Fail(const Shader& shader, GLuint object, decltype(&glGetShaderInfoLog) getLog) {
    // A longer log is cut to fit. Shaders and programs have separate log functions of the same
    // signature, hence the parameter.
    std::array<char, 2048> log{};
    getLog(object, log.size(), nullptr, log.data());
    throw Error("the shader {} does not compile: {}", shader.GetName(), log.data());
}

}  // namespace

Program::Program(const Shader& shader, int pass, const std::vector<std::string>& keywords) {
    const std::string declarations = Declarations(shader, pass, keywords);
    const std::string& source = shader.GetSource();
    // A source with this exact text is compiled into the vertex stage as well. Any other gets a
    // Displace that leaves points where they are.
    const bool displaces = source.find("#ifdef VERTEX") != source.npos;
    Attach(GL_VERTEX_SHADER,
           fmt::format("{}#define VERTEX\n{}#line 1\n{}", declarations, vertexPrelude,
                       displaces ? source : "vec3 Displace(vec3 point) { return point; }"),
           shader);
    Attach(GL_FRAGMENT_SHADER, fmt::format("{}{}#line 1\n{}", declarations, fragmentPrelude, source), shader);

    glLinkProgram(linked.name);
    GLint succeeded = GL_FALSE;
    glGetProgramiv(linked.name, GL_LINK_STATUS, &succeeded);
    // If this raises, `linked` is already a complete member, so its destructor still deletes the
    // program.
    if (!succeeded) Fail(shader, linked.name, &glGetProgramInfoLog);

    Use();
    glUniformBlockBinding(linked.name, glGetUniformBlockIndex(linked.name, "View"), viewBinding);
    // The program remembers the unit, so setting it once is enough. It needs the Use above.
    glUniform1i(glGetUniformLocation(linked.name, "shadowMap"), shadowUnit);
    FindUniforms();
}

void Program::Attach(GLenum stage, const std::string& source, const Shader& shader) const {
    const GLuint compiled = glCreateShader(stage);
    // Once attached, the shader is just marked for deletion and lives as long as the program holds
    // it. After a failed compile it goes at once.
    const ScopeExit release([&] { glDeleteShader(compiled); });
    const char* text = source.c_str();
    glShaderSource(compiled, 1, &text, nullptr);
    glCompileShader(compiled);

    GLint succeeded = GL_FALSE;
    glGetShaderiv(compiled, GL_COMPILE_STATUS, &succeeded);
    if (!succeeded) Fail(shader, compiled, &glGetShaderInfoLog);
    glAttachShader(linked.name, compiled);
}

void Program::FindUniforms() {
    const std::pair<std::string_view, GLint*> own[] = {{"toWorld", &toWorld},
                                                       {"normalMap", &normalMap},
                                                       {"tint", &tint},
                                                       {"tiling", &tiling},
                                                       {"texelSize", &texelSize}};

    GLint count = 0;
    glGetProgramiv(linked.name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 256> name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(linked.name, static_cast<GLuint>(i), name.size(), nullptr, &length, &type, name.data());
        const GLint location = glGetUniformLocation(linked.name, name.data());

        const auto* known = std::ranges::find_if(own, [&](const auto& entry) { return entry.first == name.data(); });
        if (known != std::end(own))
            *known->second = location;
        else if (location >= 0)
            uniforms.push_back({name.data(), type, location});
    }
}

}  // namespace Engine
