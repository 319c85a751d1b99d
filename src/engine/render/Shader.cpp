/*
 * Builds shaders from text that begins with JSON settings in a comment, and finds them by name.
 * `AddBuiltIns` registers a factory for each entry of the built-in table, and these go through the
 * same `Load` as shader files. `Load` ends by joining `ActiveSet<Shader>`, which `Find` searches
 * after the built-ins and `Dismantle` leaves.
 */
#include "engine/render/Shader.h"

#include <algorithm>

#include "engine/assets/Importer.h"
#include "engine/base/Error.h"
#include "engine/render/ActiveSet.h"

namespace Engine {
namespace {

struct BuiltInShader {
    std::string_view name;
    std::string_view text;
};

constexpr BuiltInShader builtInShaders[] = {
    {
        Shader::lit,
#include "engine/render/shaders/Lit.glsl.inc"
    },
    {
        Shader::unlit,
#include "engine/render/shaders/Unlit.glsl.inc"
    },
    {
        Shader::blended,
#include "engine/render/shaders/Blended.glsl.inc"
    },
    {
        Shader::additive,
#include "engine/render/shaders/Additive.glsl.inc"
    },
    {
        Shader::ui,
#include "engine/render/shaders/UI.glsl.inc"
    },
    {Shader::copy, "/*{}*/ vec4 Fragment() { return MainTexture(); }"},
    {Shader::hidden, R"(/*{"passes": []}*/)"},
};

struct ShaderGlobals : PropertyBlock {};

/// The JSON object in the comment that a shader file begins with.
std::string_view Header(std::string_view text, std::string_view file) {
    const std::size_t end = text.find("}*/");
    if (!text.starts_with("/*{") || end == text.npos) throw Error("{}: a shader begins with /*{{ settings }}*/", file);
    return text.substr(2, end - 1);
}

}  // namespace

Shader* Shader::Find(std::string_view name) {
    // The cast gives null when the name belongs to a built-in of another type, such as a mesh.
    if (auto* builtIn = dynamic_cast<Shader*>(Importers::BuiltIn(name))) return builtIn;
    for (Shader* shader : ActiveSet<Shader>::All())
        if (shader->GetName() == name) return shader;
    return nullptr;
}

PropertyBlock& Shader::Globals() { return Lasting<ShaderGlobals>(); }

void Shader::AddBuiltIns() {
    for (const BuiltInShader& builtIn : builtInShaders) {
        // The reference stays good because the table has static storage.
        Importers::AddBuiltIn(builtIn.name, [&builtIn]() -> Object& {
            Shader& shader = Create<Shader>();
            shader.Load(builtIn.text, builtIn.name, nullptr);
            return shader;
        });
    }
}

void Shader::Load(std::string_view text, std::string_view file, Resolver* resolver) {
    const ContentNode header = ContentNode::Parse(Header(text, file), file, resolver);
    header.AllowOnly({"name", "queue", "properties", "passes"});
    if (const auto given = header.Find("name")) SetName(given->Text());
    if (const auto queue = header.Find("queue")) renderQueue = queue->As<int>();
    if (const auto properties = header.Find("properties")) defaults.Load(*properties);
    const auto listed = header.Find("passes");
    // Without "passes" there is one pass with the default settings; an empty list, as in `hidden`,
    // gives none.
    passes = listed ? listed->As<std::vector<ShaderPass>>() : std::vector<ShaderPass>(1);
    source = text;
    // Comes last, so a header that throws leaves the shader out of the set.
    ActiveSet<Shader>::Add(*this);
}

int Shader::GetActiveLod() const {
    // Stays -1 when no pass qualifies. With levels 100, 200 and 300 and a maximum of 250, the
    // result is 200.
    int best = -1;
    for (const ShaderPass& pass : passes)
        if (pass.lod <= maximumLod) best = std::max(best, pass.lod);
    return best;
}

void Shader::Dismantle() { ActiveSet<Shader>::Remove(*this); }

}  // namespace Engine
