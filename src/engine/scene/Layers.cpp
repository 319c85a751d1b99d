/*
 * Layer names sit in one shared table that is searched from layer 0 upwards. Masks and content
 * loading rest on that search.
 */
#include "engine/scene/Layers.h"

#include <array>

#include "engine/base/Error.h"
#include "engine/base/Lasting.h"
#include "engine/types/ContentNode.h"

namespace Engine::Layers {
namespace {

struct Names : std::array<std::string, count> {
    Names() : array{"Default", "", "Ignore Raycast", "", "", "UI"} {}
};

}  // namespace

int Find(std::string_view name) {
    // An empty name is refused up front, or it would match layer 1, the first without a name.
    for (int layer = 0; layer < count && !name.empty(); ++layer)
        if (Lasting<Names>()[layer] == name) return layer;
    return -1;
}

std::string NameOf(int layer) { return MaskOf(layer) ? Lasting<Names>()[layer] : ""; }

void SetName(int layer, std::string_view name) { At(Lasting<Names>(), layer) = name; }

int MaskOf(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // An unknown name adds no bit, as `Find` answers -1 and the mask of that is 0. "Default" and
    // "UI" give 1 | 32 = 33.
    for (const std::string_view name : names) mask |= MaskOf(Find(name));
    return mask;
}

int Load(const ContentNode& node) {
    const int layer = node.IsText() ? Find(node.Text()) : static_cast<int>(node.Integer(0, count - 1));
    if (layer < 0) node.Fail(fmt::format("unknown layer \"{}\"", node.Text()));
    return layer;
}

}  // namespace Engine::Layers
