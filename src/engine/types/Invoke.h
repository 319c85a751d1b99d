/*
 * Builds, at compile time, the Overload through which a script calls a C++ function. MakeOverload
 * deduces a Signature from the function's type, and its Make fills in the entry points and the
 * tables that describe the parameters. A call normally goes through Invoke, which reads arguments
 * from the stack and pushes the result; functions that deal in plain numbers alone also get
 * InvokeNumeric, which works on doubles without a stack.
 */
#pragma once

#include <limits>
#include <type_traits>
#include <utility>

#include "engine/types/Marshal.h"

/// Turns C++ functions into `Invoker`s. Only the describing headers use this.
namespace Engine::Detail {

template <class T>
constexpr bool isRest = false;
template <class T>
constexpr bool isRest<Rest<T>> = true;

// Marks results that may push any number of values, none included, so Invoke has to count them.
template <class T>
constexpr bool isSeveral = isRest<T>;
template <class... Ts>
constexpr bool isSeveral<std::tuple<Ts...>> = true;

/// A plain number, which a script passes and receives as itself.
template <class T>
constexpr bool isNumber = (std::is_integral_v<T> || std::is_floating_point_v<T>) && !std::is_same_v<T, bool> &&
                          !std::is_same_v<T, char> && !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> &&
                          !std::is_same_v<T, char32_t> && !std::is_same_v<T, wchar_t>;

/// Whether `Marshal<T>::Read` would take the number, and so give the same value as a cast.
template <class T>
bool FitsNumber(double number) {
    if constexpr (std::is_integral_v<T>) {
        constexpr auto low = static_cast<double>(std::numeric_limits<T>::min());
        // The bound is exclusive so that fractions below it pass: for an 8-bit unsigned type it is
        // 256, and 255.5 casts to 255. For 64 bits the maximum already rounds up to 2^63 as a
        // double, which the strict comparison keeps out. NaN fails both comparisons.
        constexpr auto beyond = static_cast<double>(std::numeric_limits<T>::max()) + 1;
        return number >= low && number < beyond;
    } else {
        return true;
    }
}

/// The result and parameters of a function, with the object of a member function as the first parameter.
template <class R, class... Args>
struct Signature {
    // The closing null keeps the array from being empty when there are no parameters; the real
    // count is handed over separately in Make.
    static constexpr FitTest fits[] = {MarshalOf<Args>::Fits..., nullptr};
    // The result comes first, so parameter i is at index i + 1.
    static constexpr const std::type_info* types[] = {&typeid(R), &typeid(Args)...};

    template <auto function, std::size_t... i>
    [[gnu::always_inline]] static R Apply([[maybe_unused]] Stack& stack, std::index_sequence<i...>) {
        // Stack slots count from 1. C++ leaves the order of these reads open, so each slot follows
        // from the index and not from a running count.
        if constexpr (std::is_member_function_pointer_v<decltype(function)>)
            return ApplyMember<function>(MarshalOf<Args>::Read(stack, i + 1)...);
        else
            return function(MarshalOf<Args>::Read(stack, i + 1)...);
    }

    // Splits the object, read from slot 1, from the other arguments, because a member function
    // cannot be called with one flat list.
    template <auto function, class Self, class... Values>
    [[gnu::always_inline]] static R ApplyMember(Self& self, Values&&... values) {
        return (self.*function)(static_cast<Values&&>(values)...);
    }

    template <auto function>
    static int Invoke(Stack& stack) {
        constexpr auto slots = std::index_sequence_for<Args...>();
        if constexpr (std::is_void_v<R>) {
            Apply<function>(stack, slots);
            return 0;
        } else if constexpr (isSeveral<std::decay_t<R>>) {
            // The difference in depth is the number of results: going from 3 to 5 returns 2.
            const int before = stack.Count();
            MarshalOf<R>::Push(stack, Apply<function>(stack, slots));
            return stack.Count() - before;
        } else {
            MarshalOf<R>::Push(stack, Apply<function>(stack, slots));
            return 1;
        }
    }

    template <auto function, std::size_t... i>
    static bool InvokeNumeric(const double* arguments, double& result, std::index_sequence<i...>) {
        // Every argument is tested before the call. False therefore means that the function has
        // not run and `result` is untouched, so the caller can still take another route.
        if (!(FitsNumber<Args>(arguments[i]) && ...)) return false;
        if constexpr (std::is_void_v<R>)
            function(static_cast<Args>(arguments[i])...);
        else
            result = static_cast<double>(function(static_cast<Args>(arguments[i])...));
        return true;
    }

    template <auto function>
    static bool InvokeNumeric(const double* arguments, double& result) {
        return InvokeNumeric<function>(arguments, result, std::index_sequence_for<Args...>());
    }

    template <auto function>
    static Overload Make() {
        static_assert(!(passesPlainPointer<R> || ... || passesPlainPointer<Args>),
                      "A script would keep these plain pointers, which do not hold their engine objects: use Refs.");
        Overload overload{&Invoke<function>, fits, sizeof...(Args), (isRest<std::decay_t<Args>> || ...), {}, types};
        // A free `float(int)` qualifies, but `bool(int)` does not, since a script has to see a
        // bool and not a number. No parameters at all also qualifies.
        if constexpr (!std::is_member_function_pointer_v<decltype(function)> && (isNumber<Args> && ...) &&
                      (std::is_void_v<R> || isNumber<R>)) {
            overload.numeric = &InvokeNumeric<function>;
            // For a void function `result` is never written, and this flag says so.
            overload.returnsNumber = !std::is_void_v<R>;
        }
        return overload;
    }
};

// Only for decltype. `Self` stands for the member's own class, which may be an undescribed base.
template <class Self, class R, class... Args>
Signature<R, Args...> SignatureOf(R (*)(Args...));
template <class Self, class R, class Class, class... Args>
Signature<R, Self&, Args...> SignatureOf(R (Class::*)(Args...));
// Const is dropped here, so both kinds of member function read their object as the same `Self&`.
template <class Self, class R, class Class, class... Args>
Signature<R, Self&, Args...> SignatureOf(R (Class::*)(Args...) const);
// The unary plus turns a lambda without captures into a function pointer, whose parameters can be
// deduced.
template <class Self, class Lambda>
    requires std::is_class_v<Lambda>
auto SignatureOf(Lambda lambda) -> decltype(SignatureOf<Self>(+lambda));

template <class Self, auto function>
Overload MakeOverload() {
    return decltype(SignatureOf<Self>(function))::template Make<function>();
}

}  // namespace Engine::Detail
