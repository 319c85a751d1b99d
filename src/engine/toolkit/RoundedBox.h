#pragma once

#include "engine/widgets/Graphic.h"

namespace Engine::Toolkit {

/// A filled rectangle with a line inside its edge, and round corners that are smoothed without a texture.
class RoundedBox final : public Graphic {
public:
    float GetCornerRadius() const { return cornerRadius; }
    void SetCornerRadius(float value) { Change(cornerRadius, value); }
    float GetLineWidth() const { return lineWidth; }
    void SetLineWidth(float value) { Change(lineWidth, value); }
    Color GetLineColor() const { return lineColor; }
    void SetLineColor(Color value) { Change(lineColor, value); }

private:
    void BuildVertices(VertexStream& stream) override;

    float cornerRadius = 0;
    float lineWidth = 0;
    Color lineColor = Color::black;
};

}  // namespace Engine::Toolkit
