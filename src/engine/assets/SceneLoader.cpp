/*
 * Loads and unloads scenes by name or build index, and keeps the list of those that are loaded.
 * The asynchronous forms queue their work, which then looks the scene up, first among the built-in
 * paths and then in the open bundles, and passes it to Load. Load unloads the others if the mode
 * is Single, records the name, and opens the scene. Names are compared without regard to case,
 * while the list and the active name keep the scene's own spelling.
 */
#include "engine/assets/SceneLoader.h"

#include <algorithm>

#include "engine/assets/Bundle.h"
#include "engine/assets/Importer.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneAsset.h"
#include "engine/base/Lasting.h"
#include "engine/base/Text.h"
#include "engine/scene/Scene.h"

namespace Engine::SceneLoader {
namespace {

struct Scenes {
    std::vector<std::string> builtIn;
    std::vector<std::string> loaded;  ///< The oldest first.
    Event<> singleLoaded;
};

bool SameName(std::string_view a, std::string_view b) { return Text::ToLower(a) == Text::ToLower(b); }

// The pointer goes into the list, so it holds until the list next changes.
const std::string* FindLoaded(std::string_view name) {
    for (const std::string& loaded : Lasting<Scenes>().loaded)
        if (SameName(loaded, name)) return &loaded;
    return nullptr;
}

SceneAsset* Find(std::string_view name) {
    for (const std::string& path : Lasting<Scenes>().builtIn)
        if (SameName(Importers::NameOf(path), name))
            return static_cast<SceneAsset*>(Resources::Store().Load(path, TypeOf<SceneAsset>()));
    return Bundle::FindScene(name);
}

/// An index that names no scene stands for itself, and so is reported like any unknown name.
std::string NameAt(int buildIndex) {
    const std::vector<std::string>& paths = Lasting<Scenes>().builtIn;
    if (buildIndex < 0 || buildIndex >= std::ssize(paths)) return fmt::format("#{}", buildIndex);
    return std::string(Importers::NameOf(At(paths, buildIndex)));
}

// Takes the name by value: callers pass a string from the list itself, which the erase below would
// destroy.
void Unload(std::string name) {
    std::vector<std::string>& loaded = Lasting<Scenes>().loaded;
    std::erase(loaded, name);
    // The oldest scene left takes over, or an empty name when none is left.
    if (GetActive() == name) Scene::SetActiveName(loaded.empty() ? "" : loaded.front());
    Scene::DestroyObjectsOf(name);
}

std::shared_ptr<Operation> InNextFrame(std::function<void()> work) {
    return AssetRequest::Start([work = std::move(work)] {
        work();
        return AssetList();
    });
}

}  // namespace

void SetBuiltIn(std::vector<std::string> paths) { Lasting<Scenes>().builtIn = std::move(paths); }

void Load(const SceneAsset& scene, SceneMode mode) {
    const Ref<const SceneAsset> kept = scene;  // What is unloaded may take the scene's bundle with it.
    std::vector<std::string>& loaded = Lasting<Scenes>().loaded;
    while (mode == SceneMode::Single && !loaded.empty()) Unload(loaded.back());

    // An additive load of a scene already there adds its objects again, but not its name.
    if (!IsLoaded(kept->GetName())) loaded.push_back(scene.GetName());
    if (loaded.size() == 1) SetActive(scene.GetName());
    scene.Open();
    if (mode == SceneMode::Single) Lasting<Scenes>().singleLoaded.RaiseGuarded();
}

Event<>& SingleLoaded() { return Lasting<Scenes>().singleLoaded; }

std::shared_ptr<Operation> LoadAsync(std::string name, SceneMode mode) {
    return InNextFrame([name = std::move(name), mode] {
        // Looked up when the work runs, so a bundle opened after the call still counts.
        const SceneAsset* scene = Find(name);
        scene ? Load(*scene, mode) : Log::Error("the scene {} is neither built in nor in an open bundle", name);
    });
}

std::shared_ptr<Operation> UnloadAsync(std::string name) {
    return InNextFrame([name = std::move(name)] {
        if (const std::string* loaded = FindLoaded(name)) Unload(*loaded);
    });
}

// The index becomes a name at the call, so a later SetBuiltIn does not change which name is asked
// for.
std::shared_ptr<Operation> LoadAsync(int buildIndex, SceneMode mode) { return LoadAsync(NameAt(buildIndex), mode); }
std::shared_ptr<Operation> UnloadAsync(int buildIndex) { return UnloadAsync(NameAt(buildIndex)); }

bool IsLoaded(std::string_view name) { return FindLoaded(name) != nullptr; }

bool SetActive(std::string_view name) {
    const std::string* loaded = FindLoaded(name);
    if (loaded) Scene::SetActiveName(*loaded);
    return loaded != nullptr;
}

const std::string& GetActive() { return Scene::GetActiveName(); }

}  // namespace Engine::SceneLoader
