/*
 * Holds the playback state of a skeletal figure, made at first use from the authored fields and
 * advanced by scaled frame time.
 */
#include "engine/widgets/SkeletonGraphic.h"

#include <algorithm>

#include "engine/base/Clock.h"

namespace Engine {

void SkeletonGraphic::Initialize() {
    state = std::make_shared<SkeletonState>(data);
    skin = initialSkin;
    if (!startingAnimation.empty()) state->SetAnimation(0, startingAnimation, startingLoop);
}

const std::shared_ptr<SkeletonState>& SkeletonGraphic::GetState() {
    if (!state) Initialize();
    return state;
}

void SkeletonGraphic::SetSkin(const std::string& name) {
    if (std::find(data->skins.begin(), data->skins.end(), name) == data->skins.end())
        throw Error("{} has no skin {}", data->GetName(), name);
    // The state must exist before the skin is stored, or its later creation would put the initial
    // skin back.
    GetState();
    skin = name;
}

void SkeletonGraphic::OnFrame() {
    const std::shared_ptr<SkeletonState> running = GetState();  // A listener may initialise the graphic again.
    running->Advance(Clock::DeltaTime() * timeScale);
}

}  // namespace Engine
