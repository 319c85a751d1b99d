/*
 * Registers AssetReference, AssetReferenceAtlas, AddressableSpriteLoader and AddressablesManager
 * with the type registry, listing their members under names held as strings. Control enters at
 * DescribeAddressableTypes, which describes the manager and then has DescribeSpriteLoader describe
 * the other three. Nothing is loaded while this runs: the entries hold pointers to members, or
 * small functions that do their work when they are called. A member can be renamed in C++ without
 * harm as long as its string stays the same, since a look-up by name goes by the string.
 */
#include "content/addressables/AddressableSpriteLoader.h"
#include "content/addressables/AddressablesManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Describer.h"

using namespace Engine;

namespace {

void DescribeSpriteLoader(Types& types) {
    types.Class<AssetReference>("AssetReference")
        .Field<&AssetReference::key>("key", Authored | Scripted)
        .Method<[](AssetReference& reference, const Type& type) {
            // The type comes with the call, since the reference supplies just the key. The request
            // goes straight to Addressables and not through the manager's Begin.
            return Addressables::LoadAsync(reference.key, type);
        }>("LoadAssetAsync");
    types.Class<AssetReferenceAtlas, AssetReference>("AssetReferenceAtlas").Constructor<std::string>();

    using Self = AddressableSpriteLoader;
    types.Component<Self>("AddressableSpriteLoader")
        .Method<&Self::LoadAssetAsyncBy>("LoadAssetAsyncBy")
        .Method<&Self::SheetDone1>("SheetDone1")
        .Method<&Self::SheetDone2>("SheetDone2")
        .Method<&Self::SheetDone3>("SheetDone3")
        .Method<&Self::SingleDone>("SingleDone")
        .Method<&Self::AtlasDone>("AtlasDone")
        .Method<&Self::SheetSubDone>("SheetSubDone")
        .Method<&Self::AtlasSubDone>("AtlasSubDone")
        .Method<&Self::SheetNameSubDone>("SheetNameSubDone")
        .Method<&Self::AtlasNameSubDone>("AtlasNameSubDone")
        .Field<&Self::singleSpriteReference>("singleSpriteReference", Authored | Scripted)
        .Field<&Self::spriteSheetReferences>("spriteSheetReferences", Authored | Scripted)
        .Field<&Self::spriteSheetReference>("spriteSheetReference", Authored | Scripted)
        .Field<&Self::spriteAtlasReference>("spriteAtlasReference", Authored | Scripted)
        .Field<&Self::spriteSubAssetReference>("spriteSubAssetReference", Authored | Scripted)
        .Field<&Self::atlasSubAssetReference>("atlasSubAssetReference", Authored | Scripted)
        .Field<&Self::spritesToChange>("spritesToChange", Authored | Scripted)
        .Field<&Self::sprites1>("sprites1")
        .Field<&Self::sprites2>("sprites2")
        .Field<&Self::sprites3>("sprites3")
        .Field<&Self::loadType>("loadType", Authored | Scripted)
        .Field<&Self::luaFunc1>("luaFunc1")
        .Field<&Self::luaFunc2>("luaFunc2")
        .Field<&Self::luaFunc3>("luaFunc3");
}

}  // namespace

void DescribeAddressableTypes(Types& types) {
    using Self = AddressablesManager;
    // A pointer to a function carries no default arguments, so the null parent of Instantiate and
    // InstantiateAsync is repeated here and has to agree with the header. LoadAssetAsync and
    // LoadAsset are templates, which have no address until a type is chosen, so each type would
    // need an entry of its own.
    types.Class<Self>("AddressablesManager")
        .Static<[] { return std::make_shared<Self>(); }>("New")
        .Static<&Self::Init>("Init")
        .Static<&Self::CreateAddressablesPool>("CreateAddressablesPool")
        .Static<&Self::GetAddressableSpriteLoader>("GetAddressableSpriteLoader")
        .Static<&Self::LoadGameObjectAsset>("LoadGameObjectAsset")
        .Static<&Self::CheckExternalResExist>("CheckExternalResExist")
        .Static<&Self::loadResCoroutine>("loadResCoroutine")
        .Static<&Self::LoadSceneAsync>("LoadSceneAsync")
        .Static<&Self::Instantiate>("Instantiate", nullptr)
        .Static<&Self::InstantiateAsync>("InstantiateAsync", nullptr)
        .Static<&Self::ReleaseInstance>("ReleaseInstance");
    DescribeSpriteLoader(types);
}
