#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/types/Type.h"

namespace Engine {

/// How a `T` crosses to and from scripts: `Fits` and `Read` for a parameter, `Push` for a result.
///
/// | Parameter                               | nil    | a destroyed object |
/// |-----------------------------------------|--------|--------------------|
/// | `T&`, `T`, `std::string`, `std::vector` | raises | raises             |
/// | `T*`, `Ref<T>`                          | null   | null               |
/// | `std::optional`, `std::shared_ptr`      | null   |                    |
///
/// This primary template is for described classes; Containers.h has lists, maps and callbacks.
template <class T>
struct Marshal;

template <class T>
using MarshalOf = Marshal<std::decay_t<T>>;

template <class T>
void Push(Stack& stack, const T& value) {
    MarshalOf<const T>::Push(stack, value);
}

template <class T>
concept EngineObject = std::is_base_of_v<Object, T>;

template <class T>
struct Rest;
template <class... Args>
class Event;

namespace Detail {

/// Whether a `T` points at an engine object, at any depth, without counting among its holders. `passed` is for a
/// parameter or a result, whose own plain pointer is good until the frame's end; what a list, a map or any other
/// holder in it holds is kept, though, and a reference reaches what is stored.
template <bool passed, class T>
struct PlainPointerIn;

template <bool passed, class T>
inline constexpr bool plainPointerIn =
    PlainPointerIn<passed && !std::is_lvalue_reference_v<T>, std::remove_cvref_t<T>>::value;

template <class... Ts>
std::tuple<Ts...> TupleBaseOf(const std::tuple<Ts...>&);

/// A member type that a list, a map, an optional, a pair or a shared pointer names for what it keeps.
template <class Class, class Member>
inline constexpr bool keptAs = !std::is_same_v<std::remove_cvref_t<Member>, Class> && plainPointerIn<false, Member>;

/// What a class keeps as its container bases say, so that a class derived from a list of plain pointers (or from a
/// map, an optional, a pair or a tuple of them) keeps them too.
template <class T>
consteval bool KeptByBases() {
    bool kept = false;
    if constexpr (requires { typename T::value_type; }) kept = kept || keptAs<T, typename T::value_type>;
    if constexpr (requires { typename T::key_type; }) kept = kept || keptAs<T, typename T::key_type>;
    if constexpr (requires { typename T::mapped_type; }) kept = kept || keptAs<T, typename T::mapped_type>;
    if constexpr (requires { typename T::element_type; }) kept = kept || keptAs<T, typename T::element_type>;
    if constexpr (requires { typename T::first_type; }) kept = kept || keptAs<T, typename T::first_type>;
    if constexpr (requires { typename T::second_type; }) kept = kept || keptAs<T, typename T::second_type>;
    if constexpr (requires { TupleBaseOf(std::declval<const T&>()); })
        kept = kept || keptAs<T, decltype(TupleBaseOf(std::declval<const T&>()))>;
    return kept;
}

/// What is not a class: a number, an enumeration, or a plain pointer that is handed over.
template <bool passed, class T>
struct PlainPointerIn : std::false_type {};

/// A class of no template, which keeps what its container bases keep.
template <bool passed, class T>
    requires std::is_class_v<T>
struct PlainPointerIn<passed, T> : std::bool_constant<KeptByBases<T>()> {};

template <class T>
struct PlainPointerIn<false, T*> : std::bool_constant<EngineObject<std::remove_cv_t<T>>> {};

template <bool passed, class T>
struct PlainPointerIn<passed, Ref<T>> : std::false_type {};

/// Any other template: lists, maps, ordered maps, pairs, shared pointers, callbacks, and kinds yet to come.
template <bool passed, template <class...> class Template, class... Ts>
struct PlainPointerIn<passed, Template<Ts...>>
    : std::bool_constant<(plainPointerIn<false, Ts> || ...) || KeptByBases<Template<Ts...>>()> {};

template <bool passed, class T, std::size_t size>
struct PlainPointerIn<passed, std::array<T, size>> : std::bool_constant<plainPointerIn<false, T>> {};

template <bool passed, class T, std::size_t size>
struct PlainPointerIn<passed, T[size]> : std::bool_constant<plainPointerIn<false, T>> {};

// These cross element by element.
template <bool passed, class T>
struct PlainPointerIn<passed, std::optional<T>> : std::bool_constant<plainPointerIn<passed, T>> {};

template <bool passed, class T>
struct PlainPointerIn<passed, Rest<T>> : std::bool_constant<plainPointerIn<passed, T>> {};

template <bool passed, class... Ts>
struct PlainPointerIn<passed, std::tuple<Ts...>> : std::bool_constant<(plainPointerIn<passed, Ts> || ...)> {};

// A callback's or an event's parameters and result are handed over at each call.
template <bool passed, class R, class... Args>
struct PlainPointerIn<passed, R(Args...)>
    : std::bool_constant<(plainPointerIn<true, R> || ... || plainPointerIn<true, Args>)> {};

template <bool passed, class... Args>
struct PlainPointerIn<passed, Event<Args...>> : std::bool_constant<(plainPointerIn<true, Args> || ...)> {};

}  // namespace Detail

/// Whether a stored value of `T` would point at engine objects without counting among their holders: a plain
/// pointer, alone or in whatever holds it, or a callback or event that hands a script a list or map of them.
template <class T>
inline constexpr bool keepsPlainPointer = Detail::plainPointerIn<false, T>;

/// Whether a `T` handed to or from a script as a parameter or result would leave plain pointers kept: a list or
/// map of them, say, which the script keeps as it is. A plain pointer alone is fine.
template <class T>
inline constexpr bool passesPlainPointer = Detail::plainPointerIn<true, T>;

/// The description of a class, made on demand for the containers.
template <class T>
const Type& DescriptionOf() {
    if constexpr (requires { Marshal<T>::Description(); })
        return Marshal<T>::Description();
    else
        return TypeOf<T>();
}

Fit FitOfNative(Stack& stack, int slot, const Type& type);

/// An object as its dynamic type, when that is described, with the address that goes with the type.
template <class T>
std::pair<const Type*, void*> MostDerived(const T& object) {
    if constexpr (std::is_polymorphic_v<T>) {
        const Type* type = nullptr;
        if constexpr (EngineObject<T>)
            type = static_cast<const Object&>(object).GetType();
        else
            type = Type::Find(typeid(object));
        if (type) return {type, const_cast<void*>(dynamic_cast<const void*>(&object))};
    }
    return {&DescriptionOf<T>(), const_cast<T*>(&object)};
}

template <class T>
void PushShared(Stack& stack, const std::shared_ptr<T>& object) {
    if (!object) return stack.PushNil();
    const auto [type, address] = MostDerived(*object);
    stack.PushShared(*type, std::shared_ptr<void>(object, address));
}

template <class T>
struct Marshal {
    static_assert(std::is_class_v<T>, "This type cannot cross to scripts.");

