#pragma once

#include <memory>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/math/Shapes.h"

namespace Engine {

/// The picture of one character at one size.
struct Glyph {
    Rect box;     ///< In pixels from the pen, which stands on the baseline. Empty for a blank.
    Rect pixels;  ///< Where it is in the font's texture.
};

/// A typeface, and a texture into which its characters are drawn as they are needed. What it lacks comes from the
/// built-in font. Sizes are in pixels to the em. Measuring draws nothing, and is in proportion to the size.
class Font : public Object {
public:
    /// Larger text is drawn from pictures of this size.
    static constexpr int largestGlyph = 256;

    /// The system's font, which covers Latin and Chinese. Content calls it "builtin:font".
    static Font& BuiltIn();

    /// A font without a typeface of its own.
    Font();

    /// Takes the first typeface of a TrueType or OpenType file. False, and unchanged, for anything else.
    bool Load(std::string bytes);

    /// How far the pen moves.
    float GetAdvance(char32_t character, float size) const;

    /// From the top of a line to its baseline, and to the top of the next.
    float GetAscent(float size) const;
    float GetLineHeight(float size) const;

    Glyph GetGlyph(char32_t character, int size, bool bold = false);

    /// White, with the glyphs in its alpha.
    Texture& GetTexture();

    /// Frees the texture. The font stays valid, and draws its characters again as they are needed.
    void DropData() { Dismantle(); }

    /// Differs whenever the texture of any font has grown or been emptied: texture coordinates made before are void.
    static std::uint32_t GetAtlasGeneration();

    Object& Clone() const override;

protected:
    ~Font() override;
    void Dismantle() override;

private:
    struct Face;
    struct Atlas;

    /// Null only on a machine without the system's font.
    Face* FaceFor(char32_t character) const;

    std::shared_ptr<Face> face;
    std::unique_ptr<Atlas> atlas;
};

}  // namespace Engine
