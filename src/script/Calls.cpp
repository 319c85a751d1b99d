/*
 * Carries calls, member accesses and operators from Lua to the described native methods and
 * fields. An entry function finds its Member through an upvalue or the member table and runs the
 * work inside Attempt; Finish then either returns the number of results or raises the message that
 * PushFault left on the stack. Method calls go through Invoke, which tries the numeric road, then
 * the direct invoker, then the choice among overloads. Index and Assign look in the member table
 * first and turn to ByKey for keys it cannot serve.
 */
#include "script/Calls.h"

#include "engine/base/Error.h"
#include "engine/types/Marshal.h"
#include "script/Binder.h"
#include "script/Interpreter.h"
#include "script/LuaStack.h"

namespace Script::Calls {
namespace {

using Engine::Error;
using Engine::Overload;
using Member = Binder::Member;

// Negative, so that it cannot be mistaken for a number of results.
constexpr int failed = -1;

const Member& MemberAt(lua_State* lua, int slot) { return *static_cast<const Member*>(lua_touserdata(lua, slot)); }

// An operator's method may have no name; the type's name then stands alone.
std::string FullName(const Member& member) {
    if (!member.field && (!member.method || member.method->name.empty())) return member.type.name;
    return fmt::format("{}.{}", member.type.name, member.field ? member.field->name : member.method->name);
}

/// 1 when the first value is the object, which scripts do not count as an argument.
int SelfCount(const Member& member) { return member.field ? !member.field->isStatic : !member.method->isStatic; }

[[gnu::noinline]] void PushFault(lua_State* lua, const Member& member, int count, const std::exception& error) {
    std::string text = error.what();
    if (const auto* bad = dynamic_cast<const LuaStack::BadValue*>(&error)) {
        // Slots count the object, messages do not: for an instance method slot 1 is "self" and
        // slot 3 is "argument #2". A slot beyond the given count was not written by the caller, so
        // it gets no number.
        const int position = bad->slot - SelfCount(member);
        const std::string what = position == 0                       ? "self for"
                                 : member.field || bad->slot > count ? "value for"
                                                                     : fmt::format("argument #{} to", position);
        text = fmt::format("bad {} {}: {}", what, FullName(member), text);
    }
    lua_settop(lua, 0);
    // A script's own error, from a callback that the call made, says where it was raised.
    if (dynamic_cast<const Raised*>(&error)) return lua_pushlstring(lua, text.data(), text.size());
    // Level 1 is the function that called into native code, so the message starts with the
    // script's own position.
    luaL_where(lua, 1);
    lua_pushlstring(lua, text.data(), text.size());
    lua_concat(lua, 2);
}

/// Answers the number of results; or `failed`, with the message pushed.
template <class Work>
int Attempt(lua_State* lua, const Member& member, int count, Work work) {
    try {
        LuaStack stack(member.interpreter, lua);
        return work(stack);
    } catch (const std::exception& error) {
        PushFault(lua, member, count, error);
        return failed;
    }
}

// lua_error takes the message from the top of the stack and does not return, so this must run
// after Attempt has ended, never inside its work.
int Finish(lua_State* lua, int results) { return results == failed ? lua_error(lua) : results; }

/// The sum of the arguments' fits; negative when one does not fit.
int Score(LuaStack& stack, const Overload& overload, int count) {
    int score = 0;
    for (int slot = 1; slot <= count; ++slot) {
        // Values beyond the last parameter are all judged by that parameter's fit: with 2
        // parameters, slot 4 uses fits[1].
        const Engine::Fit fit = overload.fits[std::min(slot, overload.parameters) - 1](stack, slot);
        if (fit == Engine::Fit::None) return -1;
        score += static_cast<int>(fit);
    }
    return score;
}

const Overload& Choose(LuaStack& stack, const Member& member, int count) {
    const std::vector<Overload>& overloads = member.method->overloads;
    // With a single signature only the count is checked here; unsuitable values come to light when
    // the invoker reads them.
    if (overloads.size() == 1) {
        const Overload& only = overloads.front();
        if (only.Takes(count)) return only;
        const int self = SelfCount(member);
        // Writing object.Method(x) for object:Method(x) leaves slot 1 without an object and the
        // count one short; the fault is then laid on self instead of on the number of arguments.
        if (self && !stack.NativeTypeAt(1) && count < only.Fewest()) stack.Mismatch(1, member.type.name);
        const bool tooFew = count < only.Fewest();
        const char* bound = only.Fewest() == only.parameters ? "" : tooFew ? "at least " : "at most ";
        // Both numbers leave out the object: with 2 to 3 parameters including self, a call with
        // self alone reads "takes at least 1 arguments, got 0".
        throw Error("{} takes {}{} arguments, got {}", FullName(member), bound,
                    (tooFew ? only.Fewest() : only.parameters) - self, count - self);
    }

    const Overload* best = nullptr;
    int bestScore = -1;
    for (const Overload& overload : overloads) {
        const int score = overload.Takes(count) ? Score(stack, overload, count) : -1;
        // Strictly greater, so the earlier overload wins a tie, and one that scores -1 is never
        // chosen.
        if (score > bestScore) best = &overload, bestScore = score;
    }
    if (!best) throw Error("invalid arguments to method: {}", FullName(member));
    return *best;
}

[[gnu::noinline]] int ChooseAndInvoke(LuaStack& stack, const Member& member, int count) {
    const Overload& overload = Choose(stack, member, count);
    const auto& defaults = overload.defaults;
    // Starts behind the optional values already given: with 2 required, 2 defaults and 3 values,
    // only defaults[1] is added. The count cannot be below Fewest() here, or the cast would wrap.
    for (auto given = static_cast<std::size_t>(count - overload.Fewest()); given < defaults.size(); ++given)
        defaults[given](stack);
    return overload.invoke(stack);
}

/// The road for a function of numbers alone; false for the ordinary one, when a value is no number or does not fit.
bool InvokeNumeric(lua_State* lua, const Member& member, int count, int& results) {
    // Large enough because PushMethod sets numeric only for up to mostNumbers parameters, and
    // Invoke comes here only when the count equals directCount.
    double arguments[mostNumbers];
    for (int slot = 1; slot <= count; ++slot) {
        int isNumber = 0;
        // Also accepts a string that reads as a number, and leaves the slot as it was, so the
        // ordinary road still sees the original values.
        arguments[slot - 1] = lua_tonumberx(lua, slot, &isNumber);
        if (!isNumber) return false;
    }
    double result = 0;
    bool taken = false;
    results = Attempt(lua, member, count, [&](LuaStack&) {
        taken = member.numeric(arguments, result);
        return 0;
    });
    // True although it failed: Finish must raise the message, and the ordinary road would call the
    // function a second time.
    if (results == failed) return true;  // The function raised.
    if (!taken) return false;
    if (member.returnsNumber) {
        lua_pushnumber(lua, result);
        results = 1;
    }
    return true;
}

int Invoke(lua_State* lua, const Member& member) {
    // Read before anything is pushed, since the top is the number of arguments only at entry.
    const int count = lua_gettop(lua);
    if (int results = 0; member.numeric && count == member.directCount && InvokeNumeric(lua, member, count, results))
        return Finish(lua, results);
    return Finish(lua, Attempt(lua, member, count, [&](LuaStack& stack) {
                      // directCount stays -1 for an overloaded method, which therefore always goes
                      // through the choice.
                      return count == member.directCount ? member.direct(stack) : ChooseAndInvoke(stack, member, count);
                  }));
}

/// The key in slot 2 names no member that can be used so: a list or map takes it, and anything else refuses it.
[[gnu::noinline]] int ByKey(lua_State* lua, const char* fault) {
    // Drops the result of the member lookup, so that the operator's method sees exactly object and
    // key, and for an assignment the value.
    lua_pop(lua, 1);
    const Member& member = MemberAt(lua, lua_upvalueindex(2));
    // Null in a class table's accessors and for a type without such an operator.
    if (member.method) return Invoke(lua, member);
    const char* key = lua_isstring(lua, 2) ? lua_tostring(lua, 2) : luaL_typename(lua, 2);
    return luaL_error(lua, "%s has no %s '%s'", member.type.name.c_str(), fault, key);
}

// Tries the most specific text first. A value that matches no enumerator prints as its number, and
// an engine object named Door of type Node prints as "Door (Node)".
std::string Describe(const Box& box) {
    const Engine::Type& type = *box.type;
    void* object = box.Object();
    if (!object) return "destroyed " + type.name;
    if (type.toString) return type.toString(object);
    if (type.isEnum) {
        const std::int64_t value = *static_cast<const std::int64_t*>(object);
        for (const Engine::Enumerator& enumerator : type.enumerators)
            if (enumerator.value == value) return enumerator.name;
        return std::to_string(value);
    }
    if (const void* named = type.Cast(object, Engine::TypeOf<Engine::Object>()))
        return fmt::format("{} ({})", static_cast<const Engine::Object*>(named)->GetName(), type.name);
    return type.name;
}

}  // namespace

int Method(lua_State* lua) {
    // The upvalue is a full userdata that holds a pointer to the Member, hence the second
    // dereference; the light ones that MemberAt reads are the pointer itself.
    return Invoke(lua, **static_cast<const Member* const*>(lua_touserdata(lua, lua_upvalueindex(1))));
}

int Unary(lua_State* lua) {
    // Lua may pass a second value to the metamethod of a unary operator, which would spoil the
    // match with the method's parameter count.
    lua_settop(lua, 1);
    return Method(lua);
}

int Index(lua_State* lua) {
    lua_pushvalue(lua, 2);
    lua_rawget(lua, lua_upvalueindex(1));
    const int kind = lua_type(lua, -1);
    if (kind == LUA_TNIL) return ByKey(lua, "member");
    // Only fields are stored as light userdata; a function or an enumeration value is itself the
    // result.
    if (kind != LUA_TLIGHTUSERDATA) return 1;

    const Member& member = MemberAt(lua, -1);
    return Finish(lua, Attempt(lua, member, 2, member.field->get));
}

int Assign(lua_State* lua) {
    lua_pushvalue(lua, 2);
    lua_rawget(lua, lua_upvalueindex(1));
    // Methods and enumeration values are refused like unknown names, unless the type has an
    // operator that takes the key.
    if (lua_type(lua, -1) != LUA_TLIGHTUSERDATA) return ByKey(lua, "writable member");

    const Member& member = MemberAt(lua, -1);
    if (!member.field->set) return ByKey(lua, "writable member");
    return Finish(lua, Attempt(lua, member, 3, member.field->set));
}

int Equal(lua_State* lua) {
    const Box *a = Box::At(lua, 1), *b = Box::At(lua, 2);
    // A destroyed object equals nothing that reaches this function, and values of different types
    // are unequal even at the same address.
    const bool comparable = a && b && a->type == b->type && a->Object() && b->Object();
    lua_pushboolean(lua,
                    comparable && (a->type->equals ? a->type->equals(a->object, b->object) : a->object == b->object));
    return 1;
}

int ToString(lua_State* lua) {
    const Box* box = Box::At(lua, 1);
    // A value that is no box gives an empty text instead of an error.
    const std::string text = box ? Describe(*box) : "";
    lua_pushlstring(lua, text.data(), text.size());
    return 1;
}

}  // namespace Script::Calls
