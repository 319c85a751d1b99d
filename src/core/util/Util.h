#pragma once

#include <optional>
#include <string>

#include "script/Value.h"

namespace Velmor::Utility {

/// The small services that every subsystem uses.
class Util {
public:
    /// The writable data folder, with its closing slash.
    static std::string DataPath();

    /// Calls the Lua function `module`.`func`, and answers its results. Never raises: there are none when there is no
    /// Lua state or no such function, or when the function raises.
    template <class... Args>
    static std::optional<Script::Values> CallMethod(std::string_view module, std::string_view func,
                                                    const Args&... args) {
        return CallWith(module, func, [&]([[maybe_unused]] Engine::Stack& stack) { (Engine::Push(stack, args), ...); });
    }

    /// `CallMethod` on the scripts' table `Main`.
    template <class... Args>
    static std::optional<Script::Values> CallLuaMethod(std::string_view func, const Args&... args) {
        return CallMethod("Main", func, args...);
    }

private:
    static std::optional<Script::Values> CallWith(std::string_view module, std::string_view func,
                                                  Engine::ArgumentWriter args);
};

}  // namespace Velmor::Utility
