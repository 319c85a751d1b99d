/*
 * Checks how AssetMgr finds dynamic resources: in the data folder, in the package or on a local
 * server, judged by the digests in dynamicfiles.txt. The fixture packs some resources into the
 * package and leaves others on the server; Init loads the list and then clears the request log, so
 * that Fetches counts only what the test itself causes. A test that alters the served list has to
 * do so before Init. Most tests run Lua through the global load, which returns a job or nil, and
 * then compare requests, logged errors and stored files. The last part damages a stored copy in
 * several ways and expects the same load to recover.
 */
#include <array>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include "content/downloads/KnownDigests.h"
#include "content/dynamic/AssetMgr.h"
#include "core/config/AppConst.h"
#include "engine/base/Files.h"
#include "engine/base/Loop.h"
#include "engine/base/Md5.h"
#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/toolkit/Loader.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "pack/Settings.h"
#include "support/LocalServices.h"
#include "support/game/GameTest.h"
#include "support/game/PackedContent.h"

using namespace Engine;
using namespace testing;
using Services::Fault;
using Support::Png;

namespace {

struct DynamicResourceTest : Support::GameTest {
    DynamicResourceTest() {
        // What lies under Far is kept out of the package, so its first load has to go to the
        // server, while Near and Scenes can be read locally.
        PackContent(*this, {{"pack.json", R"({"serverOnly": ["DynamicRes/Far/"]})"},
                            {"DynamicRes/Near/A.template.json", "{}"},
                            {"DynamicRes/Near/B.txt", "b"},
                            {"DynamicRes/Near/C.txt", "c"},
                            {"DynamicRes/Near/D.txt", "d"},
                            {"DynamicRes/Scenes/Yard.scene.json", "{}"},
                            {"DynamicRes/Far/Face.png", Png(5, 5)},
                            {"DynamicRes/Far/Cart.template.json", "{}"}});
        AppConst::ResUrlFront = services.web.Url(AppConst::ResUrlPath);
        // Turns the two callbacks of LoadAssetBundle into one return value: the job on success,
        // nil on failure. It waits, so it must be called from Lua that may be suspended.
        Lua(R"(function load(path, type)
                   local job, failed
                   AssetMgr.LoadAssetBundle(path, function(got) job = got end, type, nil, function() failed = true end)
                   Engine.WaitUntil(function() return job or failed end)
                   return job
               end)");
    }

    // Init is given no callback here, so its end is read from the log, where both the total and
    // the local count of files must have appeared. The requests made for the list are forgotten
    // afterwards.
    void Init() {
        AssetMgr::Init(nullptr, nullptr);
        const auto hasLine = [&](const char* start) { return Value(Lines(), Contains(StartsWith(start))); };
        ASSERT_TRUE(StepUntil([&] { return hasLine("动态文件总数") && hasLine("本地动态文件总数"); }));
        services.web.ForgetRequests();
    }

    std::string Served(const std::string& name) const {
        return Path("server/" + Pack::Settings().DynamicFolder() + name);
    }
    std::size_t Fetches(const std::string& name) const { return services.web.Requests(name).size(); }

