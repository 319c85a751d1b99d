#pragma once

#include "engine/assets/AssetRequest.h"
#include "engine/assets/SceneLoader.h"
#include "engine/types/Type.h"

namespace Engine {

class SceneObject;
class Transform;

/// Content by key. A key is a file's path in the package's folder "Addressables", in any case and with any suffix;
/// "key[name]" is one of the file's several assets. A key that gives nothing ends its request with an error line and
/// no asset; an empty one raises at once.
namespace Addressables {

inline constexpr const char* folder = "Addressables";

/// The request's assets are all those of that type. Each such load is counted.
std::shared_ptr<AssetRequest> LoadAsync(std::string key, const Type& type);

/// At once and uncounted, by a key without a suffix. Null, and no error line, when it gives nothing.
Object* Load(std::string_view key, const Type& type);

/// Takes back one load of the asset's file. After the last, the file's assets are unloaded.
void Release(Object* asset);

/// The request's asset is a copy of the template, under `parent` with the template's local pose.
std::shared_ptr<AssetRequest> InstantiateAsync(std::string key, Transform* parent);

/// Destroys an instance made by `InstantiateAsync`. False, and nothing happens, for any other object.
bool ReleaseInstance(SceneObject* instance);

std::shared_ptr<AssetRequest> LoadSceneAsync(std::string key, SceneMode mode);

}  // namespace Addressables
}  // namespace Engine
