#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
}

/// Plays its renderer's main texture as a sheet of frames, from the top left, and gives its object a frame's shape.
class FrameAnimation : public Engine::Component {
public:
    int rowCount = 1, colCount = 1;
    int fps = 25;
    float manualScale = 1, manualScaleX = 1, manualScaleY = 1, manualScaleZ = 1;
    bool isLoop = true;
    bool Is_XZ_Plane = true;  ///< The picture lies flat, rather than standing upright.

private:
    void OnStart() override;
    void OnFrame() override;

    Engine::Material& OwnMaterial() const;
    Engine::Vec2 Grid() const { return {static_cast<float>(colCount), static_cast<float>(rowCount)}; }
    void FitScale(float frameAspect);
    void ShowFrame();

    float curTime = 0, lastTime = 0;
    int curRow = 0, curCol = 0;
    bool isEnd = false;
};
