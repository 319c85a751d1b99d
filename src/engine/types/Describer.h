#pragma once

#include <initializer_list>

#include "engine/types/Authoring.h"
#include "engine/types/Containers.h"

namespace Engine {

class Component;

/// Who may reach a field.
template <unsigned bits>
struct Access {
    static constexpr bool reads = (bits & 1) != 0, writes = (bits & 2) != 0, loads = (bits & 4) != 0;
    static constexpr bool links = (bits & 8) != 0;  ///< See `StructuralLink`.

    template <unsigned other>
    constexpr Access<bits | other> operator|(Access<other>) const {
        return {};
    }
};

inline constexpr Access<1> ReadOnly;  ///< Scripts read it.
inline constexpr Access<3> Scripted;  ///< Scripts read and write it.
inline constexpr Access<4> Authored;  ///< Content sets it, and a copy of the object has it too.
/// Marks a property whose setter takes a plain pointer to an engine object alone, for a structural link that the
/// engine itself ends when either object goes (a transform's parent). Any other setter that keeps an engine object
/// takes a `Ref`; the mark does nothing for fields, and a marked setter that takes no plain pointer is refused.
inline constexpr Access<8> StructuralLink;

namespace Detail {

/// The value that a setter is given: its last parameter. Void for a generic lambda, whose value is the property's.
template <class Setter>
struct SetterValue {
    using Type = void;
};

template <class R, class... Args>
struct SetterValue<R (*)(Args...)> {
    using Type = std::tuple_element_t<sizeof...(Args) - 1, std::tuple<Args...>>;
};

template <class R, class... Args>
struct SetterValue<R (*)(Args...) noexcept> : SetterValue<R (*)(Args...)> {};

template <class R, class Class, class Arg>
struct SetterValue<R (Class::*)(Arg)> : SetterValue<R (*)(Arg)> {};

template <class R, class Class, class Arg>
struct SetterValue<R (Class::*)(Arg) noexcept> : SetterValue<R (*)(Arg)> {};

template <class R, class Class, class Arg>
struct SetterValue<R (Class::*)(Arg) const> : SetterValue<R (*)(Arg)> {};

template <class R, class Class, class Arg>
struct SetterValue<R (Class::*)(Arg) const noexcept> : SetterValue<R (*)(Arg)> {};

template <auto setter>
auto ValueOfSetter() {
    if constexpr (requires { +setter; })
        return std::type_identity<typename SetterValue<decltype(+setter)>::Type>{};
    else
        return std::type_identity<typename SetterValue<decltype(setter)>::Type>{};
}

/// Whether a setter would take a plain pointer to an engine object to keep, alone or in whatever holds it: its own
/// parameter says, or else the property's `Value`. `linked` lets it take one alone.
template <auto setter, class Value, bool linked>
constexpr bool setterKeepsPlainPointer = [] {
    using Given = typename decltype(ValueOfSetter<setter>())::type;
    using Taken = std::conditional_t<std::is_void_v<Given>, Value, Given>;
    return keepsPlainPointer<Taken> && !(linked && std::is_pointer_v<std::remove_cvref_t<Taken>>);
}();

}  // namespace Detail

/// Picks one of several functions of a name: `Method<Pick<void(int)>(&Door::Open)>("Open")`.
template <class Signature, class Class>
constexpr auto Pick(Signature Class::* member) {
    return member;
}

template <class Signature>
constexpr auto Pick(Signature* function) {
    return function;
}

/// Describes the members of `T`. Wherever it takes a function, that may be a member function, a free function or a
/// lambda without captures; for an instance member, the last two take the object as their first parameter.
template <class T>
class Describer {
public:
    explicit Describer(Type& type = TypeOf<T>()) : type(type) {}

    /// Describing a name again adds an overload. `defaults` are the values of the last parameters.
    template <auto function, class... Defaults>
    Describer& Method(std::string_view name, Defaults... defaults) {
        type.AddMethod(name, false, WithDefaults(Detail::MakeOverload<T, function>(), defaults...));
        return *this;
    }

    template <auto function, class... Defaults>
    Describer& Static(std::string_view name, Defaults... defaults) {
        type.AddMethod(name, true, WithDefaults(Detail::MakeOverload<T, function>(), defaults...));
        return *this;
    }

    /// "New", from a constructor with these parameters.
    template <class... Args, class... Defaults>
    Describer& Constructor(Defaults... defaults) {
        return Static<&Construct<Args...>>("New", defaults...);
    }

    template <auto function>
    Describer& Operator(Engine::Operator which) {
        type.AddOperator(which, Detail::MakeOverload<T, function>());
        return *this;
    }

