#pragma once

#include <string_view>

#include "engine/render/Geometry.h"

namespace Engine {

class Font;

/// Lines of plain text in one size, with no wrapping. One pixel of the font is one unit.
struct Lettering {
    /// Where the text stands.
    Rect Measure() const;

    /// Adds a rectangle for each glyph, with coordinates in the font's texture. They hold until it is next added to.
    void AddTo(Geometry& geometry, Color color = Color::white) const;

    Font& font;
    std::string_view text;
    int size = 32;
    Vec2 pivot{0, 1};  ///< The point of the text that is at the origin. Its x also aligns the lines.
    bool bold = false;
};

}  // namespace Engine
