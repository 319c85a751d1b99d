#pragma once

#include "engine/assets/AssetRequest.h"
#include "engine/assets/FolderStore.h"

/// The built-in resources: the content in the package's folder "Resources", which is there without any bundle.
namespace Engine::Resources {

inline constexpr const char* folder = "Resources";

FolderStore& Store();

/// By its path in that folder, without the suffix. Null when there is none.
Object* Load(std::string_view path, const Type& type);

/// Those of the file at that path, or of all the files below it.
AssetList LoadAll(std::string_view path, const Type& type);

std::shared_ptr<AssetRequest> LoadAsync(std::string path, const Type& type);

template <class T>
T* Load(std::string_view path) {
    return static_cast<T*>(Load(path, TypeOf<T>()));
}

}  // namespace Engine::Resources