    static Fit Fits(Stack& stack, int slot) { return FitOfNative(stack, slot, TypeOf<T>()); }
    static T& Read(Stack& stack, int slot) { return *static_cast<T*>(stack.NativeAt(slot, TypeOf<T>())); }

    static void Push(Stack& stack, const T& value) {
        if constexpr (EngineObject<T>) {
            if (!value.GetHandle().IsAlive()) return stack.PushNil();
            const auto [type, address] = MostDerived(value);
            stack.PushBorrowed(*type, address, value.GetHandle());
        } else if constexpr (std::is_base_of_v<ProcessWide, T>) {
            const auto [type, address] = MostDerived(value);
            stack.PushBorrowed(*type, address, {});
        } else if constexpr (requires { value.shared_from_this(); }) {
            PushShared(stack, std::shared_ptr<const T>(value.shared_from_this(), &value));
        } else if constexpr (std::is_trivially_copyable_v<T>) {
            static_assert(alignof(T) <= alignof(void*));
            stack.PushCopy(TypeOf<T>(), &value, sizeof value);
        } else {
            stack.PushShared(TypeOf<T>(), std::make_shared<T>(value));
        }
    }
};

template <class T>
Fit FitOrNil(Stack& stack, int slot) {
    return stack.KindAt(slot) == ValueKind::Nil ? Fit::Converted : Marshal<T>::Fits(stack, slot);
}

template <class T>
struct Marshal<T*> {
    using Class = std::remove_const_t<T>;

