#pragma once

#include "engine/base/Error.h"
#include "engine/types/Type.h"
#include "platform/utils/Debuger.h"

/// Makes objects of the described plain classes by name.
namespace SDK::Scripts::Utils::Factory {

template <class T>
std::shared_ptr<T> Create() {
    return std::make_shared<T>();
}

/// Raises when the named class is no `T`. Null, with an error-level line, when it is unknown or cannot be made.
/// Only `T` itself can be made with arguments.
template <class T, class... Args>
std::shared_ptr<T> Create(std::string_view typeName, const Args&... args) {
    const Engine::Type* type = Engine::Type::Find(typeName);
    if (!type) {
        Debuger::LogError(fmt::format("load type error {} ==> there is no such type", typeName));
        return nullptr;
    }
    if (!type->IsA(Engine::TypeOf<T>())) throw Engine::Error("invalid cast from {}", typeName);

    try {
        if constexpr (sizeof...(Args) == 0) {
            if (auto object = Engine::CreateShared<T>(*type)) return object;
        } else if constexpr (std::is_constructible_v<T, const Args&...>) {
            if (type->native == typeid(T)) return std::make_shared<T>(args...);
        }
        throw Engine::Error("{} has no such constructor", typeName);
    } catch (const std::exception& error) {
        Debuger::LogError(fmt::format("type error {}", error.what()));
        return nullptr;
    }
}

/// An object of the first class that derives directly from `T` and has that short name; null when there is none.
template <class T>
std::shared_ptr<T> _Create(std::string_view shortName) {
    for (const Engine::Type* type : Engine::Type::All())
        if (type->base == &Engine::TypeOf<T>() && type->ShortName() == shortName) return Engine::CreateShared<T>(*type);
    return nullptr;
}

}  // namespace SDK::Scripts::Utils::Factory
