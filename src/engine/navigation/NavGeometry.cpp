/*
 * Walks an object tree and turns its solid shapes into world-space triangle lists for the baker.
 * Visit decides what counts and which area it has, AddShapes picks colliders or the drawn mesh,
 * and Add maps the triangles and stores the part. The area passes down the recursion by value, so
 * a marker affects its own branch and not its siblings.
 */
#include "engine/navigation/NavGeometry.h"

#include <algorithm>

#include "engine/navigation/NavArea.h"
#include "engine/navigation/NavBody.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr std::size_t mostConvexVertices = 1000;  // The test takes the square of it.
constexpr float flatness = 1e-3f;

/// Whether no vertex lies in front of any triangle.
bool IsConvex(const Geometry& shape) {
    // A larger shape counts as not convex, which means the baker will not fill it.
    if (shape.vertices.size() > mostConvexVertices) return false;
    const auto corner = [&](std::size_t i) { return shape.vertices[shape.indices[i]].position; };
    for (std::size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
        // Of unit length, so that `flatness` is a distance in the shape's own units: a vertex
        // 0.0005 in front still passes.
        const Vec3 normal = Normalized(Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i)));
        const auto isInFront = [&](const MeshVertex& v) { return Dot(v.position - corner(i), normal) > flatness; };
        if (std::ranges::any_of(shape.vertices, isInFront)) return false;
    }
    return true;
}

struct Collector {
    void Visit(const SceneObject& object, int area) {
        // Returning here drops the whole branch, children included.
        if (!object.IsActiveSelf() || object.GetComponent<NavBody>()) return;
        if (const NavArea* marker = object.GetComponent<NavArea>()) {
            if (marker->ignored) return;
            area = marker->area.index;
        }
        // The layer rules out only the object's own shapes; its children are still visited and
        // tested on their own layers.
        if (Layers::MaskOf(object.GetLayer()) & layerMask) AddShapes(object, area);
        for (const Transform* child : object.GetTransform().Children()) Visit(child->GetObject(), area);
    }

    void AddShapes(const SceneObject& object, int area) {
        const Affine& toWorld = object.GetTransform().LocalToWorld();
        // Tells whether a collider added a part. If none did, because they are triggers, disabled
        // or without triangles, the drawn mesh stands in.
        const std::size_t before = parts.size();
        for (const Collider* collider : object.GetComponents<Collider>())
            if (collider->IsEnabled() && !collider->IsTrigger()) AddCollider(*collider, toWorld, area);

        const auto* renderer = object.GetComponent<MeshRenderer>();
        if (parts.size() == before && renderer && renderer->IsEnabled() && renderer->GetSharedMesh())
            Add(renderer->GetSharedMesh()->GetGeometry(), toWorld, area);
    }

    void AddCollider(const Collider& collider, const Affine& toWorld, int area) {
        // Scales a shared primitive to the collider's size before the object's own transform
        // applies.
        const auto add = [&](const Geometry& unit, Vec3 center, Vec3 size) {
            Add(unit, toWorld * Affine::From(center, {}, size), area);
        };
        if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
            add(Primitives::Cube(), box->GetCenter(), box->GetSize());
        } else if (const auto* ball = dynamic_cast<const SphereCollider*>(&collider)) {
            add(Primitives::Sphere(), ball->GetCenter(), Vec3::one * 2 * ball->GetRadius());
        } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
            const float width = 2 * capsule->GetRadius();
            // The height is halved because the primitive is two units tall: radius 0.5 and height
            // 2 give a scale of 1 each way. A height below the width counts as the width, which
            // makes a ball.
            add(Primitives::Capsule(), capsule->GetCenter(), {width, std::max(capsule->GetHeight(), width) / 2, width});
        } else if (const auto* shaped = dynamic_cast<const MeshCollider*>(&collider)) {
            // Without a mesh of its own, the collider uses the one its object shows.
            if (const Mesh* mesh =
                    shaped->GetMesh() ? shaped->GetMesh() : MeshCollider::ShownMesh(collider.GetObject()))
                Add(mesh->GetGeometry(), toWorld, area);
        }
    }

    void Add(const Geometry& shape, const Affine& toWorld, int area) {
        // Convexity is tested before mapping, since an affine map does not change it.
        NavPart part{.bounds = shape.ComputeBounds().Mapped(toWorld), .area = area, .isConvex = IsConvex(shape)};
        // One part with infinite or NaN bounds would spoil the bounds of the whole bake.
        if (shape.indices.empty() || !IsFinite(part.bounds.center) || !IsFinite(part.bounds.size)) return;
        for (const std::uint32_t index : shape.indices)
            part.corners.push_back(toWorld.MapPoint(shape.vertices[index].position));
        parts.push_back(std::move(part));
    }

    int layerMask;
    std::vector<NavPart> parts;
};

}  // namespace

std::vector<NavPart> CollectNavGeometry(const SceneObject& root, int layerMask) {
    Collector collector{layerMask};
    collector.Visit(root, Navigation::walkable);
    return std::move(collector.parts);
}

}  // namespace Engine
