#pragma once

#include "engine/assets/Texture.h"

namespace Engine {

enum class RenderTextureFormat { Default, Rgba32, Rgb565, RgbaHalf };

/// A picture that cameras and copies draw into. Its pixels live with the display.
class RenderTexture : public Texture {
public:
    /// Sides of less than 1 count as 1. It has a depth and a stencil buffer when `depthBits` is above 0.
    explicit RenderTexture(int width = 1, int height = 1, int depthBits = 0,
                           RenderTextureFormat format = RenderTextureFormat::Default);

    /// One from a pool, with any contents. Give it back with `ReleaseTemporary`; null is ignored there.
    static RenderTexture& GetTemporary(int width, int height, int depthBits = 0,
                                       RenderTextureFormat format = RenderTextureFormat::Default);
    static void ReleaseTemporary(RenderTexture* texture);

    /// What every OpenGL ES 3 device can draw into. Other formats are drawn as `Rgba32`.
    static bool Supports(RenderTextureFormat format) { return format != RenderTextureFormat::RgbaHalf; }

    int GetDepthBits() const { return depthBits; }
    RenderTextureFormat GetFormat() const { return format; }

    Object& Clone() const override;

private:
    int depthBits;
    RenderTextureFormat format;
    int releasedInFrame = -1;  ///< Negative unless it lies in the pool.

    friend struct RenderTexturePool;
};

}  // namespace Engine
