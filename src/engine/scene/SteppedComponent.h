#pragma once

#include "engine/base/Lasting.h"
#include "engine/base/Loop.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The base of a module's component that has work in a phase of its own, in every frame while it is active.
template <Phase phase>
class SteppedComponent : public Component {
protected:
    virtual void Step() = 0;

    void OnEnable() override {
        if (!std::exchange(listed, true)) Lasting<List>().members.emplace_back(this);
    }

private:
    struct List {
        List() {
            Loop::Add(phase, [this] { Run(); });
        }

        void Run() {
            for (std::size_t i = 0, count = members.size(); i < count; ++i)
                if (SteppedComponent* member = members[i]; member && member->IsActive())
                    Guarded([&] { member->Step(); });
            std::erase_if(members,
                          [](SteppedComponent* member) { return !member || !(member->listed = member->IsActive()); });
        }

        std::vector<Ref<SteppedComponent>> members;
    };

    bool listed = false;
};

}  // namespace Engine
