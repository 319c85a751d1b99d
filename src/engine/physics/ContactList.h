#pragma once

#include <map>
#include <utility>

#include "engine/physics/Collider.h"

namespace Engine {

/// Which colliders touch, from step to step, and the hooks that say so. Private to the module.
class ContactList {
public:
    /// The normal points from `b` to `a`.
    void AddCollision(Collider& a, Collider& b, Vec3 point, Vec3 normal);
    void AddOverlap(Collider& a, Collider& b);

    /// Sends the hooks for what was added since the last call, and for what was not added again.
    void Report();

    /// Ends its contacts now, while the hooks can still name it.
    void Remove(Collider& collider);

private:
    enum class Stage { Enter, Stay, Exit };

    struct Contact {
        Ref<Collider> a, b;
        bool isOverlap = false;
        Vec3 point, normal;
    };

    /// By instance ids, so that hooks come in the same order in every run.
    using Key = std::tuple<int, int, bool>;

    void Add(const Contact& contact);
    static void Send(const Contact& contact, Stage stage);

    std::map<Key, Contact> found, reported;
};

}  // namespace Engine
