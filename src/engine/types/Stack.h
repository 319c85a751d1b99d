#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/base/FunctionRef.h"
#include "engine/types/Object.h"

namespace Engine {

class HeldValue;

enum class ValueKind { Nil, Boolean, Number, Text, Table, Function, Native, Other };

/// How well a script's value suits a parameter. The overload with the best sum is called.
enum class Fit { None, Loose, Converted, Exact };

/// The values of one call between a script and native code, in slots that count from 1.
/// This is all that type descriptions know of the scripting language; `src/script` implements it.
class Stack {
public:
    virtual int Count() const = 0;
    virtual ValueKind KindAt(int slot) const = 0;

    virtual bool TruthAt(int slot) const = 0;

    // These raise when the slot holds something else.
    virtual double NumberAt(int slot) const = 0;
    virtual std::string_view TextAt(int slot) = 0;  ///< A number reads as its text.
    virtual const Type& TypeAt(int slot) = 0;       ///< A type's table, or its name.

    /// The type of the native value in the slot; null for any other value.
    virtual const Type* NativeTypeAt(int slot) const = 0;
    virtual bool IsTypeAt(int slot) const = 0;

    /// Raises unless the slot holds a live `type`.
    virtual void* NativeAt(int slot, const Type& type) const = 0;

    /// Null for nil and for a destroyed object.
    virtual void* OptionalNativeAt(int slot, const Type& type) const = 0;

    /// What shares ownership of the native value in the slot; null when nothing does.
    virtual std::shared_ptr<void> OwnerAt(int slot) const = 0;

    /// A new reference to the value in the slot.
    virtual std::shared_ptr<HeldValue> Hold(int slot) = 0;

    [[noreturn]] virtual void Mismatch(int slot, std::string_view expected) const = 0;

    virtual void PushNil() = 0;
    virtual void PushBoolean(bool value) = 0;
    virtual void PushNumber(double value) = 0;
    virtual void PushText(std::string_view text) = 0;
    virtual void PushType(const Type& type) = 0;
    virtual void PushEnum(const Type& type, std::int64_t value) = 0;

    /// Pushes a copy of a trivially copyable value.
    virtual void PushCopy(const Type& type, const void* value, std::size_t size) = 0;

    /// Pushes an object that is good while `guard` lives; for ever, with no guard.
    virtual void PushBorrowed(const Type& type, void* object, Handle guard) = 0;
    virtual void PushShared(const Type& type, std::shared_ptr<void> object) = 0;

    /// Pushes a part of the native value in `ownerSlot`, good for as long as that value is.
    virtual void PushPart(const Type& type, void* part, int ownerSlot) = 0;

    // Tables, without their metamethods.
    virtual void PushTable() = 0;
    virtual int LengthAt(int slot) const = 0;
    virtual void Get(int slot) = 0;  ///< Replaces the key on top with its value.
    virtual void Set(int slot) = 0;  ///< Pops a key and a value.
    virtual void ForEach(int slot, FunctionRef<void(int keySlot, int valueSlot)> visit) = 0;

    virtual void Pop() = 0;

    /// Makes room for the next few pushes. A call starts with room for a dozen.
    virtual void Reserve() = 0;

protected:
    ~Stack() = default;
};

/// Pushes the arguments of a call.
using ArgumentWriter = FunctionRef<void(Stack&)>;

/// Reads `count` results, from the slot `first` on.
using ResultReader = FunctionRef<void(Stack&, int first, int count)>;

/// A script's value that native code keeps. Using one that was released raises.
class HeldValue {
public:
    virtual ~HeldValue() = default;

    virtual bool IsAlive() const = 0;
    virtual void Release() = 0;

    /// The same for every reference to one value.
    virtual const void* Identity() const = 0;

    /// Pushes nil once released.
    virtual void Push(Stack& stack) const = 0;

    /// Lends the value in a slot of its script state.
    virtual void Use(FunctionRef<void(Stack&, int slot)> use) const = 0;

    /// An error of the script is raised with its text.
    virtual void Call(ArgumentWriter arguments, ResultReader results) const = 0;
};

}  // namespace Engine
