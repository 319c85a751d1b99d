#pragma once

#include <variant>

#include "script/Value.h"

/// Whatever a load carries: an engine object, a shared native object, bytes, any value of a script's, or nothing.
class AnyValue {
public:
    AnyValue() = default;
    AnyValue(std::nullptr_t) {}
    AnyValue(Engine::Object* object) : content(Engine::Ref(object)) {}
    explicit AnyValue(std::string bytes) : content(Script::Value(std::move(bytes))) {}

    template <class T>
    AnyValue(const Engine::Ref<T>& object) : AnyValue(object.Get()) {}

    /// `T` must be described.
    template <class T>
    AnyValue(const std::shared_ptr<T>& object) {
        if (!object) return;
        const auto [type, address] = Engine::MostDerived(*object);
        content = Shared{type, {object, address}};
    }

    static AnyValue Read(Engine::Stack& stack, int slot);
    void Push(Engine::Stack& stack) const;

    /// False for nothing, and for a destroyed object.
    explicit operator bool() const;

    /// Null when it holds no live `T`.
    template <class T>
    T* As() const {
        if constexpr (Engine::EngineObject<T>) {
            const auto* object = std::get_if<Engine::Ref<Engine::Object>>(&content);
            return object ? dynamic_cast<T*>(object->Get()) : nullptr;
        } else {
            const auto* shared = std::get_if<Shared>(&content);
            return shared ? static_cast<T*>(shared->type->Cast(shared->object.get(), Engine::TypeOf<T>())) : nullptr;
        }
    }

    /// Null when it holds something else.
    const std::string* Bytes() const;

    /// For log lines.
    std::string ToString() const;

private:
    struct Shared {
        const Engine::Type* type;
        std::shared_ptr<void> object;
    };

    std::variant<Engine::Ref<Engine::Object>, Shared, Script::Value> content;
};

template <>
struct Engine::Marshal<AnyValue> {
    static Fit Fits(Stack&, int) { return Fit::Loose; }
    static AnyValue Read(Stack& stack, int slot) { return AnyValue::Read(stack, slot); }
    static void Push(Stack& stack, const AnyValue& value) { value.Push(stack); }
};
