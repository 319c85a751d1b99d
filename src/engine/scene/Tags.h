#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The tags that objects may have. Until the package's settings list them, any text is one.
namespace Engine::Tags {

void Define(std::vector<std::string> tags);

/// Raises for a text that is no tag.
void Check(std::string_view tag);

}  // namespace Engine::Tags
