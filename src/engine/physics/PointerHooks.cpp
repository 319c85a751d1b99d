/*
 * Casts a ray from the cameras through the pointer in the loop's pointer phase, and turns the left
 * button's state into hook calls on the object it hits. `pressed` keeps an object from press to
 * release and `hovered` the last one under the pointer, so the hooks follow from comparing the new
 * pick with earlier ones.
 */
#include "engine/physics/PointerHooks.h"

#include <algorithm>

#include "engine/base/Lasting.h"
#include "engine/base/Loop.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

void Send(SceneObject* object, void (Component::*hook)()) {
    if (object) object->Notify([&](Component& component) { (component.*hook)(); });
}

}  // namespace

PointerHooks::PointerHooks() {
    Loop::Add(Phase::Pointer, [this] { Update(); });
}

void PointerHooks::Start() { Lasting<PointerHooks>(); }

void PointerHooks::AddCover(std::function<bool(Vec2)> covers) {
    Lasting<PointerHooks>().covers.push_back(std::move(covers));
}

void PointerHooks::Update() {
    const bool held = Input::IsHeld(MouseButton::Left);
    // Stays true once set; until the first button hold or mouse movement nothing is picked and no
    // hook is sent.
    pointerUsed = pointerUsed || held || Input::MouseAxes() != Vec2{};
    if (!pointerUsed) return;

    const Ref<SceneObject> under = Pick(Input::PointerPosition());
    if (Input::WasPressed(MouseButton::Left)) {
        pressed = under;
        Send(pressed, &Component::OnColliderPressed);
    } else if (held) {
        // The drag goes to the object that was pressed, even when the pointer has left it.
        Send(pressed, &Component::OnColliderDragged);
    } else if (const Ref<SceneObject> released = std::exchange(pressed, nullptr)) {
        // A canceled touch, or a release over another object, ends the press without a click; the
        // release hook is sent all the same.
        const bool canceled = Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Canceled;
        if (released == under && !canceled) Send(released, &Component::OnColliderClicked);
        Send(released, &Component::OnColliderReleased);
    }
    if (hovered != under) Send(std::exchange(hovered, under), &Component::OnColliderExited);
}

/// The camera that is drawn last has the first say.
SceneObject* PointerHooks::Pick(Vec2 position) const {
    std::vector<Camera*> cameras = Camera::All();
    std::ranges::reverse(cameras);
    for (const Camera* camera : cameras) {
        if (camera->targetTexture) continue;
        const auto hit = Physics::Raycast(camera->ScreenPointToRay(position), camera->farClipPlane,
                                          camera->cullingMask & camera->eventMask & Physics::defaultLayers);
        if (!hit) continue;
        const bool covered = std::ranges::any_of(covers, [&](const auto& cover) { return cover(position); });
        // A covered hit ends the search with null, so no camera further back is tried.
        return covered ? nullptr : &hit->GetObject();
    }
    return nullptr;
}

}  // namespace Engine
