#pragma once

#include <lua.hpp>

/// The C functions through which Lua enters native code. Each turns a C++ exception into a Lua error only after the
/// C++ frames have unwound, so neither kind of error crosses the other's frames.
namespace Script::Calls {

/// The most parameters of a function of numbers alone that is called without the general marshalling.
constexpr int mostNumbers = 8;

// Upvalue: the method's `Binder::Member`.
int Method(lua_State* lua);
int Unary(lua_State* lua);

// Upvalues: the table of members, and the `Binder::Member` of the operator for other keys.
int Index(lua_State* lua);
int Assign(lua_State* lua);

int Equal(lua_State* lua);
int ToString(lua_State* lua);

}  // namespace Script::Calls
