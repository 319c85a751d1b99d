// Prints, as Markdown, everything that scripts and content can reach.

#include <algorithm>
#include <map>
#include <regex>

#include "core/startup/GameTypes.h"
#include "engine/base/Text.h"
#include "engine/display/Display.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/types/Describer.h"

using namespace Engine;

namespace {

/// Turns C++ type names into the words of docs/scripting.md.
class Namer {
public:
    Namer() {
        for (const Type* type : Type::All()) described.emplace(NativeName(type->native), type->ShortName());
    }

    std::string operator()(const std::type_info& native) const { return Name(NativeName(native)); }

private:
    /// Splits at the commas that are in no bracket.
    static std::vector<std::string> Arguments(std::string_view list) {
        std::vector<std::string> arguments(1);
        int depth = 0;
        for (const char c : list) {
            depth += (c == '<' || c == '(') - (c == '>' || c == ')');
            c == ',' && depth == 0 ? void(arguments.emplace_back()) : arguments.back().push_back(c);
        }
        return arguments;
    }

    std::string Names(std::string_view list) const {
        std::vector<std::string> names = Arguments(list);
        for (std::string& name : names) name = Name(name);
        return Text::Join(names, ", ");
    }

    std::string Name(std::string name) const {
        static const std::regex qualifiers(R"(^ +|( const|[ &*])+$)"),
            integer("(unsigned )?(char|short|int|long|long long)"), text(R"( *char( const)? ?\*( const)?)");
        if (std::regex_match(name, text)) return "string";  // Scripts read a pointer to characters as a string.
        name = std::regex_replace(name, qualifiers, "");
        if (const auto found = described.find(name); found != described.end()) return found->second;
        if (name.ends_with('>')) return TemplateName(name);
        if (std::regex_match(name, integer)) return "integer";
        if (name == "float" || name == "double") return "number";
        if (name == "bool") return "boolean";
        if (name == "Script::Value") return "any";
        return name.starts_with("Script::") ? Text::ToLower(name.substr(name.rfind(':') + 1))
                                            : name.substr(name.rfind(':') + 1);
    }

    std::string TemplateName(const std::string& name) const {
        const std::size_t open = name.find('<');
        const std::string outer = name.substr(0, open), inner = name.substr(open + 1, name.size() - open - 2);
        const std::vector<std::string> arguments = Arguments(inner);

        if (Text::Contains(outer, "basic_string")) return "string";
        if (outer.ends_with("Ref") || outer.ends_with("shared_ptr")) return Name(arguments[0]);
        if (outer.ends_with("optional")) return Name(arguments[0]) + "?";
        if (outer.ends_with("vector")) return "{" + Name(arguments[0]) + "}";
        if (outer.ends_with("Rest")) return Name(arguments[0]) + "...";
        if (outer.ends_with("tuple")) return Names(inner);
        if (outer.ends_with("Event")) return "event(" + Names(inner) + ")";
        if (outer.ends_with("variant")) return "any";  // Scripts get the value that it holds.
        if (outer.ends_with("map") || outer.ends_with("Map"))
            return "{" + Name(arguments[0]) + ": " + Name(arguments[1]) + "}";
        if (outer.ends_with("Delegate") || outer.ends_with("function")) {
            const std::size_t start = inner.find('(') + 1;
            return "function(" + Names(inner.substr(start, inner.rfind(')') - start)) + ")";
        }
        return outer.substr(outer.rfind(':') + 1);
    }

    std::map<std::string, std::string> described;
};

void PrintField(const Field& field, const Namer& namer) {
    std::vector<std::string> notes;
    if (field.isStatic) notes.emplace_back("static");
    if (field.get && !field.set) notes.emplace_back("read-only");
    if (field.load) notes.emplace_back(field.get ? "authored" : "authored only");
    fmt::print("- `{}: {}`{}{}\n", field.name, field.type ? namer(*field.type) : "any", notes.empty() ? "" : " ",
               Text::Join(notes, ", "));
}

void PrintOverload(const Method& method, const Overload& overload, const Namer& namer) {
    std::vector<std::string> parameters;
    for (int i = method.isStatic ? 0 : 1; i < overload.parameters; ++i) {
        const std::string name = overload.signature ? namer(*overload.signature[i + 1]) : "any";
        parameters.push_back(i < overload.Fewest() || overload.takesRest ? name : "[" + name + "]");
    }
    const std::string result = overload.signature ? namer(*overload.signature[0]) : "void";
    fmt::print("- `{}{}({}){}`\n", method.isStatic ? '.' : ':', method.name, Text::Join(parameters, ", "),
               result == "void" ? "" : ": " + result);
}

void PrintType(const Type& type, const Namer& namer) {
    fmt::print("\n## {}\n\n", type.name);
    if (type.isEnum) {
        std::vector<std::string> members;
        members.reserve(type.enumerators.size());
        for (const Enumerator& member : type.enumerators)
            members.push_back(fmt::format("`{}` {}", member.name, member.value));
        return fmt::print("{}\n", Text::Join(members, ", "));
    }
    if (type.base) fmt::print("Extends {}.{}\n\n", type.base->name, type.listed ? "" : " Not a global.");
    for (const Field& field : type.fields) PrintField(field, namer);
    for (const Method& method : type.methods)
        for (const Overload& overload : method.overloads) PrintOverload(method, overload, namer);
}

}  // namespace

int main() {
    Types types;
    DescribeEngineTypes(types);
    DescribeGameTypes(types);
    Display::Describe(types);

    fmt::print(
        "# Reference\n\n"
        "Written by `tools/reference` from the type descriptions. [scripting.md](scripting.md) gives the rules.\n"
        "`{{T}}` is a list, `{{K: V}}` a map, `T?` may be nil, and `[T]` may be left out. Content can set authored "
        "fields.\n");
    std::vector<const Type*> all = Type::All();
    std::ranges::sort(all, {}, &Type::name);
    const Namer namer;
    for (const Type* type : all) PrintType(*type, namer);
}
