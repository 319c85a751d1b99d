#pragma once

#include "engine/scene/Component.h"

/// Turns the events of a die's roll animation into smoke, sounds and a bump of the camera.
class DiceEvent : public Engine::Component {
public:
    void ShowEffect();
    void HideEffect();
    void PlayStopSound() { ReportSound("stop1"); }
    void PlayStopSound2() { ReportSound("stop2"); }
    void FallToGround() { ReportSound("fall2Group"); }

private:
    void OnCreate() override;
    void OnMessage(std::string_view method, const std::string&) override;
    void ReportSound(std::string_view sound) const;

    Engine::Ref<Engine::SceneObject> fire;
    Engine::Ref<Engine::SceneObject> tail;
};
