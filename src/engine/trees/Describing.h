#pragma once

#include "engine/trees/Variables.h"
#include "engine/types/Describer.h"

// How variables appear in content and to scripts. For the `types.cpp` of a folder that has tasks.
namespace Engine {

/// What the nodes of a tree asset see while its tasks are made. They cannot refer to assets.
struct VariableScope final : Resolver {
    VariableScope(const Variables& own, const Variables& global) : own(own), global(global) {}

    /// The variable that `{"variable": name}` or `{"global": name}` names. It must have the type of `example`.
    static std::shared_ptr<Variable> Bound(const ContentNode& node, const Variable::Value& example);

    Object* Resolve(std::string_view, const Type&) override { return nullptr; }

    const Variables& own;
    const Variables& global;
};

template <>
struct Authoring<Variable::Value> : AuthoredValue<Variable::Value> {
    static void Load(const ContentNode& node, Variable::Value& value);
};

template <>
struct Authoring<Variables> {
    static void Load(const ContentNode& node, Variables& variables);
    static void Copy(const Variables& from, Variables& to, const CopyMap&);
};

template <class T>
struct Authoring<Shared<T>> {
    static void Load(const ContentNode& node, Shared<T>& field) {
        if (node.IsObject())
            field.Bind(VariableScope::Bound(node, T{}));
        else
            field = node.As<T>();
    }

    static void Copy(const Shared<T>& from, Shared<T>& to, const CopyMap&) { to = from.Get(); }
};

template <>
struct Marshal<Variable::Value> {
    static void Push(Stack& stack, const Variable::Value& value) {
        std::visit([&](const auto& held) { Engine::Push(stack, held); }, value);
    }
};

/// Reads as its variable. It takes a variable to bind to, or a value of its own.
template <class T>
struct Marshal<Shared<T>> {
    static void Push(Stack& stack, const Shared<T>& field) { PushShared(stack, field.GetVariable()); }

    static Shared<T> Read(Stack& stack, int slot) {
        if (stack.NativeTypeAt(slot) != &TypeOf<Variable>()) return Marshal<T>::Read(stack, slot);
        Shared<T> field;
        field.Bind(Marshal<std::shared_ptr<Variable>>::Read(stack, slot));
        return field;
    }
};

}  // namespace Engine
