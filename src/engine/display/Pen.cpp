/*
 * Turns a Stroke and a range of indices into OpenGL draw calls. Select binds the vertices; Draw
 * then goes through the shader's passes, and for each that applies it fetches a compiled Program,
 * sets its uniforms and the fixed state, and draws. Programs and vertex stores are kept per asset
 * until Sweep. SetView fills the uniform block that the programs share and decides whether they
 * are compiled with fog, so it must come before the strokes of its view.
 */
#include "engine/display/Pen.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/assets/Texture.h"
#include "engine/base/Clock.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Loop.h"
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

/// From a table that is in the order of the enumeration's numbers. Content may give any number.
template <class Enumeration, std::size_t count>
GLenum Translate(Enumeration value, const GLenum (&table)[count]) {
    // A number past the end takes the last entry: 99 as a blend factor becomes index 10,
    // GL_ONE_MINUS_SRC_ALPHA. A negative one turns huge in the cast and ends there too.
    return table[std::min(static_cast<std::size_t>(value), count - 1)];
}

constexpr GLenum blendFactors[] = {GL_ZERO,
                                   GL_ONE,
                                   GL_DST_COLOR,
                                   GL_SRC_COLOR,
                                   GL_ONE_MINUS_DST_COLOR,
                                   GL_SRC_ALPHA,
                                   GL_ONE_MINUS_SRC_COLOR,
                                   GL_DST_ALPHA,
                                   GL_ONE_MINUS_DST_ALPHA,
                                   GL_SRC_ALPHA_SATURATE,
                                   GL_ONE_MINUS_SRC_ALPHA};
constexpr GLenum comparisons[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                  GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
constexpr GLenum stencilOperations[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT};

constexpr std::string_view emissionMap = "_EmissionMap";

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void SetState(const ShaderPass& pass, const Stroke& stroke) {
    // One and Zero would write the source unchanged, so blending is switched off for them.
    // Otherwise alpha has its own fixed factors and adds up as coverage: 0.5 drawn over 0.5 gives
    // 0.5 + 0.5 * 0.5 = 0.75.
    Switch(GL_BLEND, pass.source != BlendFactor::One || pass.destination != BlendFactor::Zero);
    glBlendFuncSeparate(Translate(pass.source, blendFactors), Translate(pass.destination, blendFactors), GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
    glColorMask(pass.colorWrite, pass.colorWrite, pass.colorWrite, pass.colorWrite);

    Switch(GL_CULL_FACE, !stroke.onTop && pass.faces != Faces::Both);
    // `faces` names the side that is drawn, so the opposite one is culled.
    glCullFace(pass.faces == Faces::Back ? GL_FRONT : GL_BACK);
    // Front faces wind clockwise. A mirroring transform reverses the winding, so the rule is
    // reversed with it and the same side stays visible.
    glFrontFace(Mirrors(stroke.toWorld) ? GL_CCW : GL_CW);

    // With the test off OpenGL writes no depth either, whatever glDepthMask says below.
    Switch(GL_DEPTH_TEST, !stroke.onTop);
    glDepthFunc(Translate(pass.depthTest, comparisons));
    glDepthMask(pass.depthWrite);

    // The test is needed when it can reject a pixel, but also when it passes everything and the
    // operation still changes the stencil. The operation applies where both stencil and depth
    // tests pass.
    Switch(GL_STENCIL_TEST, pass.stencilTest != Comparison::Always || pass.stencilOperation != StencilOperation::Keep);
    glStencilFunc(Translate(pass.stencilTest, comparisons), pass.stencil, UINT8_MAX);
    glStencilOp(GL_KEEP, GL_KEEP, Translate(pass.stencilOperation, stencilOperations));
}

// The first block that has the name wins: the stroke's own, then the material's, the shader's
// defaults and the globals. A name found nowhere gives an empty property, so callers need no null
// check. The material must have a shader, which Draw makes sure of.
const PropertyBlock::Property& Find(const Stroke& stroke, std::string_view name) {
    static const PropertyBlock::Property unset;
    const PropertyBlock* const blocks[] = {stroke.properties, &stroke.material.Values(),
                                           &stroke.material.shader->Defaults(), &Shader::Globals()};
    for (const PropertyBlock* block : blocks)
        if (const PropertyBlock::Property* property = block ? block->Find(name) : nullptr) return *property;
    return unset;
}

const Texture* MainTexture(const Stroke& stroke) {
    return stroke.texture ? stroke.texture : Find(stroke, Material::mainTexture).texture.Get();
}

}  // namespace

Pen::Pen() { SetView({}); }

void Pen::SetView(ViewUniforms view) {
    // The default factors 1, 0, 0 leave (1 - 0) * exp(0) = 1 of the color at any distance, which
    // is no fog, so the shaders can be compiled without it.
    foggy = view.fogFactors != ViewUniforms().fogFactors;
    view.time = static_cast<float>(Clock::Time());
    glBindBufferBase(GL_UNIFORM_BUFFER, Program::viewBinding, viewBuffer);
    // Replaces the buffer's whole storage, so draws already issued keep the view they were given.
    glBufferData(GL_UNIFORM_BUFFER, sizeof view, &view, GL_STREAM_DRAW);
}

void Pen::Clear(bool depth, bool color, Color background) {
    // glClear obeys the write masks, and the last pass drawn may have left them off.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear((depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0) | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Pen::Select(const Shape& shape) {
    if (!shape.mesh) return scratch.Fill(*shape.geometry);
    VertexStore& store = meshes[*shape.mesh];
    // The exchange stores the new version and yields the old one. With the store at 3 and the mesh
    // at 4 it refills and notes 4; the next call finds 4 and merely binds.
    if (std::exchange(store.version, shape.mesh->GetVersion()) == shape.mesh->GetVersion())
        store.Bind();
    else
        store.Fill(*shape.geometry);
}

void Pen::Draw(const Stroke& stroke, std::size_t first, std::size_t count) {
    Shader* shader = stroke.material.shader;
    if (!shader || count == 0) return;
    const std::vector<std::string> keywords = KeywordsFor(stroke);

    const int lod = shader->GetActiveLod();
    for (int index = 0; index < std::ssize(shader->Passes()); ++index) {
        const ShaderPass& pass = shader->Passes()[index];
        // A stroke for all passes draws those of the active level of detail; one that names a pass
        // draws that pass whatever its level.
        if (stroke.pass == Stroke::allPasses ? pass.lod != lod : index != stroke.pass) continue;
        const Program* program = Compile(*shader, index, keywords);
        if (!program) continue;

        // Must come before the uniforms are set, because glUniform calls act on the program in
        // use.
        program->Use();
        SetPlacement(*program, stroke);
        SetProperties(*program, stroke);
        SetState(stroke.material.Adjusted(pass), stroke);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, Gl::Offset(first * sizeof(GLuint)));
    }
}

