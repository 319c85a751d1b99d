// What comes straight from the web: models, background downloads and images.

#include <map>

#include "content/downloads/Room.h"
#include "content/dynamic/AssetMgr.h"
#include "content/store/DataStore.h"
#include "core/config/AppConst.h"
#include "engine/assets/Texture.h"
#include "engine/base/Files.h"
#include "engine/base/Lasting.h"
#include "engine/base/Md5.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Text.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

namespace {

using Job = AssetMgr::Job;
using ImageCallback = Delegate<void(std::string, std::string)>;

// A request can complete and still bring an error page, so FetchImage and FetchInBackground ask
// for this status besides Failed().
constexpr int statusOk = 200;
constexpr float afterImagePause = 0.01f;

// A path in `modelComFunDic` means that its load is under way, even if its list of callbacks is
// empty.
struct Models {
    std::map<std::string, Job> ModelDic;
    std::map<std::string, std::vector<JobCallback>> modelComFunDic;  ///< Of the loads under way.
};

// The job is stored before the callbacks run, so one that calls LoadModel for this path again is
// answered at once. The waiting list is taken out first, so no call can change it during the loop,
// and a callback that throws does not stop the others.
void OnModelLoaded(const std::string& path, const Job& job) {
    Models& models = Lasting<Models>();
    models.ModelDic[path] = job;
    if (const auto waiting = models.modelComFunDic.extract(path))
        for (const JobCallback& callback : waiting.mapped()) Guarded([&] { callback(job); });
}

// For the file "/a/b" the callback's second argument is {"data":{"file":"/a/b"},"success":true}.
// The path is present after a failure too, so `success` has to be read.
void AnswerImage(const ImageCallback& callback, const std::string& cmd, const std::string& file, bool success) {
    if (callback)
        callback(cmd, fmt::format(R"({{"data":{{"file":{}}},"success":{}}})", Text::QuoteJson(file), success));
}

/// The picture as a JPEG; none when it does not decode.
std::optional<std::string> AsJpeg(std::string_view image) {
    Texture& texture = Create<Texture>();
    // Destroys the scratch texture on each way out, including an exception from decoding or
    // encoding.
    const ScopeExit discard([&] { Destroy(&texture); });
    return texture.Decode(image) ? std::optional(texture.EncodeJpeg()) : std::nullopt;
}

/// Whether the file now holds the bytes. For want of room it waits for room, and writes them again.
Routine StoreWithRoom(std::string file, std::string bytes, std::shared_ptr<bool> stored) {
    for (;;) {
        // Carries the message out of the handler, because C++ does not allow co_await inside a
        // catch block. It stays empty after a successful write and after any other error, and then
        // the routine ends.
        std::string lack;
        try {
            DataStore::Write(file, bytes);
            *stored = true;
            Room::Found();
        } catch (const NoRoom& error) {
            lack = error.what();
        } catch (const std::exception& error) {
            // An error other than lack of room is not retried; `stored` keeps the false that
            // FetchImage gave it.
            Log::Exception(error);
        }
        if (lack.empty()) co_return;
        co_await Room::Await(lack);
    }
}

// The arguments are taken by value because the routine goes on after HttpDownload has returned,
// when references to its strings may no longer hold.
Routine FetchImage(std::string url, std::string file, std::string cmd, ImageCallback callback) {
    const auto request = WebRequest::Get(url);
    co_await request->Send();
    if (!request->Failed()) Log::Info("下载头像url成功=" + url);
    // A failed request, another status and a body that does not decode all give none. Nothing is
    // then written, and the callback hears of a failure.
    const auto jpeg =
        !request->Failed() && request->GetStatus() == statusOk ? AsJpeg(request->GetBody()) : std::nullopt;
    // The awaited routine hands back no value, so its result comes through this shared flag.
    const auto written = std::make_shared<bool>(false);
    if (jpeg) co_await StoreWithRoom(file, *jpeg, written);
    const bool stored = *written;
    if (stored) {
        // A stored picture is answered after two waits of 0.01 seconds; a failure is answered
        // without them.
        co_await Seconds(afterImagePause);
        co_await Seconds(afterImagePause);
    }
    AnswerImage(callback, cmd, file, stored);
}

}  // namespace

Job AssetMgr::LoadWeb(const std::string& pathName, const std::optional<std::string>& v, AssetType type,
                      JobCallback callback, AnyValue target, JobCallback errorFun, int timeout, int loadMaxIndex) {
    if (!AppConst::UpdateMode) return LoadDataPath(pathName, pathName, type, callback);
    // A missing or empty `v` adds no query; "abc" adds "?v=abc".
    const std::string address = WebUrl + pathName + (v && !v->empty() ? "?v=" + *v : "");
    return LoaderBytesVO::Load(false, address, pathName, type, callback, target, errorFun, timeout, loadMaxIndex);
}

// The request goes to the server in either mode, with the loader's defaults and no error action.
Job AssetMgr::Load(const std::string& pathName, AssetType type, JobCallback callback, AnyValue target) {
    return LoaderBytesVO::Load(false, WebUrl + pathName, pathName, type, callback, target);
}

