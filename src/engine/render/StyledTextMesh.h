#pragma once

#include "engine/render/TextRenderer.h"

namespace Engine {

/// The advanced text in the scene: it can have an outline. It is no `TextMesh`.
class StyledTextMesh : public TextRenderer {
public:
    Color outlineColor = Color::black;
    float outlineWidth = 0;  ///< As a fraction of the em.

private:
    void AddBacking(const Lettering& lettering, Geometry& geometry, float unit) const override;
};

}  // namespace Engine
