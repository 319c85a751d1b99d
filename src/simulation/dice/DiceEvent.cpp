/*
 * Receives the events of a die's roll by name and runs the matching member function from a table;
 * a name that is not there does nothing. The effects are handled here, while the stop and fall
 * sounds are passed to the scripts. OnCreate has to find both effect objects first, as the
 * handlers use them unchecked.
 */
#include "simulation/dice/DiceEvent.h"

#include "camera/control/CameraManager.h"
#include "content/sound/SoundManager.h"
#include "core/util/Util.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace {

constexpr std::string_view rollState = "line9";
constexpr int diceCameraPreset = 2;
constexpr float bumpDepth = 0.03f;
constexpr float bumpTime = 0.05f;

constexpr std::pair<std::string_view, void (DiceEvent::*)()> events[] = {
    {"ShowEffect", &DiceEvent::ShowEffect},       {"HideEffect", &DiceEvent::HideEffect},
    {"PlayStopSound", &DiceEvent::PlayStopSound}, {"PlayStopSound2", &DiceEvent::PlayStopSound2},
    {"FallToGround", &DiceEvent::FallToGround},
};

void BumpCamera() {
    // Both moves aim at the preset's position and not at the camera's present one, so bumps that
    // overlap still end at rest and do not add up. The camera goes down by 0.03 and returns, 0.05
    // each way.
    const Vec3 rest = BaseBehaviour::cameraMgr()->GetCameraPos(diceCameraPreset);
    Transform& camera = Require(Camera::Main(), "the main camera").GetTransform();
    Tween::Sequence()
        .Append(Tweens::LocalMove(camera, rest - Vec3::up * bumpDepth, bumpTime))
        .Append(Tweens::LocalMove(camera, rest, bumpTime));
}

}  // namespace

void DiceEvent::OnCreate() {
    // Requiring each path here makes a missing effect show up at creation, with its path, and not
    // at the first event.
    const auto find = [&](std::string_view path) { return &Require(GetTransform().Find(path), path).GetObject(); };
    fire = find("Bip001/Dummy001/Effect_shazi_yanwu_3");
    tail = find("Bip001/Dummy001/Effect_shazi_tuowei");
    HideEffect();
}

void DiceEvent::OnMessage(std::string_view method, const std::string&) {
    for (const auto& [name, handler] : events)
        if (name == method) (this->*handler)();
}

void DiceEvent::ShowEffect() {
    fire->SetActive(true);
    const Animator* animator = GetObject().GetComponent<Animator>();
    // The crash is heard only in this one state. Without an animator, or in another state, the
    // smoke and the bump still follow.
    if (animator && animator->GetCurrentState().IsName(rollState))
        BaseBehaviour::soundMgr()->Play("Audios/Model_Dice_Crash");
    BumpCamera();
}

void DiceEvent::HideEffect() {
    fire->SetActive(false);
    tail->SetActive(false);
}

void DiceEvent::ReportSound(std::string_view sound) const {
    // The die's own object goes along, so the script can tell which die made the sound.
    Velmor::Utility::Util::CallLuaMethod("PlayRockStopSound", GetObject(), sound);
}
