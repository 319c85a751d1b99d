/*
 * Moves values between scripts and native code, sorting them into three forms: engine objects,
 * natives with a shared owner, and plain script values.
 */
#include "content/dynamic/AnyValue.h"

using namespace Engine;

AnyValue AnyValue::Read(Stack& stack, int slot) {
    const Type* type = stack.NativeTypeAt(slot);
    // Engine objects are held by `Ref`, so they come before the owner test.
    if (type && type->IsA(TypeOf<Object>())) return Marshal<Object*>::Read(stack, slot);

    AnyValue value;
    if (const std::shared_ptr<void> owner = type ? stack.OwnerAt(slot) : nullptr)
        value.content = Shared{type, {owner, stack.NativeAt(slot, *type)}};
    else if (stack.KindAt(slot) != ValueKind::Nil)
        value.content = Script::Value::Read(stack, slot);
    return value;
}

void AnyValue::Push(Stack& stack) const {
    if (const auto* shared = std::get_if<Shared>(&content)) return stack.PushShared(*shared->type, shared->object);
    if (const auto* value = std::get_if<Script::Value>(&content)) return value->Push(stack);
    // An empty value is an empty `Ref`, so it is pushed as a null object.
    Engine::Push(stack, As<Object>());
}

// Only the object form can be false: a script's `false` or an empty string counts as something.
AnyValue::operator bool() const { return !std::holds_alternative<Ref<Object>>(content) || As<Object>(); }

const std::string* AnyValue::Bytes() const {
    const auto* value = std::get_if<Script::Value>(&content);
    return value ? value->Text() : nullptr;
}

std::string AnyValue::ToString() const {
    if (const auto* shared = std::get_if<Shared>(&content)) return shared->type->name;
    if (const auto* value = std::get_if<Script::Value>(&content)) return value->ToString();
    const Object* object = As<Object>();
    return object ? fmt::format("{} ({})", object->GetName(), object->GetType() ? object->GetType()->name : "") : "";
}