    Support::LocalServices services{*this};
};

TEST_F(DynamicResourceTest, SourceIsTheDataFolderThenThePackageThenTheServerByDigest) {
    // Neither this copy nor the package's near@b below fits the digest in the server's list, so
    // each must be passed over and fetched once. The untouched near@a must cause no request.
    WriteData("far@face.kelbund", "stale");
    WriteFile("package/StreamingAssets/DynamicRes/near@b.kelbund", "damaged");
    Init();
    // The later loads of Far/Face get the same job, and a newly given target replaces the old one.
    // RemoveLoad destroys the sprite and forgets the job but keeps the stored file, so the load
    // after it is local and the count of fetches stays at one.
    Play(R"(assert(AssetMgr.CheckUpdateFile("Near/A") and not AssetMgr.CheckUpdateFile("Far/Face"))
            local near = load("Near/A")
            equal(near:GetPrefab().name, "A"); equal(near:LoadAssetBundleData("Near/A.prefab"), near.data)
            equal(load("Near/B", Engine.TextAsset):GetTextAssetByteToUtfString(), "b")

            local first = AssetMgr.LoadAssetBundle("Far/Face", nil, Engine.Sprite, "first")
            equal(load("Far/Face", Engine.Sprite), first); equal(first.target, "first")
            local sprite = first.data
            equal(sprite.rect.width, 5)
            local target = {}
            equal(AssetMgr.LoadAssetBundle("Far/Face", nil, nil, target).target, target)

            AssetMgr.RemoveLoad("Far/Face")
            assert(not Engine.Object.IsAlive(sprite) and not AssetMgr.GetRes("Far/Face"))
            assert(load("Far/Face", Engine.Sprite).isLocalPath)
            equal(load("Nowhere"), nil))");
    EXPECT_EQ(Fetches("near@a"), 0);
    EXPECT_EQ(Fetches("near@b"), 1);
    EXPECT_EQ(Fetches("far@face"), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("AssetBundle资源为null333333"), StartsWith("本地加载文件找不到"),
                                          "找不到AssetBundle: Nowhere"));
}

TEST_F(DynamicResourceTest, ListNamesStayInTheDataFolderAndLineEndsOutOfAddresses) {
    const std::string md5 = Md5::HexOfFile(Served("far@cart.kelbund"));
    // The list holds a line without a digest, a name that climbs out of the folder and two names
    // that differ only in case and ending. Only far@cart may remain, with the digest of its good
    // line.
    Files::Write(Served("dynamicfiles.txt"),
                 "lonely\r\nui.x/../../evil|0\r\nFar@Cart.old|0\r\nfar@cart.kelbund|" + md5 + "\r\n");
    // Lies one level above the data folder, where ../precious leads. A check with a digest that
    // does not fit must neither accept it nor remove it.
    const std::string outside = WriteFile("data/precious", "mine");
    Init();
    EXPECT_THAT(AssetMgr::GetAllfileNameList(), ElementsAre("far@cart"));
    EXPECT_FALSE(AssetMgr::CheckMd5File("../precious", "0"));
    EXPECT_TRUE(Files::Exists(outside));

    Play(R"(assert(load("far/cart") and AssetMgr.CheckUpdateFile("FAR/CART")))");
    // The address has to end exactly with the digest. A carriage return kept from the list's line
    // ending would follow it here.
    EXPECT_THAT(services.web.Requests().at(0).target, EndsWith("far@cart.kelbund?v=" + md5));
}

TEST_F(DynamicResourceTest, ThePackagesCopyIsTakenOnlyWhenTheServersListGivesItsDigest) {
    Init();
    const std::string md5 = Md5::HexOfFile(Served("near@a.kelbund"));
    // Spaces around the digest and capital letters do not matter, since both forms name the same
    // bytes. An empty digest proves nothing, so the package's copy is not taken on its strength.
    const std::pair<std::string, bool> cases[] = {
        {md5, true}, {" " + Text::ToUpper(md5) + " ", true}, {"", false}, {Md5::Hex("other"), false}};
    for (const auto& [listed, taken] : cases)
        EXPECT_EQ(AssetMgr::CheckMd5FileStreamingAssets("near@a.kelbund", listed), taken) << listed;
}

