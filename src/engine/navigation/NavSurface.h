#pragma once

#include "engine/navigation/Crowd.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A navigation mesh, built from the geometry under its object when it is first needed, and there while it is active.
class NavSurface final : public Component {
public:
    /// Builds the mesh afresh, after the geometry has changed. Agents keep their destinations. A failure gives an
    /// error line, and no mesh.
    void Build();

    /// Null when no mesh could be built.
    Crowd* GetCrowd();

    NavSettings settings;
    int layerMask = -1;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<const NavMesh> mesh;
    std::unique_ptr<Crowd> crowd;
    std::optional<std::uint32_t> builtAt;  ///< The transform's pose version.
};

}  // namespace Engine