    static Fit Fits(Stack& stack, int slot) { return FitOrNil<Class>(stack, slot); }
    static T* Read(Stack& stack, int slot) { return static_cast<T*>(stack.OptionalNativeAt(slot, TypeOf<Class>())); }

    static void Push(Stack& stack, const T* object) {
        static_assert(
            EngineObject<Class> || std::is_base_of_v<ProcessWide, Class> || requires { object->shared_from_this(); },
            "A script could outlive this object: hand it over as a std::shared_ptr.");
        object ? Marshal<Class>::Push(stack, *object) : stack.PushNil();
    }
};

template <class T>
struct Marshal<Ref<T>> : Marshal<T*> {};

template <class T>
struct Marshal<std::shared_ptr<T>> {
    using Class = std::remove_const_t<T>;

    static Fit Fits(Stack& stack, int slot) { return FitOrNil<Class>(stack, slot); }
    static void Push(Stack& stack, const std::shared_ptr<T>& object) { PushShared(stack, object); }

    static std::shared_ptr<T> Read(Stack& stack, int slot) {
        if (stack.KindAt(slot) == ValueKind::Nil) return nullptr;
        if (const std::shared_ptr<void> owner = stack.OwnerAt(slot))
            return {owner, static_cast<T*>(stack.NativeAt(slot, DescriptionOf<Class>()))};
        // Nothing to share: a table given for a list, or a value.
        if constexpr (std::is_copy_constructible_v<Class> && !std::is_polymorphic_v<Class>)
            return std::make_shared<Class>(Marshal<Class>::Read(stack, slot));
        else
            stack.Mismatch(slot, DescriptionOf<Class>().name);
    }
};

template <class T>
struct Marshal<std::optional<T>> {
    static Fit Fits(Stack& stack, int slot) { return FitOrNil<T>(stack, slot); }

    static std::optional<T> Read(Stack& stack, int slot) {
        if (stack.KindAt(slot) == ValueKind::Nil) return std::nullopt;
        return Marshal<T>::Read(stack, slot);
    }

    static void Push(Stack& stack, const std::optional<T>& value) {
        value ? Marshal<T>::Push(stack, *value) : stack.PushNil();
    }
};

template <>
struct Marshal<std::nullptr_t> {
    static void Push(Stack& stack, std::nullptr_t) { stack.PushNil(); }
};

template <>
struct Marshal<bool> {
    static Fit Fits(Stack& stack, int slot) {
        return stack.KindAt(slot) == ValueKind::Boolean ? Fit::Exact : Fit::Loose;
    }
    static bool Read(Stack& stack, int slot) { return stack.TruthAt(slot); }
    static void Push(Stack& stack, bool value) { stack.PushBoolean(value); }
};

Fit FitOfInteger(Stack& stack, int slot);
Fit FitOfReal(Stack& stack, int slot);

/// A fraction is cut towards zero; NaN and what does not fit raise.
template <std::integral T>
struct Marshal<T> {
    static constexpr FitTest Fits = &FitOfInteger;

    static T Read(Stack& stack, int slot) {
        constexpr auto low = static_cast<double>(std::numeric_limits<T>::min());
        constexpr auto beyond = static_cast<double>(std::numeric_limits<T>::max()) + 1;
        const double number = stack.NumberAt(slot);
        if (!(number >= low && number < beyond)) stack.Mismatch(slot, "an integer in range");
        return static_cast<T>(number);
    }