    /// A data member, static or not. Lists, maps and events are live views; other values are read as copies.
    template <auto member, class Who = Access<3>>
    Describer& Field(std::string_view name, Who = {}) {
        using Value = std::remove_reference_t<decltype(Reach<member>(nullptr))>;
        static_assert(!keepsPlainPointer<Value>, "A plain pointer does not hold its engine object: keep it in a Ref.");
        Engine::Field field{.isStatic = !std::is_member_pointer_v<decltype(member)>, .type = &typeid(Value)};
        if constexpr (Who::reads) field.get = &GetField<member>;
        if constexpr (Who::writes && !std::is_const_v<Value>) field.set = &SetField<member, Value>;
        if constexpr (Who::loads) {
            field.load = [](void* self, const ContentNode& node) { Authoring<Value>::Load(node, Reach<member>(self)); };
            field.copy = [](const void* from, void* to, const CopyMap& copies) {
                Authoring<Value>::Copy(Reach<member>(const_cast<void*>(from)), Reach<member>(to), copies);
            };
        }
        type.AddField(name, std::move(field));
        return *this;
    }

    /// Read-only without a setter. A getter that answers a mutable reference to a list, map or event inside the
    /// object gives a live view.
    template <auto getter, auto setter = nullptr, class Who = Access<3>>
    Describer& Property(std::string_view name, Who = {}) {
        using Result = std::invoke_result_t<decltype(getter), T&>;
        using Value = std::decay_t<Result>;
        // The setter is given a `Value` too.
        static_assert(!passesPlainPointer<Result>,
                      "A plain pointer does not hold its engine object: keep it in a Ref.");
        constexpr bool stores = !std::is_null_pointer_v<decltype(setter)> && (Who::writes || Who::loads);
        if constexpr (stores)
            static_assert(!Detail::setterKeepsPlainPointer<setter, Value, Who::links>,
                          "A setter's plain pointer does not hold its engine object: take a Ref, or mark the "
                          "property a StructuralLink if the engine ends the link itself.");
        static_assert(!Who::links || (stores && Detail::setterKeepsPlainPointer<setter, Value, false>),
                      "A StructuralLink marks a setter whose plain pointer does not hold its engine object, and "
                      "this one takes none.");
        Engine::Field field{.type = &typeid(Value)};
        if constexpr (Who::reads) field.get = &GetProperty<getter>;
        if constexpr (Who::writes && !std::is_null_pointer_v<decltype(setter)>) field.set = &SetProperty<setter, Value>;
        if constexpr (Who::loads) {
            field.load = [](void* self, const ContentNode& node) {
                std::invoke(setter, *static_cast<T*>(self), node.As<Value>());
            };
            field.copy = [](const void* from, void* to, const CopyMap& copies) {
                Value value{};
                Authoring<Value>::Copy(std::invoke(getter, *static_cast<T*>(const_cast<void*>(from))), value, copies);
                std::invoke(setter, *static_cast<T*>(to), std::move(value));
            };
        }
        type.AddField(name, std::move(field));
        return *this;
    }

    template <auto getter, auto setter = nullptr>
    Describer& StaticProperty(std::string_view name) {
        static_assert(!passesPlainPointer<decltype(getter())>,
                      "A plain pointer does not hold its engine object: keep it in a Ref.");
        if constexpr (!std::is_null_pointer_v<decltype(setter)>)
            static_assert(!Detail::setterKeepsPlainPointer<setter, std::decay_t<decltype(getter())>, false>,
                          "A setter's plain pointer does not hold its engine object: take a Ref.");
        Engine::Field field{.isStatic = true, .type = &typeid(decltype(getter()))};
        field.get = [](Stack& stack) { return PushMember(stack, getter(), 0); };
        if constexpr (!std::is_null_pointer_v<decltype(setter)>) {
            field.set = [](Stack& stack) {
                setter(MarshalOf<decltype(getter())>::Read(stack, valueSlot));
                return 0;
            };
        }
        type.AddField(name, std::move(field));
        return *this;
    }

    /// Keeps the type's name out of the scripts' globals.
    Describer& Unlisted() {
        type.listed = false;
        return *this;
    }

private:
    static constexpr int valueSlot = 3;

    template <class... Defaults>
    static Overload WithDefaults(Overload overload, Defaults... defaults) {
        (overload.defaults.push_back([defaults](Stack& stack) { Push(stack, defaults); }), ...);
        return overload;
    }

    template <class... Args>
    static decltype(auto) Construct(Args... args) {
        if constexpr (EngineObject<T>)
            return Create<T>(std::forward<Args>(args)...);
        else if constexpr (std::is_trivially_copyable_v<T>)
            return T{std::forward<Args>(args)...};
        else
            return std::make_shared<T>(std::forward<Args>(args)...);
    }

