/*
 * Holds what the container marshals share whatever their element type: judging an argument, and
 * turning a script's index into a position.
 */
#include "engine/types/Containers.h"

namespace Engine::Detail {

Fit FitOfContainer(Stack& stack, int slot, const Type& type) {
    return stack.KindAt(slot) == ValueKind::Table ? Fit::Converted : FitOfNative(stack, slot, type);
}

std::size_t ListPosition(int index, std::size_t count) {
    // Index 1 gives position 0, and `count` is the last one allowed. An empty list thus refuses
    // every index.
    if (index < 1 || static_cast<std::size_t>(index) > count)
        throw Error("index {} is out of range (count {})", index, count);
    return static_cast<std::size_t>(index - 1);
}

}  // namespace Engine::Detail
