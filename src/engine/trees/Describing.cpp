/*
 * Reads variables, and bindings to them, from content. A value is an object whose one key names
 * its type. A field binds through the `VariableScope` that is its node's resolver, and from then
 * on shares the scope's variable itself.
 */
#include "engine/trees/Describing.h"

namespace Engine {

void Authoring<Variable::Value>::Load(const ContentNode& node, Variable::Value& result) {
    for (Variable::Value value : std::initializer_list<Variable::Value>{0, 0.0f, false, std::string(), Vec3()}) {
        const auto given = node.Find(Variable::TypeName(value));
        if (!given) continue;
        // Refuses a second key, such as a float beside the int.
        node.AllowOnly({Variable::TypeName(value)});
        std::visit([&]<class T>(T& held) { held = given->As<T>(); }, value);
        result = std::move(value);
        return;
    }
    node.Fail("one of int, float, bool, text and vector expected");
}

std::shared_ptr<Variable> VariableScope::Bound(const ContentNode& node, const Variable::Value& example) {
    const auto* scope = dynamic_cast<const VariableScope*>(node.GetResolver());
    if (!scope) node.Fail("only a task's field can be bound to a variable");

    const bool isGlobal = node.Find("global").has_value();
    const std::string_view key = isGlobal ? "global" : "variable";
    node.AllowOnly({key});
    const ContentNode name = node[key];
    const std::shared_ptr<Variable>& variable = (isGlobal ? scope->global : scope->own).Find(name.Text());
    // The example lends only its type: binding a float field to an int variable fails.
    if (!variable || !variable->HasTypeOf(example))
        name.Fail(fmt::format("there is no {} variable {}", Variable::TypeName(example), name.Text()));
    return variable;
}

void Authoring<Variables>::Load(const ContentNode& node, Variables& variables) {
    for (const auto& [name, member] : node.Members()) {
        const auto value = member.As<Variable::Value>();
        variables.Declare(name, value);
        // `Declare` keeps the value of a variable that is already there, so the value is set as
        // well.
        variables.SetValue(name, value);
    }
}

// Passing values and not pointers keeps the two sets from sharing variables.
void Authoring<Variables>::Copy(const Variables& from, Variables& to, const CopyMap&) {
    for (const auto& [name, variable] : from.Entries()) to.Set(name, variable->Get());
}

}  // namespace Engine
