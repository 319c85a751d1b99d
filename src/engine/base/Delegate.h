#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/base/Error.h"

namespace Engine {

template <class Signature>
class Delegate;

/// A callback with an identity: its copies are equal, and so are delegates made from one Lua function.
/// It may be replaced or cleared from inside its own call.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    using Function = std::function<Result(Args...)>;

    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Callable>
        requires(!std::is_same_v<Callable, Delegate> && std::is_invocable_r_v<Result, Callable&, Args...>)
    Delegate(Callable callable) : Delegate(Function(std::move(callable)), nullptr) {}

    /// Equal to every other delegate made with the same non-null `key`.
    Delegate(Function callable, const void* key) {
        if (!callable) return;
        function = std::make_shared<const Function>(std::move(callable));
        identity = key ? key : function.get();
    }

    Result operator()(Args... args) const {
        const auto running = function;
        if (!running) throw Error("the callback is missing");
        return (*running)(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return function != nullptr; }
    bool operator==(const Delegate& other) const { return identity == other.identity; }

private:
    std::shared_ptr<const Function> function;
    const void* identity = nullptr;
};

using Action = Delegate<void()>;

}  // namespace Engine
