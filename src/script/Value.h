#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/types/Containers.h"

namespace Script {

/// A Lua table or function that a script handed over. Each hand-over is its own reference: `Release` makes every
/// copy of it absent, and no other. It keeps its Lua state alive. Main thread only, but for destroying it.
class Reference {
public:
    Reference() = default;
    Reference(std::nullptr_t) {}
    explicit Reference(std::shared_ptr<Engine::HeldValue> held) : held(std::move(held)) {}

    /// False for nil and once released.
    explicit operator bool() const { return held && held->IsAlive(); }

    void Release() const {
        if (held) held->Release();
    }

    /// By Lua identity. All absent references are equal.
    bool operator==(const Reference& other) const { return Identity() == other.Identity(); }
    const void* Identity() const { return *this ? held->Identity() : nullptr; }

    void Push(Engine::Stack& stack) const { held ? held->Push(stack) : stack.PushNil(); }

protected:
    /// Raises when absent.
    std::shared_ptr<Engine::HeldValue> Held() const;

private:
    std::shared_ptr<Engine::HeldValue> held;
};

class Value;
using Values = std::vector<Value>;

class Function : public Reference {
public:
    using Reference::Reference;

    /// Takes whatever can cross to Lua. A Lua error is raised as an error, and so is calling an absent function.
    template <class Result = void, class... Args>
    Result Call(const Args&... args) const {
        return Engine::CallHeld<Result>(*Held(), args...);
    }

    template <class... Args>
    void operator()(const Args&... args) const {
        Call(args...);
    }

    /// Answers every result.
    Values CallForAll(Engine::ArgumentWriter arguments = [](Engine::Stack&) {}) const;
};

/// Its fields are read and written without metamethods.
class Table : public Reference {
public:
    using Reference::Reference;

    template <class T, class Key>
    T Get(const Key& key) const {
        std::optional<T> value;
        Held()->Use([&](Engine::Stack& stack, int slot) {
            Engine::Push(stack, key);
            stack.Get(slot);
            value.emplace(Engine::Marshal<T>::Read(stack, stack.Count()));
        });
        return std::move(*value);
    }

    template <class Key, class T>
    void Set(const Key& key, const T& value) const {
        Held()->Use([&](Engine::Stack& stack, int slot) {
            Engine::Push(stack, key);
            Engine::Push(stack, value);
            stack.Set(slot);
        });
    }

    int Length() const;
};

/// Any Lua value.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(std::same_as<bool> auto value) : content(value) {}
    Value(double value) : content(value) {}
    Value(std::string value) : content(std::move(value)) {}

    static Value Read(Engine::Stack& stack, int slot);
    static Values ReadAll(Engine::Stack& stack, int first, int count);
    void Push(Engine::Stack& stack) const;

    Engine::ValueKind Kind() const;
    bool IsNil() const { return Kind() == Engine::ValueKind::Nil; }

    /// Lua's truth: all but nil and false.
    bool IsTrue() const;

    /// Null when it is something else.
    const double* Number() const { return std::get_if<double>(&content); }
    const std::string* Text() const { return std::get_if<std::string>(&content); }

    /// A table, function or native value, converted as a parameter would be.
    template <class T>
    T As() const {
        std::optional<T> value;
        Engine::Require(std::get_if<Kept>(&content), "the table, function or object")
            .held->Use([&](Engine::Stack& stack, int slot) { value.emplace(Engine::Marshal<T>::Read(stack, slot)); });
        return std::move(*value);
    }

    /// What Lua's `tostring` gives.
    std::string ToString() const;

    /// As Lua's `rawequal`.
    bool operator==(const Value&) const = default;

private:
    struct Kept {
        Engine::ValueKind kind;
        std::shared_ptr<Engine::HeldValue> held;

        bool operator==(const Kept& other) const { return held->Identity() == other.held->Identity(); }
    };

    std::variant<std::monostate, bool, double, std::string, Kept> content;
};

}  // namespace Script

namespace Engine {

/// A parameter takes nil too, as an absent reference.
template <class Handed, ValueKind kind>
struct MarshalReference {
    static Fit Fits(Stack& stack, int slot) {
        const ValueKind actual = stack.KindAt(slot);
        return actual == kind ? Fit::Exact : actual == ValueKind::Nil ? Fit::Converted : Fit::None;
    }

    static Handed Read(Stack& stack, int slot) {
        if (Fits(stack, slot) == Fit::None) stack.Mismatch(slot, kind == ValueKind::Table ? "a table" : "a function");
        return stack.KindAt(slot) == kind ? Handed(stack.Hold(slot)) : Handed();
    }

    static void Push(Stack& stack, const Handed& reference) { reference.Push(stack); }
};

template <>
struct Marshal<Script::Table> : MarshalReference<Script::Table, ValueKind::Table> {};

template <>
struct Marshal<Script::Function> : MarshalReference<Script::Function, ValueKind::Function> {};

template <>
struct Marshal<Script::Value> {
    static Fit Fits(Stack&, int) { return Fit::Loose; }
    static Script::Value Read(Stack& stack, int slot) { return Script::Value::Read(stack, slot); }
    static void Push(Stack& stack, const Script::Value& value) { value.Push(stack); }
};

}  // namespace Engine
