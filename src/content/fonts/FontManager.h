#pragma once

#include <map>

#include "core/framework/BaseManager.h"

namespace Engine {
class Font;
class TextLabel;
}  // namespace Engine

namespace Velmor::Manager {

/// Keeps the game's fonts by name, and measures and escapes text for the scripts.
class FontManager : public BaseManager {
public:
    /// `initOK` does not run when the font bundle cannot be opened.
    void LoadFonts(Engine::Action initOK = nullptr);

    /// The first font of a name stays.
    void AddFont(Engine::Font& font);
    Engine::Font* GetFont(const std::string& fontName) const;

    /// Draws the text's characters into the font's texture ahead of their use.
    void InitFont(const std::string& fontName, std::string_view text) const;

    /// The sum of the advances of the label's text, at its size, in that font. Raises when there is no such font.
    float GetTextCharacterWidth(const Engine::TextLabel& text, const std::string& fontName) const;

    /// Reads groups of six characters, of which the last four are a UTF-16 unit in hexadecimal; raises if they are not.
    std::string UnicodeToString(std::string_view text) const;

    /// "\u" and the digits of each UTF-16 unit, without leading zeros.
    std::string StringToUnicode(std::string_view text) const;

    void OnDispose() override;

private:
    std::map<std::string, Engine::Ref<Engine::Font>> fonts;
};

}  // namespace Velmor::Manager
