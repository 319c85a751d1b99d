#pragma once

#include <string>

namespace Pack {

/// Turns the content sources into `out`/package and `out`/server, replacing both (docs/content.md). The engine's and
/// the game's types must have been described. Faulty content raises, one fault a line, before anything is written.
void Run(const std::string& source, const std::string& out);

}  // namespace Pack
