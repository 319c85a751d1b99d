#pragma once

#include <span>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace Engine {

struct Label {
    Rect area;  ///< In pixels from the TOP left of the screen. The text starts at that corner, and may run over.
    std::string text;
    int fontSize = 32;
    Color color;
};

/// Texts over everything else, for developers' overlays. Each lasts for one frame: draw them in `OnLabelPass`.
namespace Labels {

void Draw(Label label);

/// Those of this frame, or between frames of the last one.
std::span<const Label> All();

}  // namespace Labels
}  // namespace Engine