    static void Push(Stack& stack, T value) { stack.PushNumber(static_cast<double>(value)); }
};

template <std::floating_point T>
struct Marshal<T> {
    static constexpr FitTest Fits = &FitOfReal;
    static T Read(Stack& stack, int slot) { return static_cast<T>(stack.NumberAt(slot)); }
    static void Push(Stack& stack, T value) { stack.PushNumber(value); }
};

Fit FitOfEnum(Stack& stack, int slot, const Type& type);

template <class T>
    requires std::is_enum_v<T>
struct Marshal<T> {
    static Fit Fits(Stack& stack, int slot) { return FitOfEnum(stack, slot, TypeOf<T>()); }

    static T Read(Stack& stack, int slot) {
        if (stack.KindAt(slot) == ValueKind::Number) return T{Marshal<std::underlying_type_t<T>>::Read(stack, slot)};
        return static_cast<T>(*static_cast<const std::int64_t*>(stack.NativeAt(slot, TypeOf<T>())));
    }

    static void Push(Stack& stack, T value) { stack.PushEnum(TypeOf<T>(), static_cast<std::int64_t>(value)); }
};

Fit FitOfText(Stack& stack, int slot);

template <>
struct Marshal<std::string_view> {
    static constexpr FitTest Fits = &FitOfText;
    static std::string_view Read(Stack& stack, int slot) { return stack.TextAt(slot); }
    static void Push(Stack& stack, std::string_view text) { stack.PushText(text); }
};

template <>
struct Marshal<std::string> : Marshal<std::string_view> {
    static std::string Read(Stack& stack, int slot);
};

template <>
struct Marshal<const char*> {
    static void Push(Stack& stack, const char* text) { text ? stack.PushText(text) : stack.PushNil(); }
};

/// A script names a type by its table (`Engine.Texture`) or by its name.
template <>
struct Marshal<Type> {
    static Fit Fits(Stack& stack, int slot);
    static const Type& Read(Stack& stack, int slot) { return stack.TypeAt(slot); }
    static void Push(Stack& stack, const Type& type) { stack.PushType(type); }
};

template <>
struct Marshal<const Type*> {
    static Fit Fits(Stack& stack, int slot) { return FitOrNil<Type>(stack, slot); }
    static const Type* Read(Stack& stack, int slot);
    static void Push(Stack& stack, const Type* type) { type ? stack.PushType(*type) : stack.PushNil(); }
};

/// As the last parameter, takes all remaining arguments. As a result or an argument, it is that many values.
template <class T>
struct Rest {
    std::vector<T> values;
};

template <class T>
struct Marshal<Rest<T>> {
    static Fit Fits(Stack& stack, int slot) { return Marshal<T>::Fits(stack, slot); }

    static Rest<T> Read(Stack& stack, int slot) {
        Rest<T> rest;
        for (const int last = stack.Count(); slot <= last; ++slot) rest.values.push_back(Marshal<T>::Read(stack, slot));
        return rest;
    }

    static void Push(Stack& stack, const Rest<T>& rest) {
        for (const T& value : rest.values) {
            stack.Reserve();
            Marshal<T>::Push(stack, value);
        }
    }
};

/// A tuple result is several results.
template <class... Ts>
struct Marshal<std::tuple<Ts...>> {
    static void Push(Stack& stack, const std::tuple<Ts...>& values) {
        std::apply([&](const auto&... value) { (Engine::Push(stack, value), ...); }, values);
    }
};

/// Calls a script's function. A missing result reads as nil.
template <class Result = void, class... Args>
Result CallHeld(const HeldValue& function, const Args&... args) {
    const auto arguments = [&]([[maybe_unused]] Stack& stack) { (Push(stack, args), ...); };
    if constexpr (std::is_void_v<Result>) {
        function.Call(arguments, [](Stack&, int, int) {});
    } else {
        std::optional<Result> result;
        function.Call(arguments, [&](Stack& stack, int first, int count) {
            if (count == 0) stack.PushNil();
            result.emplace(Marshal<Result>::Read(stack, first));
        });
        return std::move(*result);
    }
}

}  // namespace Engine
