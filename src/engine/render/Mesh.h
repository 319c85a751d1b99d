#pragma once

#include <array>

#include "engine/render/Geometry.h"
#include "engine/types/Object.h"

namespace Engine {

class ContentNode;

/// Geometry as an asset.
class Mesh : public Object {
public:
    /// The bones that move one vertex. The weights add up to 1.
    struct Influence {
        std::array<std::uint8_t, 4> bones{};
        std::array<float, 4> weights{};
    };

    struct Skin {
        std::vector<Affine> toBone;         ///< For each bone: from the mesh's space to the bone's, at rest.
        std::vector<Influence> influences;  ///< For each vertex; empty for a rigid mesh.
    };

    Mesh() = default;
    explicit Mesh(Geometry shape) { SetGeometry(std::move(shape)); }

    /// From the contents of a mesh file.
    void Load(const ContentNode& node);

    const Geometry& GetGeometry() const { return geometry; }
    const Skin& GetSkin() const { return skin; }

    /// Also fits the bounds, and drops the skin.
    void SetGeometry(Geometry shape);

    /// Differs after every change of the geometry.
    std::uint32_t GetVersion() const { return version; }

    Object& Clone() const override;

    Bounds bounds;  ///< What visibility is judged by.

private:
    Geometry geometry;
    Skin skin;
    std::uint32_t version = 0;
};

}  // namespace Engine