// One load serves all who ask for a path while it is under way: the first call starts it, later
// ones only add their callback, and OnModelLoaded answers them together. After a failure the
// path's entry is erased, so the next call is a first one again and sends a new request.
void AssetMgr::LoadModel(const std::string& path, JobCallback callback) {
    Models& models = Lasting<Models>();
    if (const auto loaded = models.ModelDic.find(path); loaded != models.ModelDic.end()) {
        if (callback) callback(loaded->second);
        return;
    }
    const auto [waiting, isFirst] = models.modelComFunDic.try_emplace(path);
    // Must come before the load starts, since the loader may call back inside the call and would
    // then miss this callback.
    if (callback) waiting->second.push_back(std::move(callback));
    if (!isFirst) return;
    LoaderBytesVO::Load(
        false, WebUrl + path, path, &TypeOf<SceneObject>(), [path](Job job) { OnModelLoaded(path, job); }, {},
        [&models, path](Job) { models.modelComFunDic.erase(path); });
}

// Affects finished models only. A load under way keeps its waiting callbacks and stores its model
// when it arrives.
void AssetMgr::ClearModel() { Lasting<Models>().ModelDic.clear(); }

Routine AssetMgr::KeepDownload(std::shared_ptr<const WebRequest> reply, FileVdataInfo entry, std::string logPrefix,
                               Action stored, Action failed) {
    // Plain joining is enough here because Parse accepts only flat names into the list that the
    // entry comes from.
    const std::string file = DataPath() + entry.bundleName;
    co_await Room::Keep(
        std::move(reply), file, {entry.bundleName, entry.vData}, BodyKind::Named(entry.bundleName),
        [=] {
            Log::Info("{}开始写入文件={}", logPrefix, file);
            Log::Info("{}写入文件完成={}", logPrefix, file);
            if (stored) stored();
        },
        [=](const std::string& why) {
            // With an empty reason nothing is logged, but `failed` runs all the same.
            if (!why.empty()) Log::Error("{}写入文件出错={}", logPrefix, why);
            if (failed) failed();
        });
}

void AssetMgr::DownloadBackRes(const std::string& pathName, Action callback, Action errorFun) {
    if (AppConst::UpdateMode) {
        // The entry is copied into the routine, so the download does not depend on the list, which
        // a new Init may replace meanwhile.
        if (const auto entry = GetFileBundleInfo(pathName))
            return StartRoutine(FetchInBackground(*entry, callback, errorFun));
        Log::Error("找不到后台要下载的资源: " + pathName);
    }
    if (errorFun) errorFun();
}

Routine AssetMgr::FetchInBackground(FileVdataInfo entry, Action callback, Action errorFun) {
    const std::string address = FormatPath(AddressOf(entry));
    const auto request = WebRequest::Get(address);
    co_await request->Send();
    if (request->Failed()) Log::Info(address + "后台加载失败:" + address);
    if (!request->Failed() && request->GetStatus() == statusOk) {
        // From here KeepDownload runs one of the two actions, so the routine must end without
        // reaching the `errorFun` below.
        co_await KeepDownload(request, entry, "后台", callback, errorFun);
        co_return;
    }
    if (errorFun) errorFun();
}

void AssetMgr::DownloadRes(const std::string& pathName, NameCallback callback, NameCallback errorFun) {
    // The inner lambda copies the path and the callback, since it runs after this call's
    // references may have ended. An empty callback stays null, so the tests in DownloadBackRes
    // still work.
    const auto withPath = [&](const NameCallback& tell) { return tell ? Action([=] { tell(pathName); }) : nullptr; };
    DownloadBackRes(pathName, withPath(callback), withPath(errorFun));
}

void AssetMgr::HttpDownload(const std::string& url, const std::string& cmd, ImageCallback callback, float /*timeout*/) {
    // Naming the file by the digest of its address lets a later call for the same address find it
    // and answer inside the call, without a request.
    const std::string file = DataPath() + Md5::Hex(url);
    Files::Exists(file) ? AnswerImage(callback, cmd, file, true) : StartRoutine(FetchImage(url, file, cmd, callback));
}

Texture& AssetMgr::ReadImg(const std::string& path, int width, int height) {
    // Read before the texture is created, so a file that cannot be read leaves no texture behind.
    const std::string bytes = Files::Read(path);
    Texture& texture = Create<Texture>(width, height);
    texture.Decode(bytes);
    return texture;
}

std::string AssetMgr::GetByteToUtfString(std::string_view bytes, int headSize) {
    // The signed size keeps a negative head from being compared as a huge number. A head of -1
    // counts as 0, one equal to the size gives an empty string, and a longer one throws.
    if (headSize > std::ssize(bytes))
        throw Error("a head of {} bytes is longer than the {} there are", headSize, bytes.size());
    return Text::ToValidUtf8(bytes.substr(static_cast<std::size_t>(std::max(headSize, 0))));
}

std::optional<std::string> AssetMgr::GetExtName(AssetType type) {
    static const std::map<std::string_view, const char*> extensions{
        {"Engine.SceneObject", ".prefab"}, {"Engine.Texture", ".png"},   {"Engine.Sprite", ".png"},
        {"Engine.AudioClip", ".mp3"},      {"Engine.Material", ".mat"},  {"Engine.Shader", ".shader"},
        {"Engine.Font", ".ttf"},           {"Engine.TextAsset", ".json"}};
    // No type counts as a SceneObject and gives ".prefab"; a type that the table lacks gives none.
    const auto found = extensions.find((type ? *type : TypeOf<SceneObject>()).name);
    return found == extensions.end() ? std::nullopt : std::optional<std::string>(found->second);
}