TEST_F(DynamicResourceTest, UnreachableListIsAskedForAgainFromTheDialog) {
    WriteFile("package/Resources/Fairy/NetErrorTips.ui.json", R"({"components": {"NetErrorTipsWin": {}}})");
    // The smallest dialog that will do: a panel with the nested nodes prefab, 2 and btn_quit, of
    // which the test uses only the button.
    WriteFile("package/Resources/Prefabs/UI/NetErrorPanel.template.json", R"({
        "components": [{"type": "Engine.RectTransform"}],
        "children": [{"name": "prefab", "children": [{"name": "2", "children": [
            {"name": "btn_quit", "components": [{"type": "Engine.Button"}]}]}]}]})");
    SceneObject& canvas = Spawn(R"({"tag": "UICanvas", "components": [{"type": "Engine.Canvas"}]})");
    // Names neither a path nor a count, so every request fails until the faults are cleared.
    services.web.AddFault({.kind = Fault::Status, .status = 503});
    bool ready = false;
    AssetMgr::Init(nullptr, [&] { ready = true; });
    ASSERT_TRUE(StepUntil([&] { return canvas.GetComponentInChildren<Button>(); }));
    // The list is asked for twice before the dialog appears, and the caller has heard nothing by
    // then.
    EXPECT_EQ(Fetches("dynamicfiles.txt"), 2);
    EXPECT_FALSE(ready);

    services.web.ClearFaults();
    // Presses the dialog's button. The same request is sent again, this time with success, and
    // only then is the original callback run.
    canvas.GetComponentInChildren<Button>()->onClick();
    ASSERT_TRUE(StepUntil([&] { return ready; }));
    // The retry must use the very address of the first attempt, query included.
    EXPECT_EQ(services.web.Requests().back().target, services.web.Requests().front().target);
}

TEST_F(DynamicResourceTest, AListThatIsNoListIsAskedForAgainFromTheDialog) {
    WriteFile("package/Resources/Fairy/NetErrorTips.ui.json", R"({"components": {"NetErrorTipsWin": {}}})");
    WriteFile("package/Resources/Prefabs/UI/NetErrorPanel.template.json", R"({
        "components": [{"type": "Engine.RectTransform"}],
        "children": [{"name": "prefab", "children": [{"name": "2", "children": [
            {"name": "btn_quit", "components": [{"type": "Engine.Button"}]}]}]}]})");
    SceneObject& canvas = Spawn(R"({"tag": "UICanvas", "components": [{"type": "Engine.Canvas"}]})");
    // The first four bodies are pages or plain words, which must not be read as a list; the empty
    // one is a valid list without entries.
    const struct {
        const char* body;  ///< Answered, with status 200, in the place of the list.
        bool taken;
    } cases[] = {
        {"<!DOCTYPE html><p>Sign in", false},
        {"<head><title>Wi-Fi</title></head><body>Sign in</body>", false},
        {R"(<?xml version="1.0"?><html><body>Sign in</body></html>)", false},
        {"Service Unavailable", false},
        {"", true},  // Content without dynamic resources lists none.
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.body);
        services.web.ClearFaults();
        // Only the first request is spoiled, so the press of the button further down gets the real
        // list.
        services.web.AddFault({.kind = Fault::ReplaceBody, .path = "dynamicfiles.txt", .nth = 1, .body = each.body});
        bool ready = false;
        AssetMgr::Init(nullptr, [&] { ready = true; });
        // Either outcome ends the wait, the callback or the dialog, so a wrong decision fails the
        // comparison below instead of running out of time.
        ASSERT_TRUE(StepUntil([&] { return ready || canvas.GetComponentInChildren<Button>(); }));
        EXPECT_EQ(ready, each.taken);
        if (each.taken) {
            EXPECT_THAT(AssetMgr::GetAllfileNameList(), IsEmpty());
            // An accepted list brings up no dialog, so there is no button to press.
            continue;
        }
        EXPECT_THAT(Lines(LogKind::Warning),
                    Contains(AllOf(StartsWith("dynamicfiles.txt arrived, but is not a file list"),
                                   EndsWith("and is not kept"))));
        canvas.GetComponentInChildren<Button>()->onClick();
        ASSERT_TRUE(StepUntil([&] { return ready; }));
        // Shows that the refused body left nothing behind and that the real list took its place.
        EXPECT_THAT(AssetMgr::GetAllfileNameList(), Contains("far@cart"));
    }
}

