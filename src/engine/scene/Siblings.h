#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class Transform;

/// The ordered children of a transform, or the roots of the scene. Adding, removing and finding by name cost the
/// same however many there are.
class Siblings {
public:
    std::size_t Count() const { return slots.size() - gaps; }

    /// Good until the next change.
    std::span<Transform* const> All() const;

    /// The first of that name, or null.
    Transform* Named(std::string_view name) const;

    std::size_t IndexOf(const Transform& member) const;

    void Append(Transform& member);
    void Remove(Transform& member);
    void Replace(Transform& member, Transform& successor);
    void Move(Transform& member, std::size_t index);
    void ForgetNames() { byName.reset(); }

private:
    void Renumber() const;

    mutable std::vector<Transform*> slots;  ///< Null where one was removed, until the next `All`.
    mutable std::size_t gaps = 0;
    mutable std::unique_ptr<std::unordered_map<std::string_view, Transform*>> byName;  ///< Only for many.
};

}  // namespace Engine
