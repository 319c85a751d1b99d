#pragma once

#include <string_view>

namespace Engine {
class Font;
}

/// The fonts that texts can name. A text keeps the font that it has found.
namespace Engine::Toolkit::Fonts {

void Register(std::string_view name, Font& font);
void Clear();

/// The font of that name, or else the default one; null, for the built-in font, when neither is registered.
Font* Find(std::string_view name);

}  // namespace Engine::Toolkit::Fonts
