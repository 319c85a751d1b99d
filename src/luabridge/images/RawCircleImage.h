#pragma once

#include <tuple>

#include "engine/widgets/Image.h"

/// Draws its sprite as a disc as wide as its rectangle, part of whose rim can be greyed to show a percentage.
class RawCircleImage : public Engine::Image {
public:
    static constexpr Engine::ByteColor GRAY_COLOR{60, 60, 60, 255};

    bool IsHitAt(Engine::Vec2 screenPoint, const Engine::Camera* camera) override;

    int segements = 100;
    float showPercent = 1;         ///< The share of the rim, anticlockwise from the right, in the widget's colour.
    bool accurateRaycast = false;  ///< Touches count only inside the disc.

private:
    void BuildVertices(Engine::VertexStream& stream) override;
    bool TakeOutsideChange() override;

    std::vector<Engine::Vec2> _vertexList;  ///< The rim, with `accurateRaycast`.
    std::tuple<int, float, bool> builtWith;
};
