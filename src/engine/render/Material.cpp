/*
 * Resolves what a material draws with: its own values first, then the defaults of its shader.
 * Reads go through `Holder`, which picks one of the two blocks, whereas `Adjusted` lays only the
 * material's own values over a shader pass. `Default` keeps one shared material for each shader
 * name.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <map>

#include "engine/assets/Texture.h"
#include "engine/base/Lasting.h"
#include "engine/types/Authoring.h"

namespace Engine {
namespace {

/// A number outside the range leaves the setting alone.
template <class Setting>
void Override(const PropertyBlock& values, std::string_view name, Setting& setting, Setting least, Setting most) {
    const PropertyBlock::Property* property = values.Find(name);
    if (!property) return;
    const float number = property->numbers.x;
    // A stencil value of 300 is beyond 255 and is ignored, as NaN is, while 2.7 becomes 2. The
    // check comes before the cast, which could not represent every float.
    if (number >= static_cast<float>(least) && number <= static_cast<float>(most))
        setting = static_cast<Setting>(static_cast<int>(number));
}

}  // namespace

Material::Material(Shader* shader) : shader(shader) {
    if (shader) Object::SetName(shader->GetName());
}

Material& Material::Default(std::string_view shaderName) {
    auto& made = Lasting<std::map<std::string, Ref<Material>, std::less<>>>();
    // An entry whose material or shader is now null is made again under the same name.
    if (const auto found = made.find(shaderName); found != made.end() && found->second && found->second->shader)
        return *found->second;
    return *(made[std::string(shaderName)] = Create<Material>(Shader::Find(shaderName)));
}

void Material::Load(const ContentNode& node) {
    shader = Shader::Find(Shader::lit);
    LoadFields(*this, node, {"color", "texture", "properties", "keywords", "renderQueue"});
    if (const auto color = node.Find("color")) SetColor(mainColor, color->As<Color>());
    if (const auto texture = node.Find("texture")) SetMainTexture(texture->As<Texture*>());
    if (const auto properties = node.Find("properties")) values.Load(*properties);
    if (const auto queue = node.Find("renderQueue")) renderQueue = queue->As<int>();
    if (const auto listed = node.Find("keywords"))
        for (const ContentNode& keyword : listed->Elements()) SetKeyword(keyword.Text(), true);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    // The binary search needs the keywords in order, so every change to them must keep them
    // sorted.
    return std::binary_search(keywords.begin(), keywords.end(), keyword);
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    // Erasing first means that enabling a keyword twice still leaves one entry, and the insertion
    // point is sought in the list after the erasure.
    std::erase(keywords, keyword);
    if (enabled) keywords.emplace(std::lower_bound(keywords.begin(), keywords.end(), keyword), keyword);
}

int Material::GetRenderQueue() const {
    // Any negative queue counts as unset. The shader's queue comes next, and a material without a
    // shader falls back to opaque.
    return renderQueue >= 0 ? renderQueue : shader ? shader->GetRenderQueue() : RenderQueue::opaque;
}

ShaderPass Material::Adjusted(ShaderPass pass) const {
    // `pass` is a copy, so the shader's own pass stays as it is for the other materials that use
    // it.
    Override(values, sourceBlend, pass.source, BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha);
    Override(values, destinationBlend, pass.destination, BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha);
    Override(values, depthWrite, pass.depthWrite, false, true);
    Override(values, stencilTest, pass.stencilTest, Comparison::Never, Comparison::Always);
    Override(values, stencilOperation, pass.stencilOperation, StencilOperation::Keep, StencilOperation::Invert);
    Override(values, stencil, pass.stencil, 0, UINT8_MAX);
    return pass;
}

Object& Material::Clone() const {
    auto& copy = static_cast<Material&>(Object::Clone());
    copy.values = values;
    copy.keywords = keywords;
    copy.renderQueue = renderQueue;
    return copy;
}

const PropertyBlock& Material::Holder(std::string_view name) const {
    // A value set here is read back even if the shader does not declare it. Without a shader there
    // are no defaults to turn to, so `values` answers for unset names too.
    return !shader || values.HasProperty(name) ? values : shader->Defaults();
}

}  // namespace Engine
