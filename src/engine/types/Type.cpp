/*
 * Keeps the run-time descriptions of C++ types in one shared catalogue, searched by full name,
 * short name or native type. Making a `Type` gives it an index and its C++ name, but no lookup
 * finds it until `Register` has entered it. `AddMethod` and `AddOperator` gather repeated calls
 * for one name or operator into a single entry with several overloads. Base types form a single
 * chain, which `IsA` climbs.
 */
#include "engine/types/Type.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <unordered_map>

#include <cxxabi.h>

#include "engine/base/Error.h"
#include "engine/base/Lasting.h"

namespace Engine {
namespace {

struct Catalogue {
    // Counts each `Type` made, registered or not, so an index can lie beyond the size of `all`.
    std::atomic<std::size_t> count = 0;
    std::vector<const Type*> all;
    std::map<std::string, const Type*, std::less<>> byName;
    std::map<std::string, const Type*, std::less<>> byShortName;  ///< Null where two types share one.
    std::unordered_map<const std::type_info*, const Type*> byNative;
};

}  // namespace

Type::Type(const std::type_info& native)
    : index(Lasting<Catalogue>().count++), native(native), name(NativeName(native)) {}

const Type* Type::Find(std::string_view name) {
    const Catalogue& catalogue = Lasting<Catalogue>();
    // Full names go first. A short name shared by two types is found with a null value, so the
    // answer is null, as for an unknown name.
    for (const auto* names : {&catalogue.byName, &catalogue.byShortName})
        if (const auto found = names->find(name); found != names->end()) return found->second;
    return nullptr;
}

const Type* Type::Find(const std::type_info& native) {
    const auto& byNative = Lasting<Catalogue>().byNative;
    const auto found = byNative.find(&native);
    return found == byNative.end() ? nullptr : found->second;
}

const std::vector<const Type*>& Type::All() { return Lasting<Catalogue>().all; }

void Type::Register(std::string_view fullName) {
    Catalogue& catalogue = Lasting<Catalogue>();
    // `byNative` is asked first, so a refused second description leaves no new name behind.
    if (catalogue.byNative.contains(&native) || !catalogue.byName.emplace(fullName, this).second)
        throw Error("the type {} is described twice", fullName);
    name = fullName;
    catalogue.all.push_back(this);
    catalogue.byNative.emplace(&native, this);
    // `ShortName` reads `name`, which must be set by now. The null entry stays, so a third type of
    // that short name cannot claim it.
    if (const auto [entry, added] = catalogue.byShortName.emplace(ShortName(), this); !added) entry->second = nullptr;
}

void Type::AddMethod(std::string_view methodName, bool isStatic, Overload overload) {
    auto method = std::find_if(methods.begin(), methods.end(), [&](const Method& m) { return m.name == methodName; });
    // The first call's `isStatic` holds for the whole name; later overloads do not change it.
    if (method == methods.end()) method = methods.insert(method, {std::string(methodName), isStatic, {}});
    method->overloads.push_back(std::move(overload));
}

void Type::AddOperator(Operator which, Overload overload) {
    auto entry = std::find_if(operators.begin(), operators.end(), [&](const auto& o) { return o.first == which; });
    if (entry == operators.end()) entry = operators.insert(entry, {which, {"", false, {}}});
    entry->second.overloads.push_back(std::move(overload));
}

void Type::AddField(std::string_view fieldName, Field field) {
    field.name = fieldName;
    fields.push_back(std::move(field));
}

// Without a dot, `rfind` gives npos, and adding 1 wraps to 0, which keeps the whole name.
// "Engine.Vec2" gives "Vec2".
std::string_view Type::ShortName() const { return std::string_view(name).substr(name.rfind('.') + 1); }

bool Type::IsA(const Type& other) const { return this == &other || (base && base->IsA(other)); }

std::string NativeName(const std::type_info& native) {
    // `__cxa_demangle` allocates with malloc, hence `std::free`. It gives null on failure, and the
    // raw name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(native.name(), nullptr, nullptr, nullptr), &std::free);
    return readable ? readable.get() : native.name();
}

}  // namespace Engine