    template <auto member>
    static auto& Reach([[maybe_unused]] void* self) {
        if constexpr (std::is_member_pointer_v<decltype(member)>)
            return static_cast<T*>(self)->*member;
        else
            return *member;
    }

    template <auto member>
    static auto& ReachFrom(Stack& stack) {
        return Reach<member>(std::is_member_pointer_v<decltype(member)> ? stack.NativeAt(1, TypeOf<T>()) : nullptr);
    }

    /// `ownerSlot` is 0 for a static member.
    template <class Value>
    static int PushMember(Stack& stack, Value&& value, int ownerSlot) {
        using Plain = std::remove_cvref_t<Value>;
        if constexpr (std::is_same_v<Value, Plain&> && requires { Marshal<Plain>::Description(); }) {
            const Type& view = Marshal<Plain>::Description();
            ownerSlot ? stack.PushPart(view, &value, ownerSlot) : stack.PushBorrowed(view, &value, {});
        } else {
            Push(stack, value);
        }
        return 1;
    }

    template <auto member>
    static int GetField(Stack& stack) {
        return PushMember(stack, ReachFrom<member>(stack), std::is_member_pointer_v<decltype(member)> ? 1 : 0);
    }

    template <auto member, class Value>
    static int SetField(Stack& stack) {
        auto& field = ReachFrom<member>(stack);
        field = Marshal<Value>::Read(stack, valueSlot);
        return 0;
    }

    static T& Self(Stack& stack) { return *static_cast<T*>(stack.NativeAt(1, TypeOf<T>())); }

    template <auto getter>
    static int GetProperty(Stack& stack) {
        if constexpr (std::is_member_function_pointer_v<decltype(getter)>)
            return PushMember(stack, (Self(stack).*getter)(), 1);
        else
            return PushMember(stack, getter(Self(stack)), 1);
    }

    template <auto setter, class Value>
    static int SetProperty(Stack& stack) {
        if constexpr (std::is_member_function_pointer_v<decltype(setter)>)
            (Self(stack).*setter)(Marshal<Value>::Read(stack, valueSlot));
        else
            setter(Self(stack), Marshal<Value>::Read(stack, valueSlot));
        return 0;
    }

    Type& type;
};

/// Where a `types.cpp` describes its types, each once, under its full dotted name. See docs/architecture.md.
class Types {
public:
    /// Any class. One that can be made without arguments can also be made by its name. A class of static members,
    /// or a namespace, is described on an empty struct.
    template <class T, class Base = void>
    Describer<T> Class(std::string_view name) {
        Type& type = TypeOf<T>();
        type.Register(name);
        if constexpr (!std::is_void_v<Base>) {
            type.base = &TypeOf<Base>();
            type.toBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
        }
        if constexpr (EngineObject<T>) {
            if constexpr (requires { new T; }) type.createObject = []() -> Object& { return Create<T>(); };
        } else if constexpr (std::is_default_constructible_v<T> && !std::is_base_of_v<ProcessWide, T>) {
            type.createShared = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        }
        return Describer<T>(type);
    }

    template <class T, class Base = Engine::Component>
    Describer<T> Component(std::string_view name) {
        return Class<T, Base>(name);
    }

    /// A class that scripts compare by `==` and print by `ToString`, where it has them.
    template <class T>
    Describer<T> Value(std::string_view name) {
        Type& type = TypeOf<T>();
        if constexpr (std::equality_comparable<T>)
            type.equals = [](const void* a, const void* b) {
                return *static_cast<const T*>(a) == *static_cast<const T*>(b);
            };
        if constexpr (requires(const T& value) { ToString(value); })
            type.toString = [](const void* value) { return ToString(*static_cast<const T*>(value)); };
        return Class<T>(name);
    }

    template <class E>
    void Enum(std::string_view name, std::initializer_list<std::pair<const char*, E>> members) {
        Type& type = TypeOf<E>();
        type.Register(name);
        type.isEnum = true;
        for (const auto& [member, value] : members)
            type.enumerators.push_back({member, static_cast<std::int64_t>(value)});
        type.AddMethod("IntToEnum", true, Detail::MakeOverload<E, &SameEnum<E>>());
        type.AddMethod("ToInt", false, Detail::MakeOverload<E, &EnumNumber<E>>());
    }

    /// More members for a type that is described elsewhere: a higher module's, or a large facade's next family.
    template <class T>
    Describer<T> Extend() {
        return Describer<T>();
    }

private:
    template <class E>
    static E SameEnum(E value) {
        return value;
    }

    template <class E>
    static std::int64_t EnumNumber(E value) {
        return static_cast<std::int64_t>(value);
    }
};

}  // namespace Engine
