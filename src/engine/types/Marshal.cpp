/*
 * Rates how well a script's value suits a native parameter by looking at its slot without raising,
 * and reads text and type arguments, where a value of the wrong kind does raise.
 */
#include "engine/types/Marshal.h"

#include <cmath>

namespace Engine {
namespace {

// Infinity equals its own truncation, so it has to be ruled out separately.
bool IsWhole(double number) { return std::isfinite(number) && std::trunc(number) == number; }

}  // namespace

Fit FitOfNative(Stack& stack, int slot, const Type& type) {
    const Type* actual = stack.NativeTypeAt(slot);
    return actual == &type ? Fit::Exact : actual && actual->IsA(type) ? Fit::Converted : Fit::None;
}

Fit FitOfInteger(Stack& stack, int slot) {
    if (stack.KindAt(slot) != ValueKind::Number) return Fit::None;
    // Between an integer and a real overload, 3 rates `Exact` here and `Converted` in `FitOfReal`,
    // while 2.5 rates `Loose` here and `Exact` there, so each finds its own kind.
    return IsWhole(stack.NumberAt(slot)) ? Fit::Exact : Fit::Loose;
}

Fit FitOfReal(Stack& stack, int slot) {
    if (stack.KindAt(slot) != ValueKind::Number) return Fit::None;
    return IsWhole(stack.NumberAt(slot)) ? Fit::Converted : Fit::Exact;
}

Fit FitOfEnum(Stack& stack, int slot, const Type& type) {
    return stack.KindAt(slot) == ValueKind::Number ? Fit::Loose : FitOfNative(stack, slot, type);
}

Fit FitOfText(Stack& stack, int slot) {
    const ValueKind kind = stack.KindAt(slot);
    return kind == ValueKind::Text ? Fit::Exact : kind == ValueKind::Number ? Fit::Loose : Fit::None;
}

std::string Marshal<std::string>::Read(Stack& stack, int slot) { return std::string(stack.TextAt(slot)); }

Fit Marshal<Type>::Fits(Stack& stack, int slot) {
    return stack.IsTypeAt(slot) ? Fit::Exact : stack.KindAt(slot) == ValueKind::Text ? Fit::Loose : Fit::None;
}

const Type* Marshal<const Type*>::Read(Stack& stack, int slot) {
    return stack.KindAt(slot) == ValueKind::Nil ? nullptr : &stack.TypeAt(slot);
}

}  // namespace Engine
