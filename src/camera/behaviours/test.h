#pragma once

#include "engine/scene/Transform.h"

/// A billboard that shows a figure after one wait, and changes its animation after another.
class test : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> cameraTrans;  ///< The main camera's, unless set.
    Engine::Ref<Engine::Transform> animatorTrans;
    float waitTime1 = 1;
    std::string animName1;
    float waitTime2 = 1;
    std::string animName2;

private:
    void OnCreate() override { StartRoutine(Perform()); }
    void OnStart() override;
    void OnFrame() override;

    Engine::Routine Perform();
};
