#pragma once

#include "engine/widgets/Image.h"

/// One alpha for the active widgets of a whole tree, and the raycast switch of its own image.
class CCanvasAlpha : public Engine::Component {
public:
    /// The one last applied.
    float GetAlpha() const { return _alpha; }

    float alpha = 1;
    bool blocksRaycasts = true;

private:
    void OnCreate() override;
    void OnEnable() override { ApplyAlpha(); }
    void OnStart() override;
    void OnFrame() override;

    void ApplyAlpha();
    void ApplyBlocking();

    float _alpha = 0;
    bool _blocksRaycasts = false;
    Engine::Ref<Engine::Image> _background;
};
