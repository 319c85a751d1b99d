/*
 * Builds the shapes from two basic parts. Round ones are outlines turned about the y axis by
 * AddTurned, ring by ring from the bottom up; flat ones are made of turned quads, and the prism is
 * a cube with its top pinched together. Parts that meet at a sharp edge are added separately, so
 * each has its own vertices and normals there.
 */
#include "engine/render/Primitives.h"

namespace Engine::Primitives {
namespace {

constexpr std::uint32_t segments = 24;
constexpr int ringsPerQuarter = 6;
constexpr float half = 0.5f;

/// A point of an outline that is turned about the y axis: x is the radius.
struct Ring {
    Vec2 point, normal;
};

/// The outline runs from the bottom up.
void AddTurned(Geometry& geometry, const std::vector<Ring>& outline) {
    const float bottom = outline.front().point.y, top = outline.back().point.y;
    for (const Ring& ring : outline) {
        // The last vertex of a ring lies on the first but has 1 instead of 0 as its texture
        // coordinate, so the texture closes without running backwards. A ring thus has 25
        // vertices.
        for (std::uint32_t i = 0; i <= segments; ++i) {
            const float turn = static_cast<float>(i) / segments;
            const Vec3 out{std::cos(2 * pi * turn), 0, std::sin(2 * pi * turn)};
            const Vec3 position = out * ring.point.x + Vec3::up * ring.point.y;
            // A flat outline has no height to spread the texture over, so it is laid on from
            // above.
            const Vec2 uv = top > bottom ? Vec2{turn, InverseLerp(bottom, top, position.y)}
                                         : Vec2{position.x + half, position.z + half};
            const auto here = static_cast<std::uint32_t>(geometry.vertices.size());
            geometry.vertices.push_back({position, out * ring.normal.x + Vec3::up * ring.normal.y, uv});
            // Triangles reach back to the previous vertex and the ring below, which the first of
            // each lacks.
            if (&ring == outline.data() || i == 0) continue;

            const std::uint32_t below = here - segments - 1;
            // A ring of radius 0 is a single point, where one of the two triangles would have no
            // area; it is left out.
            if (ring.point.x > 0) geometry.indices.insert(geometry.indices.end(), {below - 1, here - 1, here});
            if ((&ring - 1)->point.x > 0) geometry.indices.insert(geometry.indices.end(), {below - 1, here, below});
        }
    }
}

void AddBase(Geometry& geometry) { AddTurned(geometry, {{{0, -half}, {0, -1}}, {{half, -half}, {0, -1}}}); }

/// Two half spheres, `gap` apart.
Geometry Pill(float gap) {
    std::vector<Ring> outline;
    for (int i = -ringsPerQuarter; i <= ringsPerQuarter; ++i) {
        const float latitude = pi / 2 * static_cast<float>(i) / ringsPerQuarter;
        // The cosine of a rounded quarter turn is not quite 0, but AddTurned needs a radius of
        // exactly 0 to recognise a pole.
        const Vec2 normal{std::abs(i) == ringsPerQuarter ? 0 : std::cos(latitude), std::sin(latitude)};
        if (i <= 0) outline.push_back({normal * half - Vec2{0, gap / 2}, normal});
        // With a gap the equator appears twice, once for each half, and the wall lies between. A
        // gap of 1 makes the pill reach from -1 to 1.
        if (i > 0 || (i == 0 && gap > 0)) outline.push_back({normal * half + Vec2{0, gap / 2}, normal});
    }
    Geometry geometry;
    AddTurned(geometry, outline);
    return geometry;
}

/// A side of the unit cube: the one that faces -z before it is turned.
void AddSide(Geometry& geometry, Vec3 angles) {
    const Quat turn = Quat::Euler(angles);
    Geometry side;
    side.Append(Quad(), Affine::From(turn * Vec3{0, 0, -half}, turn, Vec3::one));
    for (MeshVertex& vertex : side.vertices) {  // Turning leaves the corners a hair off.
        const Vec3 near = vertex.position;
        vertex.position = {std::copysign(half, near.x), std::copysign(half, near.y), std::copysign(half, near.z)};
    }
    geometry.Append(side, {});
}

}  // namespace

Geometry Cube() {
    Geometry geometry;
    for (const Vec3 angles : {Vec3{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}})
        AddSide(geometry, angles);
    return geometry;
}

Geometry Sphere() { return Pill(0); }

Geometry Capsule() { return Pill(1); }

Geometry Cylinder() {
    Geometry geometry;
    AddBase(geometry);
    AddTurned(geometry, {{{half, -half}, {1, 0}}, {{half, half}, {1, 0}}});
    AddTurned(geometry, {{{half, half}, {0, 1}}, {{0, half}, {0, 1}}});
    return geometry;
}

Geometry Cone() {
    // The side rises 1 while it goes in by a half, so (1, 0.5) is at right angles to it.
    const Vec2 normal = Normalized(Vec2{1, half});
    Geometry geometry;
    AddBase(geometry);
    AddTurned(geometry, {{{half, -half}, normal}, {{half / 2, 0}, normal}, {{0, half}, normal}});
    return geometry;
}

Geometry Prism() {
    Geometry geometry = Cube();
    // Both upper edges move to the middle and become the ridge, which leaves the top face without
    // area.
    for (MeshVertex& vertex : geometry.vertices)
        if (vertex.position.y > 0) vertex.position.x = 0;
    geometry.ComputeNormals();
    // Such a corner has z at plus or minus a half, so the division gives a unit normal pointing
    // out of its gable.
    for (MeshVertex& vertex : geometry.vertices)  // A gable's corner that is left without a triangle.
        if (vertex.normal == Vec3::up) vertex.normal = {0, 0, vertex.position.z / half};
    return geometry;
}

Geometry Plane() {
    Geometry geometry;
    // The quad's y axis becomes forward and its z axis down, so the side that faced -z faces up.
    geometry.Append(Quad(), {Vec3::right, Vec3::forward, -Vec3::up, {}});
    return geometry;
}

Geometry Quad() {
    Geometry geometry;
    geometry.AddRect({-half, -half, 1, 1}, {0, 0, 1, 1});
    return geometry;
}

}  // namespace Engine::Primitives
