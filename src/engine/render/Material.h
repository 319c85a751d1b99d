#pragma once

#include "engine/render/Shader.h"

namespace Engine {

/// A shader, with values for its properties. `Instantiate` copies one.
class Material : public Object {
public:
    static constexpr std::string_view mainTexture = "_MainTex", mainColor = "_Color";

    // These, where a material sets them, take the place of what its shader's passes say.
    static constexpr std::string_view sourceBlend = "_SrcBlend", destinationBlend = "_DstBlend", depthWrite = "_ZWrite";
    static constexpr std::string_view stencilTest = "_StencilComp", stencil = "_Stencil";
    static constexpr std::string_view stencilOperation = "_StencilOp";

    Material() = default;

    /// Named after the shader.
    explicit Material(Shader* shader);

    /// The one material of a built-in shader that everything without a material of its own shares.
    static Material& Default(std::string_view shaderName);

    /// From the contents of a material file.
    void Load(const ContentNode& node);

    /// Whether the shader declares it.
    bool HasProperty(std::string_view name) const { return shader && shader->Defaults().HasProperty(name); }

    // What the material does not set reads as the shader's default.
    float GetFloat(std::string_view name) const { return Holder(name).GetFloat(name); }
    Vec4 GetVector(std::string_view name) const { return Holder(name).GetVector(name); }
    Color GetColor(std::string_view name) const { return Holder(name).GetColor(name); }
    Texture* GetTexture(std::string_view name) const { return Holder(name).GetTexture(name); }

    void SetFloat(std::string_view name, float value) { values.SetFloat(name, value); }
    void SetVector(std::string_view name, Vec4 value) { values.SetVector(name, value); }
    void SetColor(std::string_view name, Color value) { values.SetColor(name, value); }
    void SetTexture(std::string_view name, Texture* value) { values.SetTexture(name, value); }

    Texture* GetMainTexture() const { return GetTexture(mainTexture); }
    void SetMainTexture(Ref<Texture> texture) { SetTexture(mainTexture, texture); }

    const PropertyBlock& Values() const { return values; }

    bool IsKeywordEnabled(std::string_view keyword) const;
    void SetKeyword(std::string_view keyword, bool enabled);

    /// Sorted.
    const std::vector<std::string>& Keywords() const { return keywords; }

    /// -1 stands for the shader's own, which is what is then read back.
    int GetRenderQueue() const;
    void SetRenderQueue(int queue) { renderQueue = queue; }

    /// One of the shader's passes, with this material's blending, depth and stencil values put in.
    ShaderPass Adjusted(ShaderPass pass) const;

    Object& Clone() const override;

    Ref<Shader> shader;
    Vec2 mainTextureScale{1, 1};
    Vec2 mainTextureOffset;

private:
    const PropertyBlock& Holder(std::string_view name) const;

    PropertyBlock values;
    std::vector<std::string> keywords;
    int renderQueue = -1;
};

}  // namespace Engine
