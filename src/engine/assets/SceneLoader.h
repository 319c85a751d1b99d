#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Operation.h"

namespace Engine {

class SceneAsset;

enum class SceneMode {
    Single,    ///< Unloads the other scenes first, and becomes the active one.
    Additive,  ///< Joins them.
};

/// Loads and unloads scenes: the package's built-in ones, and those in open bundles. The asynchronous forms do their
/// work at the start of the next frame, in the order of asking. A scene that is not there gives an error line.
namespace SceneLoader {

/// The paths of the built-in scenes, by build index.
void SetBuiltIn(std::vector<std::string> paths);

void Load(const SceneAsset& scene, SceneMode mode);
std::shared_ptr<Operation> LoadAsync(std::string name, SceneMode mode = SceneMode::Additive);
std::shared_ptr<Operation> LoadAsync(int buildIndex, SceneMode mode = SceneMode::Additive);

/// Destroys the scene's objects, but for those kept across scenes. One that is not loaded is left alone.
std::shared_ptr<Operation> UnloadAsync(std::string name);
std::shared_ptr<Operation> UnloadAsync(int buildIndex);

bool IsLoaded(std::string_view name);

/// Raised when a single load has opened its scene. What it unloaded is gone at the end of the frame.
Event<>& SingleLoaded();

/// Objects made without a parent belong to the active scene. False, and no change, when that scene is not loaded.
bool SetActive(std::string_view name);
const std::string& GetActive();

}  // namespace SceneLoader
}  // namespace Engine
