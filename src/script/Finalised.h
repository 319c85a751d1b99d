#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <lua.hpp>

#include "engine/types/Object.h"

namespace Script {

struct Box;

/// What the userdata that Lua has finalised still hold, kept until Lua has freed their memory. A finaliser may
/// bring a userdata back to life, and it must then go on standing for what it stood for; Lua tells nobody when it
/// frees one, so each is remembered in a table with weak keys, from which it goes only when it is freed.
/// Main thread only.
class Finalised {
public:
    explicit Finalised(lua_State* lua) : lua(lua) {}
    Finalised(const Finalised&) = delete;
    Finalised& operator=(const Finalised&) = delete;

    /// Every collection cycle then lets go of what the userdata freed in it held. Once, before any box is made.
    void Start();

    /// In the finaliser of the box at `slot` of `thread`.
    void Keep(lua_State* thread, int slot, Box& box);

    /// Lets go of what the freed userdata held. Safe inside a finaliser, and from what letting go runs.
    void Settle() { Settle(lua); }
    void Settle(lua_State* thread);

    /// Before the state is closed, which finalises every userdata.
    void Close() { closing = true; }

    /// After the state is closed, when no userdata is left.
    void ReleaseAll();

    /// How many boxes have been finalised so far.
    double Finalisations() const { return lastSerial; }

private:
    struct Kept {
        double serial;
        Engine::Handle held;                     ///< For a box of an engine object, or of a part of one.
        std::shared_ptr<void>* owner = nullptr;  ///< For a box that shares a native object.
    };

    static int OnCycle(lua_State* lua);
    void PushSentinel(lua_State* thread);
    static void Release(Kept& kept);

    lua_State* const lua;
    int boxes = 0;  ///< In the registry: box to serial, with weak keys.
    double lastSerial = 0;
    bool settling = false;
    bool closing = false;
    std::vector<Kept> kept;
    std::vector<double> present;
};

}  // namespace Script
