/*
 * Keeps a table of fonts by name, in which a later Register under the same name replaces the
 * earlier font.
 */
#include "engine/toolkit/Fonts.h"

#include <map>

#include "engine/assets/Font.h"
#include "engine/base/Lasting.h"
#include "engine/toolkit/Options.h"

namespace Engine::Toolkit::Fonts {
namespace {

// The transparent comparison lets Find look up a string_view without making a string.
struct Registry : std::map<std::string, Ref<Font>, std::less<>> {};

}  // namespace

void Register(std::string_view name, Font& font) { Lasting<Registry>()[std::string(name)] = font; }

void Clear() { Lasting<Registry>().clear(); }

Font* Find(std::string_view name) {
    const Registry& fonts = Lasting<Registry>();
    // The name asked for comes first, then the default. An entry whose font is null counts as
    // missing.
    for (const std::string_view wanted : {name, std::string_view(Options::defaultFont)})
        if (const auto found = fonts.find(wanted); found != fonts.end() && found->second) return found->second;
    return nullptr;
}

}  // namespace Engine::Toolkit::Fonts
