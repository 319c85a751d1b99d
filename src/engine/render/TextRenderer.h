#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class Font;
struct Lettering;

/// The base of the two kinds of text in the scene. The text lies in its object's xy plane and reads from -z.
class TextRenderer : public Renderer {
public:
    Bounds GetBounds() const override;
    Shape GetShape(const Camera& camera) override;

    std::string text;
    Ref<Font> font;          ///< The built-in one when null.
    float size = 1;          ///< Of the em, in world units.
    int fontSize = 64;       ///< The pixels to the em that it is drawn from.
    Vec2 pivot{0.5f, 0.5f};  ///< The point of the text that is at the origin. Its x also aligns the lines.
    bool bold = false;

protected:
    /// Adds what lies behind the letters. `unit` is the em, in the lettering's units.
    virtual void AddBacking(const Lettering&, Geometry&, float /*unit*/) const {}

private:
    Lettering GetLettering() const;
    Affine ToWorld() const;

    Geometry letters;
};

}  // namespace Engine
