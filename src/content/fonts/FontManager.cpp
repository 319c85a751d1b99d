/*
 * Loads the font bundle into a map by name, and looks up, warms and measures fonts from it.
 * `LoadFonts` fills the map through `AddFont`, and the other font methods find entries with
 * `GetFont`, so they depend on that load having ended. The two escape functions use no fonts and
 * work on UTF-16 units.
 */
#include "content/fonts/FontManager.h"

#include <charconv>

#include "content/bundles/ResourceManager.h"
#include "engine/assets/Font.h"
#include "engine/base/Text.h"
#include "engine/widgets/TextLabel.h"

namespace Velmor::Manager {

using namespace Engine;

namespace {

constexpr int defaultSize = 16;
constexpr std::size_t escapeLength = 6, escapePrefixLength = 2;

}  // namespace

void FontManager::LoadFonts(Action initOK) {
    // The callback uses `this`, so the manager must outlive the load. Assets that are not fonts
    // are passed over, and `initOK` runs after the fonts are in the map.
    resMgr()->LoadAssetAsync<Font>("Fonts", std::nullopt, [this, initOK](AssetList assets, bool) {
        Log::Info("加载字体完毕");
        for (Object* asset : assets)
            if (auto* font = dynamic_cast<Font*>(asset)) AddFont(*font);
        if (initOK) initOK();
    });
}

// `emplace` leaves an existing entry alone.
void FontManager::AddFont(Font& font) { fonts.emplace(font.GetName(), font); }

Font* FontManager::GetFont(const std::string& fontName) const {
    const auto found = fonts.find(fontName);
    return found == fonts.end() ? nullptr : found->second.Get();
}

// An unknown font is ignored here, whereas `GetTextCharacterWidth` raises.
void FontManager::InitFont(const std::string& fontName, std::string_view text) const {
    if (Font* font = GetFont(fontName))
        for (const char32_t character : Text::ToUtf32(text)) font->GetGlyph(character, defaultSize);
}

float FontManager::GetTextCharacterWidth(const TextLabel& text, const std::string& fontName) const {
    const Font& font = Require(GetFont(fontName), "the font " + fontName);
    float width = 0;
    for (const char32_t character : Text::ToUtf32(text.GetText()))
        width += font.GetAdvance(character, static_cast<float>(text.GetFontSize()));
    return width;
}

std::string FontManager::UnicodeToString(std::string_view text) const {
    const std::u16string characters = Text::ToUtf16(text);
    std::u16string units;
    for (std::u16string_view rest = characters; rest.size() >= escapeLength; rest.remove_prefix(escapeLength)) {
        const std::string digits = Text::FromUtf16(rest.substr(escapePrefixLength, escapeLength - escapePrefixLength));
        const char* end = digits.data() + digits.size();
        std::uint16_t unit = 0;
        // Four hexadecimal digits always fit 16 bits, so parsing stops early only at another
        // character, as at the "g" of "00g1".
        if (std::from_chars(digits.data(), end, unit, 16).ptr != end) throw Error("\"{}\" is not hexadecimal", digits);
        units += static_cast<char16_t>(unit);
    }
    // Decoded only when all units are there, so the two halves of a surrogate pair come together.
    return Text::FromUtf16(units);
}

std::string FontManager::StringToUnicode(std::string_view text) const {
    std::string escaped;
    for (const char16_t unit : Text::ToUtf16(text)) escaped += fmt::format("\\u{:x}", unsigned{unit});
    return escaped;
}

void FontManager::OnDispose() { throw Error("FontManager.OnDispose is not implemented"); }

}  // namespace Velmor::Manager
