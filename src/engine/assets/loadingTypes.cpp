/*
 * Describes scene loading, bundles, their manifests and atlases to the type registry under their
 * "Engine." names, and registers the importers for manifest and atlas files. DescribeAssetTypes
 * calls it as its last step.
 */
#include "engine/assets/Atlas.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/Importer.h"
#include "engine/assets/SceneLoader.h"
#include "engine/types/Describer.h"

namespace Engine {
namespace {

// An empty type that gives the functions of the SceneLoader namespace a class to be described
// under.
struct ScenesScope {};

void DescribeScenes(Types& types) {
    using Started = std::shared_ptr<Operation>;
    types.Enum<SceneMode>("Engine.SceneMode", {{"Single", SceneMode::Single}, {"Additive", SceneMode::Additive}});
    // Pick chooses an overload by its signature. A function pointer carries no default arguments,
    // so Additive is given again here and has to agree with the header. Only the asynchronous
    // forms are described, so loads asked for this way wait for the start of the next frame. The
    // active scene has just a getter here; changing it goes through SetActive, whose result tells
    // whether the scene was loaded.
    types.Class<ScenesScope>("Engine.Scenes")
        .Static<Pick<Started(int, SceneMode)>(&SceneLoader::LoadAsync)>("LoadAsync", SceneMode::Additive)
        .Static<Pick<Started(std::string, SceneMode)>(&SceneLoader::LoadAsync)>("LoadAsync", SceneMode::Additive)
        .Static<Pick<Started(int)>(&SceneLoader::UnloadAsync)>("UnloadAsync")
        .Static<Pick<Started(std::string)>(&SceneLoader::UnloadAsync)>("UnloadAsync")
        .Static<&SceneLoader::IsLoaded>("IsLoaded")
        .Static<&SceneLoader::SetActive>("SetActive")
        .StaticProperty<&SceneLoader::GetActive>("active");
}

}  // namespace

void DescribeLoadingTypes(Types& types) {
    types.Class<AssetRequest, Operation>("Engine.AssetRequest")
        .Property<&AssetRequest::GetAsset<>>("asset")
        .Property<&AssetRequest::GetAssets>("assets");

    // The lambda settles on the form of Load that takes the type as a value at run time.
    // "Engine.Object" stands in when the caller names no type.
    types.Class<Bundle, Object>("Engine.Bundle")
        .Static<&Bundle::OpenFile>("OpenFile")
        .Static<&Bundle::OpenBytes>("OpenBytes")
        .Static<&Bundle::OpenFileAsync>("OpenFileAsync")
        .Method<[](Bundle& bundle, std::string_view name, const Type& type) { return bundle.Load(name, type); }>(
            "Load", "Engine.Object")
        .Method<&Bundle::LoadAll>("LoadAll", "Engine.Object")
        .Method<&Bundle::LoadAsync>("LoadAsync", "Engine.Object")
        .Method<&Bundle::LoadAllAsync>("LoadAllAsync", "Engine.Object")
        .Method<&Bundle::Unload>("Unload")
        .Property<&Bundle::GetPaths>("paths")
        .Property<&Bundle::HoldsScenes>("holdsScenes");

    types.Class<BundleManifest, Object>("Engine.BundleManifest")
        .Field<&BundleManifest::bundles>("bundles", Authored)
        .Method<&BundleManifest::GetAllBundles>("GetAllBundles")
        .Method<&BundleManifest::GetAllDependencies>("GetAllDependencies");
    // Manifests need no import function of their own, unlike atlases, which are read by
    // Atlas::Read.
    Importers::AddDescribed<BundleManifest>(BundleManifest::suffix);

    types.Class<Atlas, Object>("Engine.Atlas")
        .Method<&Atlas::GetSprite>("GetSprite")
        .Property<&Atlas::GetSpriteCount>("spriteCount");
    Importers::Add(".atlas.json", &Atlas::Read);

    DescribeScenes(types);
}

}  // namespace Engine
