#pragma once

#include "engine/widgets/Graphic.h"
#include "engine/widgets/PointerEvent.h"

/// Shrinks any widget a little, and greys its graphics, while it is pressed.
class ButtonAni : public Engine::Component, public Engine::PressHandler {
public:
    void OnPointerDown(const Engine::PointerEvent& eventData) override;
    void OnPointerUp(const Engine::PointerEvent& eventData) override;

    /// Returns to the rest scale and to white. Nothing before the first press.
    void DoBack(bool isAni);

    void SetClickValid(bool isValid) { clickGraphic->raycastTarget = isValid; }

    Engine::Ref<Engine::Graphic> clickGraphic;
    std::vector<Engine::Ref<Engine::Graphic>> aniGraphicList;
    Engine::Color color = Engine::ToColor({200, 200, 200, 255});
    float aniTime = 0.03f;

private:
    void TweenTo(Engine::Vec3 scale, Engine::Color tint);

    Engine::Vec3 oriScale;  ///< Zero until the first press.
};