TEST_F(DynamicResourceTest, FailuresAreDeliveredAndNeverCached) {
    Init();
    services.web.AddFault({.kind = Fault::ReplaceBody, .path = "cart", .body = "<html>"});
    services.web.AddFault({.kind = Fault::Status, .path = "face", .status = 503});
    services.web.AddFault({.kind = Fault::Status, .path = "odd", .status = 202});
    // The function error stands in for the success callbacks, so any success would be logged and
    // upset the list of errors below. The two failures counted are the answer with status 202 and
    // the job that is disposed of at once. The last wait gives the model's attempts time to run
    // out.
    Play(R"(equal(load("Far/Cart"), nil); equal(load("Far/Face"), nil); equal(AssetMgr.GetRes("Far/Cart"), nil)
            local failures = 0
            local function failed() failures = failures + 1 end
            LoaderBytesVO.DownLoad(AssetMgr.WebUrl .. "odd", "odd", error, failed)
            AssetMgr.LoadWeb("near@c.kelbund", nil, nil, error, nil, failed):Dispose()
            AssetMgr.LoadModel("far@cart.kelbund", error)
            Engine.WaitUntil(function() return failures == 2 end)
            Engine.WaitSeconds(12))");
    // One load makes five attempts. The cart has ten because LoadModel goes through another five
    // after the load's.
    EXPECT_EQ(Fetches("face"), 5);
    EXPECT_EQ(Fetches("cart"), 10);  // A page in place of the bundle is a failed attempt, for the model too.
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("远程加载文件找不到"), StartsWith("远程加载文件找不到")));

    services.web.ClearFaults();
    // Once the server is well again the same paths must load, which they could not if a failure
    // had been kept as the result. The model is loaded a second time after ClearModel to show that
    // clearing leaves it loadable.
    Play(R"(LoaderBytesVO.New(false, "", "Far/Cart")  -- Never started, so nobody may wait for it.
            assert(load("Far/Cart"))
            for _ = 1, 2 do
                local model
                AssetMgr.LoadModel("far@cart.kelbund", function(job) model = job.data end)
                Engine.WaitUntil(function() return model end)
                AssetMgr.ClearModel()
            end)");
}

TEST_F(DynamicResourceTest, StalledAttemptIsAbandonedAndAnEndlessJobStartsOver) {
    Init();
    // Only the first request is held back without an answer, so the job can succeed only if it
    // gives that one up and asks again.
    services.web.AddFault({.kind = Fault::Hold, .nth = 1});
    // One attempt is allowed, and the last argument makes the job endless. Its failure callback
    // must never run, because running out of attempts starts the job over instead of ending it.
    const auto job = LoaderBytesVO::Load(
        false, AssetMgr::WebUrl + "dynamicfiles.txt", "list", nullptr, nullptr, {}, [](auto) { FAIL(); }, 0, 1, true,
        true);
    IoInFlight::SetPatience(0.001);
    // The log counts the attempt as 1/1, the last one allowed, and the message must come within
    // the limit of 6.1.
    ASSERT_TRUE(StepUntil([&] { return Value(Lines(), Contains(EndsWith("加载失败:1/1=error="))); }, 6.1));
    IoInFlight::SetPatience(0.02);
    ASSERT_TRUE(StepUntil([&] { return bool(job->data); }));
    EXPECT_THAT(Lines(), Contains(EndsWith("循环加载")));
    EXPECT_EQ(job->GetWebText(), Files::Read(Served("dynamicfiles.txt")));
}

TEST_F(DynamicResourceTest, ImmediateJobsCountAgainstTheLimitAndARaisingCallbackStopsNothing) {
    const std::string file = Served("near@b.kelbund");
    int finished = 0;
    for (int i = 0; i < 6; ++i) {
        // The last argument is false for jobs 0 and 1 and true for 2 to 5, so both kinds are under
        // way together. The callback raises in each of them.
        LoaderBytesVO::Load(
            true, file, std::to_string(i), nullptr, [](auto) { throw Error("mine"); }, {}, nullptr, 0, 0, i >= 2);
        // Asks for the same name again, so this callback stands behind the raising one. All six
        // have to run all the same.
        LoaderBytesVO::Load(true, file, std::to_string(i), nullptr, [&](auto) { ++finished; });
    }
    // Looked at before any step is taken, so the three lines come from the calls to Load alone.
    EXPECT_THAT(Lines(), Contains("当前正在加载:" + file).Times(3));
    ASSERT_TRUE(StepUntil([&] { return finished == 6; }));
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(6), Each("mine")));
}

