#pragma once

#include "engine/base/Event.h"
#include "engine/base/FunctionRef.h"
#include "engine/scene/Component.h"
#include "engine/trees/TreeAsset.h"

namespace Engine {

class Task;
class TreeInstance;

/// Runs a tree asset for its object, one tick a frame while it is active. A tree that has finished starts again in the
/// next frame. Disabling ends the running tasks, and the tree starts over when it is enabled again.
///
/// The tree may be stopped, swapped or destroyed from inside its own tick; no further task runs in that tick.
class BehaviourTree final : public Component {
public:
    TreeAsset* GetAsset() const { return asset; }

    /// Ends the running tasks, and goes on with new ones. Variables keep their values unless the asset declares them
    /// with another type. Null leaves it without tasks.
    void SetAsset(Ref<TreeAsset> value);

    /// Wakes or restarts the tasks now, where the next tick would. Nothing while inactive or under way.
    void Start();

    /// Ends the running tasks, paused ones too, the innermost first. An active tree starts over in its next tick.
    void Stop(FunctionRef<void(Task&)> afterEnd = [](Task&) {});

    /// Disables the component, and ends the running tasks whatever `pauseWhenDisabled` says.
    void Disable();

    /// A copy; the innermost first.
    std::vector<std::shared_ptr<Task>> GetActiveTasks() const;

    Variables variables;
    bool pauseWhenDisabled = false;  ///< The running tasks then go on where they were.

    /// For whoever starts and ends the tree by hand to raise.
    Event<> onStarted;
    Event<> onEnded;

private:
    friend class TreeTicker;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Stop(); }

    /// Makes the tasks at first use; null without an asset.
    std::shared_ptr<TreeInstance> Instance();

    Ref<TreeAsset> asset;
    std::shared_ptr<const TreeAsset::Plan> plan;  ///< Until the tasks are made.
    std::shared_ptr<TreeInstance> instance;
    bool listed = false;
    bool mayPause = true;
};

}  // namespace Engine
