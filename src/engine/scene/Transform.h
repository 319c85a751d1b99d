#pragma once

#include "engine/math/Affine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Siblings.h"

namespace Engine {

/// Where an object stands, and its place in the hierarchy. Every object has exactly one; adding a class derived from
/// it takes the place of the plain one, whose references lapse. Destroying it destroys its object.
/// A position, rotation or scale that is not finite is refused with an error line.
class Transform : public Component {
public:
    Vec3 GetLocalPosition() const { return localPosition; }
    Quat GetLocalRotation() const { return localRotation; }
    Vec3 GetLocalEulerAngles() const { return localRotation.EulerAngles(); }
    Vec3 GetLocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Quat::Euler(angles)); }
    void SetLocalScale(Vec3 scale);

    Vec3 GetPosition() const { return LocalToWorld().origin; }
    Quat GetRotation() const;
    Vec3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
    Vec3 GetWorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 angles) { SetRotation(Quat::Euler(angles)); }

    Vec3 GetRight() const { return GetRotation() * Vec3::right; }
    Vec3 GetUp() const { return GetRotation() * Vec3::up; }
    Vec3 GetForward() const { return GetRotation() * Vec3::forward; }
    void SetForward(Vec3 direction) { SetRotation(Quat::LookRotation(direction)); }

    /// Along, and about, its own axes.
    void Translate(Vec3 offset) { SetPosition(GetPosition() + GetRotation() * offset); }
    void Rotate(Vec3 angles) { SetLocalRotation(localRotation * Quat::Euler(angles)); }

    void RotateAround(Vec3 point, Vec3 axis, float angle);

    /// Does nothing for a target at its own position.
    void LookAt(Vec3 target, Vec3 up = Vec3::up);

    const Affine& LocalToWorld() const {
        if (stale) Recompute();
        return world;
    }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().MapPoint(local); }
    Vec3 InverseTransformPoint(Vec3 point) const { return Inverse(LocalToWorld()).MapPoint(point); }

    /// Differs after every change of the world pose, an ancestor's too.
    std::uint32_t GetPoseVersion() const { return LocalToWorld(), poseVersion; }

    /// From now on the object's components are sent `OnMoved`.
    void ReportMoves() { reportsMoves = true; }

    Transform* GetParent() const { return parent; }
    Transform& GetRoot();

    /// Null makes it a root. Itself or a descendant is refused with an error line, and nothing changes.
    void SetParent(Transform* newParent, bool keepWorldPose = true);

    /// True for itself too.
    bool IsUnder(const Transform& ancestor) const;

    int GetChildCount() const { return static_cast<int>(children.Count()); }
    Transform& GetChild(int index) const;

    /// Good until the children change. Where hooks or scripts may run meanwhile, walk `CopyChildren`.
    std::span<Transform* const> Children() const { return children.All(); }
    std::vector<Ref<Transform>> CopyChildren() const;

    int GetSiblingIndex() const;

    /// An index out of range means the last place.
    void SetSiblingIndex(int index);

    /// By names joined with "/", inactive objects too. The empty path is the transform itself.
    Transform* Find(std::string_view path) const;

protected:
    /// For a derived class that has its own idea of the position.
    virtual void OnLocalPositionSet() {}
    virtual void OnParentSet() {}

    /// A child has come, has left for another parent, or has changed its place.
    virtual void OnChildrenChanged() {}

    /// Sets the position without `OnLocalPositionSet`.
    void StoreLocalPosition(Vec3 position);

    void Dismantle() override;

private:
    friend class SceneObject;
    friend class Siblings;
    friend class TreeBuilder;
    friend struct SceneIndex;

    bool Accepts(bool finite, std::string_view what) const;
    void Invalidate();
    void Recompute() const;
    void Link(Transform* newParent, Siblings* newHome);
    void TakeOver(Transform& previous);

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale = Vec3::one;

    mutable Affine world;
    mutable Quat worldRotation;
    mutable std::uint32_t poseVersion = 0;
    mutable bool stale = true;  ///< When set, it is set on every descendant too.
    bool reportsMoves = false;

    Transform* parent = nullptr;
    Siblings* home = nullptr;  ///< Null for the root of a template.
    std::size_t siblingSlot = 0;
    Siblings children;
};

}  // namespace Engine
