#pragma once

#include <limits>
#include <span>

#include "engine/render/PropertyBlock.h"

namespace Engine {

class Resolver;

// Materials hold these as numbers, so the numbers are fixed.
enum class BlendFactor {
    Zero = 0,
    One = 1,
    DstColor = 2,
    SrcColor = 3,
    OneMinusDstColor = 4,
    SrcAlpha = 5,
    OneMinusSrcColor = 6,
    DstAlpha = 7,
    OneMinusDstAlpha = 8,
    OneMinusSrcAlpha = 10,
};
enum class Comparison { Never = 1, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class StencilOperation { Keep, Zero, Replace, Increment, Decrement, Invert };
enum class Faces { Front, Back, Both };

/// Renderers are drawn in the order of their queues. Those up to `lastOpaque` go front to back, the rest back to front.
namespace RenderQueue {
inline constexpr int opaque = 2000, cutout = 2450, lastOpaque = 2500, transparent = 3000;
}

/// How one pass of a shader meets what has been drawn.
struct ShaderPass {
    int lod = 0;  ///< The level of detail that it belongs to.
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::Zero;
    Faces faces = Faces::Front;
    Comparison depthTest = Comparison::LessEqual;
    bool depthWrite = true;
    bool colorWrite = true;
    Comparison stencilTest = Comparison::Always;
    StencilOperation stencilOperation = StencilOperation::Keep;
    int stencil = 0;
};

/// A GLSL ES program with its properties and passes. docs/content/render.md gives the form.
class Shader : public Object {
public:
    // The built-in shaders, by the names that `Find` takes.
    static constexpr std::string_view lit = "Lit", unlit = "Unlit", blended = "Blended", additive = "Additive";
    static constexpr std::string_view ui = "UI", copy = "Copy", hidden = "UI/Particles/Hidden";

    /// A built-in shader, or the oldest loaded one of that name. Null when there is none.
    static Shader* Find(std::string_view name);

    /// What a shader reads where neither the renderer nor the material has a value.
    static PropertyBlock& Globals();

    static void AddBuiltIns();

    /// From the text of a shader file, which may also name it.
    void Load(std::string_view text, std::string_view file, Resolver* resolver);

    const std::string& GetSource() const { return source; }
    const PropertyBlock& Defaults() const { return defaults; }
    int GetRenderQueue() const { return renderQueue; }
    std::span<const ShaderPass> Passes() const { return passes; }

    /// The highest level of detail among its passes that `maximumLod` allows. Only passes of that level are drawn;
    /// none, when this is negative.
    int GetActiveLod() const;

    /// False once the display has failed to compile it.
    bool IsSupported() const { return supported; }
    void MarkUnsupported() { supported = false; }

    int maximumLod = std::numeric_limits<int>::max();

private:
    void Dismantle() override;

    std::string source;
    PropertyBlock defaults;
    int renderQueue = RenderQueue::opaque;
    std::vector<ShaderPass> passes;
    bool supported = true;
};

}  // namespace Engine
