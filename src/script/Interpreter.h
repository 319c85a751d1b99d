#pragma once

#include "engine/base/Error.h"
#include "script/Binder.h"
#include "script/Holdings.h"

namespace Script {

/// An error that a script raised. Its message says where already, as Lua's own errors do.
class Raised : public Engine::Error {
public:
    using Error::Error;
};

/// One Lua state. It is closed when its `State` and the last reference into it have gone.
class Interpreter : public std::enable_shared_from_this<Interpreter> {
public:
    Interpreter();
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;
    ~Interpreter();

    std::shared_ptr<Engine::HeldValue> Hold(lua_State* thread, int slot);

    /// A stretch of native work on the main Lua thread: it has room on the stack, and leaves it as it found it.
    class Frame {
    public:
        explicit Frame(Interpreter& interpreter);
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;
        ~Frame();

        /// Calls the value on top, which is in `slot`. False, with the error in its place, when it raises.
        bool TryCall(int slot, Engine::ArgumentWriter arguments, Engine::ResultReader results);

        /// Calls the one value that has been pushed, and raises its error as `Raised`.
        void Call(Engine::ArgumentWriter arguments, Engine::ResultReader results);

        Interpreter& interpreter;
        const int base;
    };

    lua_State* const lua;
    Holdings holdings{lua};
    Binder binder{*this};
    int references = 0;

private:
    int depth = 0;
};

}  // namespace Script
