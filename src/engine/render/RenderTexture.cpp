/*
 * Creates render textures and recycles temporary ones through a pool. ReleaseTemporary puts a
 * texture into the pool with the frame number, GetTemporary takes out one that matches in size,
 * depth and format, and a callback at the end of each frame destroys those left too long.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/Lasting.h"
#include "engine/base/Loop.h"

namespace Engine {

/// The temporary textures that are not in use. One that nobody asks for soon is destroyed.
struct RenderTexturePool {
    static constexpr int framesKept = 15;

    RenderTexturePool() {
        Loop::Add(Phase::EndOfFrame, [this] {
            // A texture released in frame 100 is destroyed at the end of frame 116, if nobody has
            // taken it by then.
            for (RenderTexture* texture : idle)
                if (texture && Clock::FrameCount() - texture->releasedInFrame > framesKept) Destroy(texture);
            std::erase_if(idle, [](RenderTexture* texture) { return !texture; });
        });
    }

    std::vector<Ref<RenderTexture>> idle;
};

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : depthBits(depthBits), format(format) {
    SetSize(Clamp(width, 1, largestSide), Clamp(height, 1, largestSide));
}

RenderTexture& RenderTexture::GetTemporary(int width, int height, int depthBits, RenderTextureFormat format) {
    auto& idle = Lasting<RenderTexturePool>().idle;
    const auto found = std::ranges::find_if(idle, [&](const RenderTexture* texture) {
        // An idle texture may have been destroyed elsewhere, so null is checked first.
        return texture && texture->GetWidth() == std::max(width, 1) && texture->GetHeight() == std::max(height, 1) &&
               texture->depthBits == depthBits && texture->format == format;
    });
    if (found == idle.end()) return Create<RenderTexture>(width, height, depthBits, format);

    RenderTexture& texture = **found;
    idle.erase(found);
    // Marks it as in use; without this, ReleaseTemporary would take it for already released and
    // ignore it.
    texture.releasedInFrame = -1;
    texture.smooth = true;
    return texture;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    // A second release is ignored, or the pool could hand the same texture to two users.
    if (!texture || texture->releasedInFrame >= 0) return;
    texture->releasedInFrame = Clock::FrameCount();
    Lasting<RenderTexturePool>().idle.emplace_back(texture);
}

// The clone takes over size, depth, format and name, but not the picture.
Object& RenderTexture::Clone() const {
    auto& copy = Create<RenderTexture>(GetWidth(), GetHeight(), depthBits, format);
    copy.SetName(GetName() + "(Clone)");
    return copy;
}

}  // namespace Engine
