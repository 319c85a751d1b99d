/*
 * Holds the list of defined tags and checks texts against it.
 */
#include "engine/scene/Tags.h"

#include <algorithm>
#include <optional>

#include "engine/base/Error.h"
#include "engine/base/Lasting.h"

namespace Engine::Tags {
namespace {

struct Defined {
    std::optional<std::vector<std::string>> tags;
};

}  // namespace

void Define(std::vector<std::string> tags) { Lasting<Defined>().tags = std::move(tags); }

void Check(std::string_view tag) {
    const auto& tags = Lasting<Defined>().tags;
    // Before `Define` every text passes. After it, an empty list refuses every text.
    if (tags && std::ranges::find(*tags, tag) == tags->end()) throw Error("there is no tag \"{}\"", tag);
}

}  // namespace Engine::Tags
