#pragma once

#include "engine/widgets/MeshEffect.h"

namespace Engine {

/// Draws its graphic once more, behind it, shifted and in one colour.
class Shadow : public MeshEffect {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value);

    Vec2 GetDistance() const { return distance; }
    void SetDistance(Vec2 value);

    /// With true the shadow falls in all four diagonal directions, which makes an outline.
    bool IsAllRound() const { return allRound; }
    void SetAllRound(bool value);

    void ModifyMesh(VertexStream& stream) override;

private:
    Color color{0, 0, 0, 0.5f};
    Vec2 distance{1, -1};
    bool allRound = false;
};

}  // namespace Engine
