/*
 * Steps a window of one frame's size over the texture by moving the material's offset, along each
 * row and then down to the next. `OnStart` sets the window and the first frame; `isEnd` stops
 * `OnFrame` after a failed start or a finished run.
 */
#include "camera/effects/FrameAnimation.h"

#include "engine/assets/Texture.h"
#include "engine/base/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

Material& FrameAnimation::OwnMaterial() const {
    return Require(GetObject().RequireComponent<Renderer>().GetMaterial(), "the material of a frame animation");
}

void FrameAnimation::OnStart() {
    isEnd = true;  // A fault here is reported once, and nothing plays.
    if (rowCount <= 0 || colCount <= 0 || fps <= 0)
        throw Error("the frame animation of {} needs a rowCount, a colCount and an fps above 0", GetName());

    Material& material = OwnMaterial();
    const Texture& sheet = Require(material.GetMainTexture(), "the texture of a frame animation");
    // A sheet of 1024 by 1024 with 4 columns and 2 rows has frames of 256 by 512, an aspect of
    // 0.5, which doubles the height.
    FitScale(static_cast<float>(sheet.GetWidth()) / Grid().x / (static_cast<float>(sheet.GetHeight()) / Grid().y));
    material.mainTextureScale = {1 / Grid().x, 1 / Grid().y};
    // Texture rows count from the bottom, so the top one is the last.
    curRow = rowCount - 1;
    ShowFrame();
    isEnd = false;
}

void FrameAnimation::FitScale(float frameAspect) {
    Vec3 scale = GetTransform().GetLocalScale() * Vec3{manualScaleX * manualScale, manualScaleY, manualScaleZ};
    (Is_XZ_Plane ? scale.z : scale.y) *= manualScale / frameAspect;
    GetTransform().SetLocalScale(scale);
}

void FrameAnimation::OnFrame() {
    if (isEnd) return;
    if (curTime < lastTime + 1 / static_cast<float>(fps)) {
        curTime += Clock::DeltaTime();
        return;
    }
    if (++curCol >= colCount) {
        curCol = 0;
        if (--curRow < 0) {
            isEnd = !isLoop;
            // Leaves the last frame showing, as row -1 is not a frame.
            if (isEnd) return;
            curRow = rowCount - 1;
        }
    }
    ShowFrame();
    // Restarting from the present time makes a long frame delay the animation rather than skip
    // pictures.
    lastTime = curTime;
}

void FrameAnimation::ShowFrame() {
    OwnMaterial().mainTextureOffset = {static_cast<float>(curCol) / Grid().x, static_cast<float>(curRow) / Grid().y};
}
