/*
 * Keeps typed values by name and shares them by pointer. The variable under a name stays the same
 * object while its value changes, so bound fields and scripts see the change; `Declare` alone
 * swaps it, for one of another type. `At` raises for a missing name, while `SetValue` logs an
 * error and changes nothing.
 */
#include "engine/trees/Variables.h"

#include <array>

#include "engine/base/Error.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"

namespace Engine {
namespace {

std::string Mismatch(std::string_view name, const Variable::Value& held, const Variable::Value& wanted) {
    return fmt::format("the variable {} is of type {}, not {}", name, Variable::TypeName(held),
                       Variable::TypeName(wanted));
}

}  // namespace

void Variable::Set(Value other) {
    // Holds the type fixed, so a field that passed the check in `Shared::Bind` goes on reading its
    // own type.
    if (!HasTypeOf(other)) RaiseMismatch(other);
    value = std::move(other);
}

std::string Variable::ToString() const {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    if (const int* integer = std::get_if<int>(&value)) return std::to_string(*integer);
    if (const float* real = std::get_if<float>(&value)) return fmt::format("{}", *real);
    if (const Vec3* vector = std::get_if<Vec3>(&value)) return Engine::ToString(*vector);
    // Only text is left here; `std::get` would throw for another type.
    return std::get<std::string>(value);
}

std::string_view Variable::TypeName(const Value& value) {
    // In the order of the alternatives of `Value`, as the index picks the name. Content uses these
    // names as keys.
    constexpr std::array<std::string_view, std::variant_size_v<Value>> names{"int", "float", "bool", "text", "vector"};
    return names[value.index()];
}

void Variable::RaiseMismatch(const Value& wanted) const {
    throw Error("the variable is of type {}, not {}", TypeName(value), TypeName(wanted));
}

Variables& Variables::Global() { return Lasting<Variables>(); }

const std::shared_ptr<Variable>& Variables::Find(std::string_view name) const {
    for (const Entry& entry : entries)
        if (entry.name == name) return entry.variable;
    // The result is a reference, so the null pointer must outlive the call too. A reference into
    // `entries` may dangle once an entry is added or erased.
    return Lasting<const std::shared_ptr<Variable>>();
}

Variable& Variables::At(std::string_view name) const {
    Variable* variable = Find(name).get();
    if (!variable) throw Error("the variable {} is missing", name);
    return *variable;
}

void Variables::Set(std::string_view name, std::shared_ptr<Variable> variable) {
    if (Find(name))
        SetValue(name, variable->Get());
    else
        entries.push_back({std::string(name), std::move(variable)});
}

void Variables::Set(std::string_view name, Variable::Value value) {
    Set(name, std::make_shared<Variable>(std::move(value)));
}

void Variables::SetValue(std::string_view name, Variable::Value value) {
    Variable* variable = Find(name).get();
    if (!variable)
        Log::Error("the variable {} is missing", name);
    else if (!variable->HasTypeOf(value))
        Log::Error(Mismatch(name, variable->Get(), value));
    else
        variable->Set(std::move(value));
}

void Variables::Declare(std::string_view name, const Variable::Value& initial) {
    // A variable of another type is dropped, though its holders keep it. An int 5 declared as
    // float 0 gives way to a new float 0; declared as int 1, it stays 5.
    std::erase_if(entries,
                  [&](const Entry& entry) { return entry.name == name && !entry.variable->HasTypeOf(initial); });
    if (!Find(name)) Set(name, initial);
}

void Variables::RaiseMismatch(std::string_view name, const Variable::Value& wanted) const {
    throw Error(Mismatch(name, At(name).Get(), wanted));
}

}  // namespace Engine
