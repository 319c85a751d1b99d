#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/types/Stack.h"

namespace Engine {

class ContentNode;
class CopyMap;
class Object;

/// Reads its arguments from the stack, does its work, pushes its results, and answers their number.
using Invoker = int (*)(Stack&);
using FitTest = Fit (*)(Stack&, int slot);

/// The call of a function of numbers alone, on numbers already read: false, having called nothing, when one of them
/// does not fit its parameter. A binding may take this road first, and the `Invoker` for whatever it leaves.
using NumericInvoker = bool (*)(const double* arguments, double& result);

/// One signature of a method. The object of an instance method counts as its first argument.
struct Overload {
    Invoker invoke = nullptr;
    const FitTest* fits = nullptr;  ///< One for each parameter.
    int parameters = 0;
    bool takesRest = false;                             ///< The last parameter takes all remaining arguments.
    std::vector<std::function<void(Stack&)>> defaults;  ///< Push the values of the last parameters.
    const std::type_info* const* signature = nullptr;   ///< The result, then the parameters; for the reference.
    NumericInvoker numeric = nullptr;                   ///< Only for a free function of numbers alone.
    bool returnsNumber = false;                         ///< Whether `numeric` gives a result.

    int Fewest() const { return parameters - static_cast<int>(defaults.size()) - (takesRest ? 1 : 0); }
    bool Takes(int count) const { return count >= Fewest() && (count <= parameters || takesRest); }
};

struct Method {
    std::string name;
    bool isStatic = false;
    std::vector<Overload> overloads;
};

/// A field or property. Scripts use `get` and `set` (object in slot 1, value in slot 3); content uses the other two.
struct Field {
    std::string name;
    bool isStatic = false;
    const std::type_info* type = nullptr;
    Invoker get = nullptr;
    Invoker set = nullptr;
    void (*load)(void* object, const ContentNode&) = nullptr;
    void (*copy)(const void* from, void* to, const CopyMap&) = nullptr;
};

enum class Operator { Add, Subtract, Multiply, Divide, Negate, Length, Index, Assign, Call };

struct Enumerator {
    std::string name;
    std::int64_t value;
};

/// What is known of a C++ type at run time. `Describer` fills it in; scripts, content and copying read it.
class Type {
public:
    explicit Type(const std::type_info& native);

    /// By full dotted name, or by the last part of it when only one type has that. Null when there is none.
    static const Type* Find(std::string_view name);
    static const Type* Find(const std::type_info& native);

    /// Every named type, in the order of description.
    static const std::vector<const Type*>& All();

    /// Gives the type its name, under which it is found from then on.
    void Register(std::string_view fullName);

    void AddMethod(std::string_view methodName, bool isStatic, Overload overload);
    void AddOperator(Operator which, Overload overload);
    void AddField(std::string_view fieldName, Field field);

    std::string_view ShortName() const;
    bool IsA(const Type& other) const;

    /// The `target` inside an object of this type; null when this type is not one.
    void* Cast(void* object, const Type& target) const {
        for (const Type* type = this; type != &target; type = type->base) {
            if (!type->base) return nullptr;
            object = type->toBase(object);
        }
        return object;
    }

    const std::size_t index;  ///< Dense, for tables by type.
    const std::type_info& native;
    std::string name;
    bool listed = true;  ///< Scripts find it under its name.
    bool isEnum = false;

    const Type* base = nullptr;
    void* (*toBase)(void*) = nullptr;

    std::vector<Method> methods;
    std::vector<std::pair<Operator, Method>> operators;
    std::vector<Field> fields;
    std::vector<Enumerator> enumerators;

    Object& (*createObject)() = nullptr;                 ///< For engine objects that can be made by name.
    std::shared_ptr<void> (*createShared)() = nullptr;   ///< For plain classes that can.
    bool (*equals)(const void*, const void*) = nullptr;  ///< Without it, only an object equals itself.
    std::string (*toString)(const void*) = nullptr;
};

/// The C++ name of a type, for messages.
std::string NativeName(const std::type_info& native);

/// The one description of `T`. It is empty until a `types.cpp` has described the type.
template <class T>
Type& TypeOf() {
    static Type* const type = new Type(typeid(T));
    return *type;
}

/// A new object of the plain class `type`, as a `Base`; null when it is not one or cannot be made.
template <class Base>
std::shared_ptr<Base> CreateShared(const Type& type) {
    if (!type.createShared || !type.IsA(TypeOf<Base>())) return nullptr;
    const std::shared_ptr<void> object = type.createShared();
    return {object, static_cast<Base*>(type.Cast(object.get(), TypeOf<Base>()))};
}

}  // namespace Engine
