/*
 * Registers the bundle classes, the download levels and the loader's record type with the engine's
 * type table, under the names given as strings. DescribeBundleTypes is the entry point, and calls
 * one helper for the resource manager and one for the bundle loader. Static functions are wrapped
 * in lambdas that take an object, so that they are registered as methods like the rest. The
 * strings are separate from the C++ names, so renaming a member in code does not rename it here.
 */
#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/ResourceManager.h"
#include "content/bundles/SimAssetManager.h"
#include "content/downloads/MultiDownMgr.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/types/Describer.h"

using namespace Engine;
using namespace Velmor::Manager;

namespace {

void DescribeResourceManager(Types& types) {
    using Self = ResourceManager;
    // Values after a method's name stand for its trailing parameters and repeat the defaults in
    // the header, which a member pointer does not carry; a default changed there must be changed
    // here too. Pick names the signature of LoadAssetAsync because a template overload shares its
    // name, and this is the one that takes a script function.
    types.Class<Self, BaseManager>("Velmor.Manager.ResourceManager")
        .Method<&Self::GetSimAssetManager>("GetSimAssetManager")
        .Method<&Self::GetAssetBundleManager>("GetAssetBundleManager")
        .Method<&Self::UnloadAssetBundle>("UnloadAssetBundle", false, false)
        .Method<&Self::IsExistAssetBundle>("IsExistAssetBundle")
        .Method<&Self::DownloadDynamicRes>("DownloadDynamicRes", nullptr, nullptr)
        .Method<&Self::UnloadAssetTexture>("UnloadAssetTexture")
        .Method<&Self::UnloadAssetMat>("UnloadAssetMat")
        .Method<&Self::InitResManifest>("InitResManifest")
        .Method<&Self::InitResManifestLuaFunc>("InitResManifestLuaFunc")
        .Method<&Self::PreloadAssetBundle>("PreloadAssetBundle")
        .Method<Pick<void(const std::string&, AssetNames, const Type*, Script::Function, DownLevel), Self>(
            &Self::LoadAssetAsync)>("LoadAssetAsync", DownLevel::Middle)
        .Method<&Self::LoadAddressableAsync>("LoadAddressableAsync")
        .Method<&Self::LoadAssetAsyncAb>("LoadAssetAsyncAb")
        .Method<&Self::LoadLocalIconDic>("LoadLocalIconDic")
        .Method<&Self::ChangeToSprite>("ChangeToSprite")
        .Method<&Self::TakeSnapshot>("TakeSnapshot")
        .Method<&Self::ClearSnapshot>("ClearSnapshot")
        .Method<&Self::DiffSnapshot>("DiffSnapshot")
        .Method<&Self::LoadIcon>("LoadIcon");
}

void DescribeBundleLoader(Types& types) {
    using Self = AssetBundleManager;
    // The loader's function is static, so the object is accepted and ignored. This only returns
    // the routine, whereas ResourceManager's method of the same name also starts it. It must be
    // constexpr and capture nothing, since it is passed as a template argument.
    constexpr auto download = [](Self&, std::string abName, Script::Table table, Script::Function func) {
        return Self::DownloadDynamicRes(std::move(abName), std::move(table), std::move(func));
    };
    // DownloadDynamicRes and StartDownloadRes are two names for the same wrapper, so a change to
    // it affects both.
    types.Class<Self>("Velmor.Manager.AssetBundleManager")
        .Constructor<ResourceManager*>()
        .Method<&Self::Initialize>("Initialize")
        .Method<&Self::CheckExistAssetOutSide>("CheckExistAssetOutSide")
        .Method<&Self::LoadAsset>("LoadAsset")
        .Method<&Self::LoadAsset2>("LoadAsset2")
        .Method<&Self::CheckDownloadAB>("CheckDownloadAB")
        .Method<&Self::PreDownloadAllAB>("PreDownloadAllAB")
        .Method<&Self::GetLoadShader>("GetLoadShader")
        .Method<&Self::IsExistAssetBundle>("IsExistAssetBundle")
        .Method<download>("DownloadDynamicRes", nullptr, nullptr)
        .Method<download>("StartDownloadRes", nullptr, nullptr)
        .Method<&Self::Update>("Update")
        .Method<&Self::UnloadAssetBundle>("UnloadAssetBundle", false, false)
        .Method<&Self::PrintAllAssetBundle>("PrintAllAssetBundle")
        .Method<[](Self&, Texture* texture) { Self::UnloadAssetTexture(texture); }>("UnloadAssetTexture")
        .Method<[](Self&, Material* material) { Self::UnloadAssetMat(material); }>("UnloadAssetMat")
        .Field<&Self::checkStr1>("checkStr1")
        .Field<&Self::checkStr2>("checkStr2")
        .Field<&Self::checkStr3>("checkStr3")
        .Field<&Self::checkStr4>("checkStr4")
        .Field<&Self::dontCheckDownLoadList>("dontCheckDownLoadList")
        // A copy of the table: the loader relies on every entry having a record.
        .Property<[](Self& self) { return self.LoadedAssetBundles(); }>("LoadedAssetBundles");

    // Read-only, so that the bundle pointer and its reference count can be inspected through this
    // description but not assigned.
    types.Class<AssetBundleInfo>("Velmor.Manager.AssetBundleInfo")
        .Field<&AssetBundleInfo::m_AssetBundle>("m_AssetBundle", ReadOnly)
        .Field<&AssetBundleInfo::m_ReferencedCount>("m_ReferencedCount", ReadOnly);
}

}  // namespace

void DescribeBundleTypes(Types& types) {
    types.Enum<DownLevel>("DownLevel",
                          {{"High", DownLevel::High}, {"Middle", DownLevel::Middle}, {"Low", DownLevel::Low}});
    types.Component<MultiDownMgr>("MultiDownMgr").Unlisted();
    // Registered by name alone, with no methods or fields; GetSimAssetManager has this class as
    // its result.
    types.Class<SimAssetManager>("Velmor.Manager.SimAssetManager").Unlisted();
    DescribeResourceManager(types);
    DescribeBundleLoader(types);
}