void Pen::Draw(const Stroke& stroke, const Geometry& geometry) {
    Select({&geometry});
    Draw(stroke, 0, geometry.indices.size());
}

const Program* Pen::Compile(Shader& shader, int pass, const std::vector<std::string>& keywords) {
    Variants& variants = programs[shader];
    variants.resize(shader.Passes().size());
    // The entry starts as null and stays so if compiling fails, so the same variant is neither
    // compiled nor reported twice. The key is the list in its order: the same keywords in another
    // order would compile a second program.
    const auto [entry, isNew] = variants[pass].try_emplace(keywords);
    if (isNew) {
        try {
            entry->second = std::make_unique<Program>(shader, pass, keywords);
        } catch (const Error& fault) {
            // Posted, because the log's subscribers may be scripts, which must not run in the middle of drawing.
            Loop::Post([text = std::string(fault.what())] { Log::Error(text); });
            shader.MarkUnsupported();
        }
    }
    return entry->second.get();
}

void Pen::Sweep() {
    textures.Sweep();
    programs.Sweep();
    meshes.Sweep();
}

std::vector<std::string> Pen::KeywordsFor(const Stroke& stroke) const {
    std::vector<std::string> keywords = stroke.material.Keywords();
    if (stroke.shadowed) keywords.emplace_back("SHADOWS");
    if (foggy) keywords.emplace_back("FOG");
    if (!MainTexture(stroke)) keywords.emplace_back("UNTEXTURED");
    if (!Find(stroke, emissionMap).texture) keywords.emplace_back("NO_EMISSION_MAP");
    return keywords;
}

void Pen::SetPlacement(const Program& program, const Stroke& stroke) const {
    const Vec2 scale = stroke.material.mainTextureScale, offset = stroke.material.mainTextureOffset;
    glUniformMatrix4fv(program.toWorld, 1, GL_FALSE, glm::value_ptr(Gl::Matrix(stroke.toWorld)));
    glUniformMatrix3fv(program.normalMap, 1, GL_FALSE,
                       glm::value_ptr(glm::mat3(Gl::Matrix(NormalMap(stroke.toWorld)))));
    glUniform4f(program.tint, stroke.tint.r, stroke.tint.g, stroke.tint.b, stroke.tint.a);
    glUniform4f(program.tiling, scale.x, scale.y, offset.x, offset.y);
    // The location is -1 in a program that does not use it, which spares the search for the
    // texture. A texture 256 wide gives 1/256.
    if (const Texture* texture = program.texelSize >= 0 ? MainTexture(stroke) : nullptr)
        glUniform2f(program.texelSize, 1.0f / static_cast<float>(texture->GetWidth()),
                    1.0f / static_cast<float>(texture->GetHeight()));
}

void Pen::SetProperties(const Program& program, const Stroke& stroke) {
    // Counted up before use, so the first sampler gets unit 1 and the shadow map keeps unit 0.
    GLint unit = Program::shadowUnit;
    for (const auto& [name, type, location] : program.uniforms) {
        const PropertyBlock::Property& property = Find(stroke, name);
        const auto [x, y, z, w] = property.numbers;
        switch (type) {
            case GL_FLOAT: glUniform1f(location, x); break;
            case GL_FLOAT_VEC2: glUniform2f(location, x, y); break;
            case GL_FLOAT_VEC3: glUniform3f(location, x, y, z); break;
            case GL_FLOAT_VEC4: glUniform4f(location, x, y, z, w); break;
            case GL_SAMPLER_2D:
                glUniform1i(location, ++unit);
                glActiveTexture(GL_TEXTURE0 + unit);
                // The main texture is looked up anew because the stroke's own texture, which is no
                // property, goes before the one found by name.
                glBindTexture(GL_TEXTURE_2D, textures.Prepare(name == Material::mainTexture ? MainTexture(stroke)
                                                                                            : property.texture.Get()));
                break;
            default: break;
        }
    }
}

}  // namespace Engine
