/*
 * Registers the types of dynamic loading, with their members, under fixed names.
 * `DescribeDynamicResourceTypes` is the entry point: it describes the two small types itself and
 * leaves the job and the loader to the two helpers. The values after a name stand for the last
 * parameters of that function. They have to be written out because a function pointer does not
 * carry the default arguments of its declaration, so a changed default in a header must be changed
 * here as well.
 */
#include "content/dynamic/AssetMgr.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Describer.h"

using namespace Engine;

namespace {

// Stands for an omitted callback, type or other value that may be absent.
constexpr std::nullptr_t none = nullptr;
// Taken from the job's own constant, so the number of attempts given here follows a change there.
constexpr int attempts = LoaderBytesVO::defaultAttempts;

// `AfterCallbacks`, `LastFailure`, `isDamaged` and `isStale` are not registered, so they cannot be
// reached by name through this description.
void DescribeJob(Types& types) {
    using Self = LoaderBytesVO;
    // Defaults fill parameters from the end. The eight of `Load` start at `type`, leaving
    // `isLocalPath`, `resPath` and `resName` to be given; `New` has nine, because `isLoad` stands
    // between `target` and `errorFun`. Their order must match the signature. `LoadIngMainIndex` is
    // static, so a change to it applies to all jobs from the next time `LoadNext` compares it.
    types.Class<Self>("LoaderBytesVO")
        .Static<&Self::New>("New", none, none, none, false, none, 0, attempts, true, false)
        .Static<&Self::Load>("Load", none, none, none, none, 0, attempts, true, false)
        .Static<&Self::DownLoad>("DownLoad", none, none)
        .Method<&Self::ExeComFun>("ExeComFun", false)
        .Method<&Self::GetAssetBundle>("GetAssetBundle")
        .Method<&Self::GetPrefab>("GetPrefab")
        .Method<&Self::GetTypeAssetBundleData>("GetTypeAssetBundleData")
        .Method<&Self::GetTextAssetByteToUtfString>("GetTextAssetByteToUtfString")
        .Method<&Self::LoadAssetBundleData>("LoadAssetBundleData")
        .Method<&Self::GetWebData>("GetWebData")
        .Method<&Self::GetWebText>("GetWebText")
        .Method<&Self::Progress>("Progress")
        .Method<&Self::IsWWW>("IsWWW")
        .Method<&Self::Dispose>("Dispose")
        .Field<&Self::resName>("resName")
        .Field<&Self::resPath>("resPath")
        .Field<&Self::type>("type")
        .Field<&Self::data>("data")
        .Field<&Self::target>("target")
        .Field<&Self::isLoadAll>("isLoadAll")
        .Field<&Self::isLocalPath>("isLocalPath")
        .Field<&Self::asset>("asset")
        .Field<&Self::LoadIngMainIndex>("LoadIngMainIndex");
}

// Here too the defaults belong to the last parameters, so adding or moving a parameter in
// `AssetMgr` means going over its entry.
void DescribeLoader(Types& types) {
    using Self = AssetMgr;
    // `FormatPath` goes through a lambda that turns an absent path into an empty one, since the
    // function itself is called with a text. The strings are independent of the C++ names:
    // renaming a member in C++ leaves its registered name as it was until the string is edited.
    types.Class<Self>("AssetMgr")
        .Static<&Self::Init>("Init")
        .Static<&Self::LoadAssetBundle>("LoadAssetBundle", none, none, none, none, true, false)
        .Static<&Self::LoadRes>("LoadRes", none, none, true, false)
        .Static<&Self::GetRes>("GetRes")
        .Static<&Self::AddResLoad>("AddResLoad")
        .Static<&Self::RemoveLoad>("RemoveLoad")
        .Static<&Self::UnloadAssetBundleBy>("UnloadAssetBundleBy")
        .Static<&Self::CheckUpdateFile>("CheckUpdateFile")
        .Static<&Self::AddLoadResList>("AddLoadResList", none, none, 1, true, false)
        .Static<&Self::LoadWWWPath>("LoadWWWPath", none, none, none, true, false)
        .Static<&Self::LoadStreamingAssetsPath>("LoadStreamingAssetsPath", none, none, none)
        .Static<&Self::LoadDataPath>("LoadDataPath", none, none, none, true)
        .Static<&Self::LoadWeb>("LoadWeb", none, none, none, 0, attempts)
        .Static<&Self::Load>("Load", none, none)
        .Static<&Self::CheckMd5File>("CheckMd5File")
        .Static<&Self::CheckMd5FileStreamingAssets>("CheckMd5FileStreamingAssets")
        .Static<&Self::GetFileBundleInfo>("GetFileBundleInfo")
        .Static<&Self::GetFileBundleInfoAllName>("GetFileBundleInfoAllName")
        .Static<&Self::GetFileBundleInfoVData>("GetFileBundleInfoVData")
        .Static<&Self::GetAllfileNameList>("GetAllfileNameList")
        .Static<&Self::DownloadBackRes>("DownloadBackRes", none, none)
        .Static<&Self::DownloadRes>("DownloadRes", none, none)
        .Static<&Self::HttpDownload>("HttpDownload", 10)
        .Static<&Self::ReadImg>("ReadImg", 200, 200)
        .Static<&Self::LoadModel>("LoadModel", none)
        .Static<&Self::ClearModel>("ClearModel")
        .Static<&Self::LoadAndSetSprite>("LoadAndSetSprite")
        .Static<&Self::LoadScene>("LoadScene")
        .Static<&Self::GetByteToUtfString>("GetByteToUtfString", 0)
        .Static<&Self::GetExtName>("GetExtName")
        .Static<&Self::GetWWWStreamingAssetsPath>("GetWWWStreamingAssetsPath")
        .Static<[](std::optional<std::string_view> path) { return Self::FormatPath(path.value_or("")); }>("FormatPath")
        .Static<&Self::PrintAllResMap>("PrintAllResMap")
        .StaticProperty<&Self::DataPath>("DataPath")
        .Field<&Self::LoadMonoBehaviour>("LoadMonoBehaviour")
        .Field<&Self::WebUrl>("WebUrl")
        .Field<&Self::LoaderResList0>("LoaderResList0")
        .Field<&Self::LoaderResList1>("LoaderResList1")
        .Field<&Self::LoaderResList2>("LoaderResList2");
}

}  // namespace

void DescribeDynamicResourceTypes(Types& types) {
    // The three fields are registered as read-only, unlike those of the job and the loader.
    types.Class<FileVdataInfo>("FileVdataInfo")
        .Field<&FileVdataInfo::bundleName>("bundleName", ReadOnly)
        .Field<&FileVdataInfo::vData>("vData", ReadOnly)
        .Field<&FileVdataInfo::size>("size", ReadOnly);
    // Registered by name alone, without fields or methods.
    types.Class<LoaderRes>("LoaderRes").Unlisted();
    DescribeJob(types);
    DescribeLoader(types);
}
