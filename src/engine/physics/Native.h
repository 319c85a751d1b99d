#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/CollisionShape.h"

// Conversions to and from the physics library's types. Private to the module.
namespace Engine {

inline btVector3 ToNative(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromNative(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

inline btTransform ToNative(const RigidPose& pose) {
    const Quat q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToNative(pose.position));
}

inline RigidPose FromNative(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromNative(transform.getOrigin()), {q.x(), q.y(), q.z(), q.w()}};
}

}  // namespace Engine