TEST_F(DynamicResourceTest, LocalQueueGoesByIndexAndDrainsWithoutRecursion) {
    Init();
    std::string order;
    // Notes the last letter of the path and then raises, which must not keep the queue from going
    // on to the next entry.
    const NameCallback note = [&](std::string path) {
        order += path.back();
        throw Error("dropped");
    };
    // A starts at once because the queue is empty, whatever its index of 5. The others wait and go
    // by index, C with 0, D with 1 and B with 2, which gives ACDB.
    for (const auto& [path, index] : {std::pair{"Near/A", 5}, {"Near/B", 2}, {"Near/C", 0}, {"Near/D", 1}})
        AssetMgr::AddLoadResList(path, note, nullptr, nullptr, index);
    ASSERT_TRUE(StepUntil([&] { return order.size() == 4; }));
    EXPECT_EQ(order, "ACDB");

    // If each completion started the next entry from within itself, this many would exhaust the
    // stack.
    constexpr int many = 30'000;
    int answered = 0;
    for (int i = 0; i < many; ++i) AssetMgr::AddLoadResList("Far/Cart", [&](std::string) { ++answered; });
    ASSERT_TRUE(StepUntil([&] { return answered == many; }));
}

TEST_F(DynamicResourceTest, BackgroundAndImageDownloadsHaveExactlyOneOutcome) {
    Init();
    WriteFile("server/head.png", Png(6, 6));
    WriteFile("server/page.png", "<html>");
    // The transfer of the face always ends early, so it can only fail.
    services.web.AddFault({.kind = Fault::CutShort, .path = "face"});
    SetGlobal("site", services.web.Url("/"));
    // The callbacks append to the text kept for a path, so an outcome told twice, or both
    // outcomes, would not equal the single word. A page under an image's name and a missing file
    // both count as failures.
    Play(R"(local told = {}
            local function tell(what) return function(path) told[path] = (told[path] or "") .. what end end
            for _, path in ipairs{"Far/Face", "Far/Cart"} do AssetMgr.DownloadRes(path, tell("stored"), tell("failed")) end
            Engine.WaitUntil(function() return told["Far/Face"] and told["Far/Cart"] end)
            equal(told["Far/Face"], "failed"); equal(told["Far/Cart"], "stored")

            local function fetch(name)
                local answer
                AssetMgr.HttpDownload(site .. name, "cmd", function(_, text) answer = require("cjson").decode(text) end)
                Engine.WaitUntil(function() return answer end)
                return answer
            end
            assert(not fetch("page.png").success and not fetch("absent.png").success and fetch("head.png").success)
            equal(AssetMgr.ReadImg(fetch("head.png").data.file).width, 6)
            equal(AssetMgr.GetByteToUtfString("abc", 3), "")
            raises("longer", AssetMgr.GetByteToUtfString, "abc", 4))");
    // What did arrive of the broken transfer must not stand under the final name, where a later
    // load could take it for the resource.
    EXPECT_FALSE(Files::Exists(AssetMgr::DataPath() + "far@face.kelbund"));
    EXPECT_TRUE(AssetMgr::CheckUpdateFile("Far/Cart"));
    // The image was asked for twice in the Lua above, so the second answer came from the stored
    // file.
    EXPECT_EQ(Fetches("head.png"), 1);
}

TEST_F(DynamicResourceTest, OnlyTheLatestSceneRequestIsAnswered) {
    Init();
    std::string told;
    // Replaced by the next line before any step is taken, so its callback must never run.
    AssetMgr::LoadScene("Yard", {}, [](std::string) { FAIL(); });
    AssetMgr::LoadScene("Yard", {}, [&](std::string name) { told = name; });
    ASSERT_TRUE(StepUntil([&] { return !told.empty(); }));
    EXPECT_EQ(told, "Yard");
}

