#pragma once

#include "engine/assets/FolderStore.h"

/// The built-in resources: the content in the package's folder "Resources", which is there without any bundle.
namespace Engine::Resources {

FolderStore& Store();

/// By its path in that folder, without the suffix. Null when there is none.
Object* Load(std::string_view path, const Type& type);

template <class T>
T* Load(std::string_view path) {
    return static_cast<T*>(Load(path, TypeOf<T>()));
}

}  // namespace Engine::Resources
