/*
 * Keeps a local pose and derives the world pose from it on demand. A setter stores the local value
 * and calls Invalidate, which marks the transform and its descendants stale; the next read runs
 * Recompute, which brings the ancestors up to date first. World setters convert into the parent's
 * space and end in the local ones. Link does the list and pointer work of a move, and SetParent
 * puts the checks, the pose conversion and the hooks around it.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneIndex.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

bool Transform::Accepts(bool finite, std::string_view what) const {
    if (!finite) Log::Error("the {} given to {} is not finite", what, GetName());
    return finite;
}

void Transform::StoreLocalPosition(Vec3 position) {
    if (position == localPosition || !Accepts(IsFinite(position), "position")) return;
    localPosition = position;
    Invalidate();
}

void Transform::SetLocalPosition(Vec3 position) {
    StoreLocalPosition(position);
    // Runs even when the position was unchanged or refused, so an override cannot take the call as
    // proof of a move.
    OnLocalPositionSet();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (!Accepts(IsFinite(Vec4{rotation.x, rotation.y, rotation.z, rotation.w}), "rotation")) return;
    if (rotation == localRotation) return;
    localRotation = Normalized(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == localScale || !Accepts(IsFinite(scale), "scale")) return;
    localScale = scale;
    Invalidate();
}

Quat Transform::GetRotation() const {
    if (stale) Recompute();
    return worldRotation;
}

Vec3 Transform::GetWorldScale() const {
    const Affine& map = LocalToWorld();
    // Measured along the unscaled axes, so a mirrored axis keeps its sign: a root with a local x
    // scale of -2 gives -2, where a length would give 2.
    return {Dot(map.x, GetRight()), Dot(map.y, GetUp()), Dot(map.z, GetForward())};
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? Inverse(parent->GetRotation()) * rotation : rotation);
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float angle) {
    const Quat turn = Quat::AngleAxis(angle, axis);
    // Turns the offset from the pivot: for pivot (1,0,0), position (2,0,0) and a half turn about
    // up, the offset (1,0,0) becomes (-1,0,0) and the position (0,0,0).
    SetPosition(point + turn * (GetPosition() - point));
    SetRotation(turn * GetRotation());
}

void Transform::LookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = Normalized(target - GetPosition());
    if (direction != Vec3::zero) SetRotation(Quat::LookRotation(direction, up));
}

void Transform::Invalidate() {
    // A stale transform has stale descendants, so the walk can stop here. It also means that
    // several moves between two reads of the pose send `OnMoved` once.
    if (std::exchange(stale, true)) return;
    if (reportsMoves)
        for (Component* component : GetObject().Components()) component->OnMoved();
    for (Transform* child : Children()) child->Invalidate();
}

void Transform::Recompute() const {
    const Affine local = Affine::From(localPosition, localRotation, localScale);
    // LocalToWorld refreshes the parent, which is why the next line may read the parent's
    // worldRotation directly. Swapping the two lines could pick up an outdated rotation.
    world = parent ? parent->LocalToWorld() * local : local;
    worldRotation = parent ? parent->worldRotation * localRotation : localRotation;
    ++poseVersion;
    stale = false;
}

Transform& Transform::GetRoot() { return parent ? parent->GetRoot() : *this; }

bool Transform::IsUnder(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parent || GetObject().IsDying()) return;
    // A parent from the transform's own subtree would close a loop, and the upward walks in
    // GetRoot and IsUnder would not end.
    if (newParent && (newParent->IsUnder(*this) || newParent->GetObject().IsDying() || !newParent->IsAlive()))
        return Log::Error("{} cannot become a child of {}", GetName(), newParent->GetName());
    // A null parent counts as the scene here, so a template cannot be made a root this way;
    // TreeBuilder::Place calls Link instead.
    if (GetObject().IsTemplate() != (newParent && newParent->GetObject().IsTemplate()))
        return Log::Error("{} cannot move between a template and the scene", GetName());

    // Read before Link, because these values depend on the old parent.
    const Vec3 position = GetPosition(), scale = GetWorldScale();
    const Quat rotation = GetRotation();
    // Also before Link: afterwards this transform is its own root, and the old root's scene name
    // is out of reach.
    if (!newParent) GetObject().sceneName = GetRoot().GetObject().sceneName;
    Link(newParent, newParent ? &newParent->children : &SceneIndex::Get().roots);

    if (keepWorldPose) {
        const Vec3 outer = newParent ? newParent->GetWorldScale() : Vec3::one;
        // A world scale of 6 under a parent scale of 2 gives a local 3. Under a parent flattened
        // to about zero the share is 0, which avoids dividing by it.
        const auto share = [](float whole, float part) { return std::abs(part) > 1e-12f ? whole / part : 0; };
        SetLocalScale({share(scale.x, outer.x), share(scale.y, outer.y), share(scale.z, outer.z)});
        SetRotation(rotation);
        SetPosition(position);
    }
    SceneObject& object = GetObject();
    object.RefreshTree();
    for (Component* component : object.GetComponentsInChildren<Component>(true))
        if (component->IsAlive()) Guarded([&] { component->OnHierarchyChanged(); });
}

void Transform::Link(Transform* newParent, Siblings* newHome) {
    if (home) home->Remove(*this);
    if (parent) parent->OnChildrenChanged();
    parent = newParent;
    home = newHome;
    if (home) home->Append(*this);
    Invalidate();
    OnParentSet();
    if (parent) parent->OnChildrenChanged();
}

void Transform::TakeOver(Transform& previous) {
    localPosition = previous.localPosition;
    localRotation = previous.localRotation;
    localScale = previous.localScale;
    reportsMoves = previous.reportsMoves;
    previous.Invalidate();
    parent = std::exchange(previous.parent, nullptr);
    home = std::exchange(previous.home, nullptr);
    if (home) home->Replace(previous, *this);
    // Walks a copy, since Link takes the child out of the list that `previous` holds.
    for (const Ref<Transform>& child : previous.CopyChildren()) child->Link(this, &children);
    OnLocalPositionSet();
}

Transform& Transform::GetChild(int index) const { return *At(Children(), index); }

std::vector<Ref<Transform>> Transform::CopyChildren() const {
    const auto all = Children();
    return {all.begin(), all.end()};
}

int Transform::GetSiblingIndex() const { return home ? static_cast<int>(home->IndexOf(*this)) : 0; }

void Transform::SetSiblingIndex(int index) {
    // A negative index wraps to a huge unsigned value and so means the last place, like any other
    // index out of range.
    if (home) home->Move(*this, static_cast<std::size_t>(index));
    if (parent) parent->OnChildrenChanged();
}

Transform* Transform::Find(std::string_view path) const {
    auto* found = const_cast<Transform*>(this);
    while (found && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        // The last name has no slash after it, so the cut is limited to what is left. Empty names
        // are skipped below, which makes "a//b" the same as "a/b".
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (!name.empty()) found = name == ".." ? found->parent : found->children.Named(name);
    }
    return found;
}

void Transform::Dismantle() {
    // A transform that another has replaced is no longer the object's own, and must not take the
    // object down with it.
    if (&GetTransform() == this) Destroy(&GetObject());
    Component::Dismantle();
}

}  // namespace Engine