TEST_F(DynamicResourceTest, DataFileWithoutATypeIsReadAsBytesAtOnce) {
    WriteData("note", "words");
    // The result is used in the same expression, so the bytes must be there when the call returns
    // and not in a later step.
    Lua(R"(equal(AssetMgr.LoadDataPath("note", "note", nil):GetTextAssetByteToUtfString(), "words"))");
}

TEST_F(DynamicResourceTest, EveryWidgetThatAsksForASpriteGetsIt) {
    Init();
    Image& first = SceneObject::Create("first").AddComponent<Image>();
    auto& second = SceneObject::Create("second").AddComponent<Toolkit::Loader>();
    // Both requests are made before either can finish, and the widgets are of different types, so
    // one download has to serve two kinds of receiver.
    AssetMgr::LoadAndSetSprite("far@face.kelbund", &first);
    AssetMgr::LoadAndSetSprite("far@face.kelbund", &second);
    ASSERT_TRUE(StepUntil([&] { return first.GetMainTexture() && second.GetPicture().GetTexture(); }));
    // The image shows the picture as its main texture while its sprite stays null, so code that
    // looks at the sprite alone would think it empty.
    EXPECT_EQ(first.GetSprite(), nullptr);
}

TEST_F(DynamicResourceTest, ALocalCopyIsComparedAsDownloadsAreAndAChangedOneIsSeen) {
    const std::string served = Files::Read(Served("far@cart.kelbund"));
    const std::string shipped = Md5::HexOfFile(Served("near@a.kelbund"));
    // The digests are in capitals and one has a space in front. Read literally they would match no
    // local file, and every round below would fetch again.
    Files::Write(Served("dynamicfiles.txt"), "far@cart.kelbund| " + Text::ToUpper(Md5::Hex(served)) +
                                                 "\r\nnear@a.kelbund|" + Text::ToUpper(shipped) + "\r\n");
    Init();
    // RemoveLoad drops the job but not the file, so each round has to judge the copy on disk anew.
    Play(R"(for _ = 1, 5 do
                assert(load("Far/Cart") and load("Near/A"))
                AssetMgr.RemoveLoad("Far/Cart")
                AssetMgr.RemoveLoad("Near/A")
            end)");
    EXPECT_EQ(Fetches("cart"), 1);
    EXPECT_EQ(Fetches("near@a"), 0);
    EXPECT_TRUE(AssetMgr::CheckUpdateFile("Far/Cart"));

    // Another file of the same size in its place is not the listed one, and stays until a good one replaces it.
    std::string damaged = served;
    // Flipping one bit of the last byte keeps the size, so only the content tells the two files
    // apart.
    damaged.back() ^= 1;
    const std::string copy = WriteData("far@cart.kelbund", damaged);
    // The check only reports. The bad copy must still be there afterwards, since it is the load
    // that replaces it.
    EXPECT_FALSE(AssetMgr::CheckUpdateFile("Far/Cart"));
    EXPECT_EQ(Files::Read(copy), damaged);
    Play(R"(assert(load("Far/Cart")))");
    EXPECT_EQ(Files::Read(copy), served);
    EXPECT_EQ(Fetches("cart"), 2);
}

}  // namespace

namespace {

/// Writes the bytes over the file's own, and sets its time of modification back, as a restore or `touch -r` would.
void WriteInPlace(const std::string& file, const std::string& bytes) {
    // Taken before the write, because these are the times to be put back.
    struct stat before{};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    // Opening for both reading and writing does not cut the file short, so the bytes must be as
    // many as it already has or an old tail would remain. The stream is a temporary and closes at
    // the end of this statement; a later flush would change the time that is restored below.
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).write(bytes.data(), std::ssize(bytes));
    // Access and modification times are restored to the nanosecond. The change time cannot be set
    // this way, so it still shows that something happened.
    const std::array<timespec, 2> times{before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times.data(), 0), 0);
}

