#pragma once

#include <array>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

/// Calibrates the three physical dice. In mode 2 it throws each with a grid of spins, and writes those that give one
/// face three times running as the Lua module "Test.lua" in the data folder. Modes 31 to 33 throw one die repeatedly.
class TestRig : public Engine::Component {
public:
    /// `index` is 1, 2, or anything else for the third die's spin and push.
    void RockDice(Engine::SceneObject& die, int index) const;

    /// The name of the face that is up; "-" for none.
    static std::string checkResult(const Engine::SceneObject* die);

    Engine::Vec3 torque1, force1{15, 4, -12};
    Engine::Vec3 torque2, force2{13, 3, -8};
    Engine::Vec3 torque3, force3{10, 4, -12};
    float timeScale = 1;
    int mode = 0;
    int spinLimit = 3;  ///< The grid runs from minus this to this on each axis.
    std::string resultlist;

private:
    void OnStart() override;

    Engine::Routine FindDice();
    Engine::Routine ThrowRepeatedly();
    Engine::Routine Calibrate();
    Engine::Routine TrySpin(int index, Engine::Vec3 spin);
    std::string DescribeDie(int index) const;

    std::array<Engine::Ref<Engine::SceneObject>, 3> dice;
    std::array<std::string, 6> diceResult;  ///< The accepted entries of the die under test, by face.
};
