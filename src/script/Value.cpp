/*
 * Moves Lua values between a stack and C++. Nil, booleans, numbers and text are copied into a
 * Value, while any other kind stays in Lua and is kept as its kind with a held handle. Read and
 * Push are the two directions of this; calls and table access go through Held, which raises for an
 * absent reference.
 */
#include "script/Value.h"

#include "script/LuaStack.h"

namespace Script {

using Engine::Stack;
using Engine::ValueKind;

std::shared_ptr<Engine::HeldValue> Reference::Held() const {
    // A handle that exists but is no longer alive was released; no handle at all means nil.
    if (!*this) throw Engine::Error(held ? "the Lua reference has been released" : "the Lua reference is nil");
    return held;
}

Values Function::CallForAll(Engine::ArgumentWriter arguments) const {
    Values results;
    Held()->Call(arguments, [&](Stack& stack, int first, int count) { results = Value::ReadAll(stack, first, count); });
    return results;
}

int Table::Length() const {
    int length = 0;
    Held()->Use([&](Stack& stack, int slot) { length = stack.LengthAt(slot); });
    return length;
}

Value Value::Read(Stack& stack, int slot) {
    switch (const ValueKind kind = stack.KindAt(slot)) {
        case ValueKind::Nil: return {};
        case ValueKind::Boolean: return stack.TruthAt(slot);
        case ValueKind::Number: return stack.NumberAt(slot);
        case ValueKind::Text: return std::string(stack.TextAt(slot));
        default: {
            Value value;
            value.content = Kept{kind, stack.Hold(slot)};
            return value;
        }
    }
}

Values Value::ReadAll(Stack& stack, int first, int count) {
    Values values;
    for (int slot = first; slot < first + count; ++slot) values.push_back(Read(stack, slot));
    return values;
}

void Value::Push(Stack& stack) const {
    if (const auto* kept = std::get_if<Kept>(&content)) return kept->held->Push(stack);
    if (Number()) return stack.PushNumber(*Number());
    if (Text()) return stack.PushText(*Text());
    IsNil() ? stack.PushNil() : stack.PushBoolean(IsTrue());
}

ValueKind Value::Kind() const {
    // In the order of the variant's alternatives, so 2.5, at index 2, is a Number. Kept has no
    // entry here and must be tested first.
    constexpr ValueKind plain[] = {ValueKind::Nil, ValueKind::Boolean, ValueKind::Number, ValueKind::Text};
    const auto* kept = std::get_if<Kept>(&content);
    return kept ? kept->kind : plain[content.index()];
}

bool Value::IsTrue() const {
    const bool* truth = std::get_if<bool>(&content);
    return truth ? *truth : !IsNil();
}

std::string Value::ToString() const {
    if (Text()) return *Text();
    // Fourteen significant digits, as Lua prints numbers: 3.0 gives "3" and 0.1 + 0.2 gives "0.3".
    if (Number()) return fmt::format("{:.14g}", *Number());
    const auto* kept = std::get_if<Kept>(&content);
    if (!kept) return IsNil() ? "nil" : IsTrue() ? "true" : "false";

    std::string text;
    kept->held->Use([&](Stack& stack, int slot) { text = static_cast<LuaStack&>(stack).ToString(slot); });
    return text;
}

}  // namespace Script
