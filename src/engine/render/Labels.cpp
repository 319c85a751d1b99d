/*
 * Keeps one lasting list that `Draw` appends to and the loop's Io phase empties; a span from `All`
 * holds only until either happens.
 */
#include "engine/render/Labels.h"

#include <vector>

#include "engine/base/Lasting.h"
#include "engine/base/Loop.h"

namespace Engine::Labels {
namespace {

struct Board {
    Board() {
        Loop::Add(Phase::Io, [this] { labels.clear(); });
    }

    std::vector<Label> labels;
};

}  // namespace

void Draw(Label label) { Lasting<Board>().labels.push_back(std::move(label)); }

std::span<const Label> All() { return Lasting<Board>().labels; }

}  // namespace Engine::Labels
