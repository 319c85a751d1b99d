#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

/// A value that tasks and scripts share. Its type never changes.
class Variable {
public:
    using Value = std::variant<int, float, bool, std::string, Vec3>;

    explicit Variable(Value value) : value(std::move(value)) {}

    const Value& Get() const { return value; }
    bool HasTypeOf(const Value& other) const { return value.index() == other.index(); }

    /// Raises for a value of another type.
    void Set(Value other);

    /// Raises when it holds another type.
    template <class T>
    const T& As() const {
        const T* held = std::get_if<T>(&value);
        if (!held) RaiseMismatch(T{});
        return *held;
    }

    std::string ToString() const;

    /// "int", "float", "bool", "text" or "vector".
    static std::string_view TypeName(const Value& value);

private:
    [[noreturn]] void RaiseMismatch(const Value& wanted) const;

    Value value;
};

/// Variables by name: those of one tree, or the global ones.
class Variables {
public:
    struct Entry {
        std::string name;
        std::shared_ptr<Variable> variable;
    };

    static Variables& Global();

    /// Null when there is none.
    const std::shared_ptr<Variable>& Find(std::string_view name) const;

    /// Raises when there is none.
    Variable& At(std::string_view name) const;

    /// Raises when there is none, or it is of another type.
    template <class T>
    const T& Get(std::string_view name) const {
        const Variable::Value& value = At(name).Get();
        if (!std::holds_alternative<T>(value)) RaiseMismatch(name, T{});
        return std::get<T>(value);
    }

    template <class T>
    T GetOr(std::string_view name, T fallback) const {
        return Find(name) ? Get<T>(name) : fallback;
    }

    /// Copies the value into the variable of that name, so that whoever holds it sees the change. Under a new name
    /// the given variable itself is added. A value of another type is refused with an error line.
    void Set(std::string_view name, std::shared_ptr<Variable> variable);
    void Set(std::string_view name, Variable::Value value);

    /// As `Set`, but a new name is refused with an error line too.
    void SetValue(std::string_view name, Variable::Value value);

    /// Makes sure of a variable with that name and type. One that is there already keeps its value.
    void Declare(std::string_view name, const Variable::Value& initial);

    const std::vector<Entry>& Entries() const { return entries; }

private:
    [[noreturn]] void RaiseMismatch(std::string_view name, const Variable::Value& wanted) const;

    std::vector<Entry> entries;  ///< A dozen or so, which a scan finds faster than a hash.
};

/// A task's field that a tree asset gives a value of its own, or binds to a variable.
template <class T>
class Shared {
public:
    Shared(T value = {}) : variable(std::make_shared<Variable>(std::move(value))) {}

    const T& Get() const { return variable->As<T>(); }
    void Set(T value) { variable->Set(std::move(value)); }

    /// From now on the field and the variable are one. Raises for a variable of another type.
    void Bind(const std::shared_ptr<Variable>& other) {
        other->As<T>();
        variable = other;
    }

    const std::shared_ptr<Variable>& GetVariable() const { return variable; }

private:
    std::shared_ptr<Variable> variable;
};

}  // namespace Engine
