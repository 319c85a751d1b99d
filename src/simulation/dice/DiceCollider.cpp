/*
 * Judges from a die's spin whether it is coming to rest on the floor. A touch with little spin
 * plays the stop sound, and a lasting contact with almost none shows the smoke. Contacts with
 * other colliders are ignored.
 */
#include "simulation/dice/DiceCollider.h"

#include "content/sound/SoundManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

namespace {

constexpr float stoppingSpin = 1.3f;
constexpr float restingSpin = 0.01f;
constexpr Vec3 smokeAngles{-90, 0, 0};

// The floor is known only by its object's name, so renaming it in the scene would silence both
// reactions.
bool IsWithFloor(const Collision& collision) { return collision.collider.GetName() == "wallCollider (4)"; }

int IndexOf(std::string_view name) {
    constexpr std::string_view marks[] = {"_01", "_02", "_03"};
    for (int index = 0; index < std::ssize(marks); ++index)
        if (name.find(marks[index]) != name.npos) return index;
    return 0;
}

}  // namespace

void DiceCollider::OnCreate() {
    rig = GetObject().GetComponent<Rigidbody>();
    index = IndexOf(GetName());
}

void DiceCollider::OnCollisionEnter(const Collision& collision) {
    if (!IsWithFloor(collision)) return;
    const Vec3 spin = Abs(rig->GetAngularVelocity());
    // Adds the sizes of the three parts, so opposite signs do not cancel: (0.5, -0.4, 0.3) gives
    // 1.2 and plays the sound, while (1, 0.5, 0) gives 1.5 and does not.
    if (spin.x + spin.y + spin.z <= stoppingSpin) BaseBehaviour::soundMgr()->PlayDiceStop();
}

void DiceCollider::OnCollisionStay(const Collision& collision) {
    if (!IsWithFloor(collision) || Length(rig->GetAngularVelocity()) >= restingSpin) return;
    if (Transform* smoke = GetTransform().Find("ShaiziYan")) {
        smoke->GetObject().SetActive(true);
        // World angles, set again on each such contact, keep the smoke pointing the same way
        // whichever face the die lies on.
        smoke->SetEulerAngles(smokeAngles);
    }
}
