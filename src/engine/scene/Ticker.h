#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// Runs the start, fixed-step, frame, late-frame and label hooks of the active components, in the order in which
/// they were enabled.
class Ticker {
public:
    Ticker();

    static void Enlist(Component& component);

private:
    struct List {
        Component::Tick tick;
        void (Component::*hook)();
        std::vector<Ref<Component>> components;
    };

    void RunStarts();
    void Run(List& list);
    static void Prune(List& list);

    List starts{Component::Starts, &Component::OnStart};
    List fixedSteps{Component::FixedSteps, &Component::OnFixedStep};
    List frames{Component::EveryFrame, &Component::OnFrame};
    List lateFrames{Component::LateFrames, &Component::OnLateFrame};
    List labels{Component::Labels, &Component::OnLabelPass};
};

}  // namespace Engine
