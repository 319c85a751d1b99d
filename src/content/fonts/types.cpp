/*
 * Registers `FontManager` with its base class and the methods offered by name; `InitFont` is not
 * among them. `StringToUnicode` goes through a lambda so that an absent text counts as empty, and
 * `LoadFonts` may omit its callback.
 */
#include "content/fonts/FontManager.h"
#include "engine/assets/Font.h"
#include "engine/types/Describer.h"
#include "engine/widgets/TextLabel.h"

using namespace Velmor::Manager;

void DescribeFontTypes(Engine::Types& types) {
    types.Class<FontManager, BaseManager>("Velmor.Manager.FontManager")
        .Method<&FontManager::LoadFonts>("LoadFonts", nullptr)
        .Method<&FontManager::GetTextCharacterWidth>("GetTextCharacterWidth")
        .Method<&FontManager::AddFont>("AddFont")
        .Method<&FontManager::GetFont>("GetFont")
        .Method<&FontManager::UnicodeToString>("UnicodeToString")
        .Method<[](FontManager& fonts, std::optional<std::string_view> text) {
            return fonts.StringToUnicode(text.value_or(""));
        }>("StringToUnicode");
}