TEST_F(DynamicResourceTest, AStoredCopyThatFailsIsForgottenAndTheSameLoadGoesOnWithTheServersCopy) {
    // The listed digest is worked out from the served bytes, so it is the one that a good copy
    // must have.
    const std::string served = Files::Read(Served("far@cart.kelbund")), listed = Md5::Hex(served);
    std::string damaged = served;
    // Inverts 16 bytes from the middle on, which leaves the size and both ends as they were.
    for (std::size_t i = damaged.size() / 2; i < damaged.size() / 2 + 16; ++i)
        damaged[i] = static_cast<char>(~damaged[i]);
    const struct {
        const char* what;
        std::function<void(const std::string&)> damage;
        bool byAccess = false;  ///< Shows nothing to a process that may read what it may not read.
    } cases[] = {
        {"written in place, its size and time of modification kept", [&](auto& copy) { WriteInPlace(copy, damaged); }},
        {"its bytes lost under a stamp that stayed, so that the digest remembered no longer fits",
         [&](auto& copy) {
             // The order matters: the listed digest is remembered for the file as it stands after
             // the damage, so the record vouches for bytes that do not have it.
             WriteInPlace(copy, damaged);
             KnownDigests::Remember(copy, listed);
         }},
        {"another file, whose digest attribute was set by hand",
         [&](auto& copy) {
             Files::Write(copy, damaged);
             // Read after the write, because the attribute has to carry the stamp of the damaged
             // file to be believed.
             const auto stamp = Files::StampOf(copy).value();
             // Size, modification time and digest, parted by spaces. The time is kept in
             // nanoseconds and written as seconds with nine decimals, so 1500000123 becomes
             // 1.500000123.
             const std::string value = fmt::format("{} {}.{:09} {}", stamp.size, stamp.modified / 1'000'000'000,
                                                   stamp.modified % 1'000'000'000, listed);
             ::setxattr(copy.c_str(), "user.tessary.md5", value.data(), value.size(), 0);
         }},
        {"a folder in its place",
         [&](auto& copy) {
             Files::Remove(copy);
             // The inner folder keeps the outer one from being empty, so removing it as a file or
             // as an empty folder would not be enough.
             Files::CreateFolder(copy + "/inside");
         }},
        {"unreadable", [&](auto& copy) { ::chmod(copy.c_str(), 0); }, true},
    };
    Init();
    const std::string copy = AssetMgr::DataPath() + "far@cart.kelbund";
    // The first load brings the copy into the data folder, and dropping the job makes the next
    // load read that file.
    Play(R"(assert(load("Far/Cart")); AssetMgr.RemoveLoad("Far/Cart"))");
    std::size_t fetches = 1;
    for (const auto& [what, damage, byAccess] : cases) {
        SCOPED_TRACE(what);
        damage(copy);
        // A process with enough rights, such as root, reads the file despite its mode. The case
        // then proves nothing, so the mode is put back and the case is skipped.
        if (byAccess && std::ifstream(copy).good()) {
            ::chmod(copy.c_str(), 0644);
            continue;
        }
        // A single call to load must succeed although the stored copy fails, and the prefab's name
        // shows that the content is right. The job is dropped so that the next case starts from
        // the file again.
        Play(R"(local cart = load("Far/Cart")
                equal(cart and cart:GetPrefab().name, "Cart")
                AssetMgr.RemoveLoad("Far/Cart"))");
        EXPECT_EQ(Files::Read(copy), served);
        // Exactly one more request for each kind of damage: none would mean that the bad copy was
        // used, and two that the new one was not accepted.
        EXPECT_EQ(Fetches("cart"), ++fetches);
        // The replaced file must pass the check again, so no record of the damaged one may outlive
        // it.
        EXPECT_TRUE(AssetMgr::CheckUpdateFile("Far/Cart"));
        TakeErrors();
    }
    // Each was replaced by a good copy, which is hashed no more.
    Play(R"(assert(load("Far/Cart")))");
    // A last load after all the damage makes no request, so the final copy is accepted as it lies.
    EXPECT_EQ(Fetches("cart"), fetches);
}

}  // namespace
