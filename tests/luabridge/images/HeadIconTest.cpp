/*
 * Drives an avatar widget against a local web server and checks which picture it shows when
 * downloads repeat, fail or come late. Pictures come from web addresses or from packed content,
 * which is served over the web too. Fault rules hold requests back to fix the order of arrival,
 * and the tests then look at the number of requests, the memory cache, the cache folder and the
 * preferences.
 */
#include "content/bundles/ResourceManager.h"
#include "content/dynamic/AssetMgr.h"
#include "core/config/AppConst.h"
#include "core/util/Util.h"
#include "engine/base/Files.h"
#include "engine/base/Md5.h"
#include "engine/base/Preferences.h"
#include "luabridge/images/HeadIcon.h"
#include "support/LocalServices.h"
#include "support/Touches.h"
#include "support/game/GameTest.h"
#include "support/game/PackedContent.h"

namespace {

using namespace Engine;
using namespace Support;

/// Each picture is known by its width.
enum Picture { placeholder = 1, third = 3, ann = 10, bob = 20 };

class HeadIconTest : public GameTest {
public:
    // The members are initialised before this body runs, so the server and the widget exist
    // already. The resource address is set before `AssetMgr::Init`, and the wait ends once the
    // file list has arrived.
    HeadIconTest() {
        PackContent(*this, {{"pack.json", R"({"serverOnly": ["DynamicRes/"]})"},
                            {"DynamicRes/Image/HeadIcon/Avatar_1.png", Png(placeholder)},
                            {"DynamicRes/Image/HeadIcon/Avatar_3.png", Png(third)}});
        WriteFile("server/ann.png", Png(ann));
        WriteFile("server/bob.png", Png(bob));
        BaseBehaviour::resMgr()->Initialize();
        AppConst::ResUrlFront = services.web.Url(AppConst::ResUrlPath);
        AssetMgr::Init(nullptr, nullptr);
        EXPECT_TRUE(StepUntil([] { return !AssetMgr::GetAllfileNameList().empty(); }));
    }

    int Shown() const { return image.GetSprite() ? ToInt(image.GetSprite()->rect.width) : 0; }
    bool Shows(Picture picture) {
        return StepUntil([&] { return Shown() == picture; });
    }
    std::string Url(const std::string& name) const { return services.web.Url("/" + name + ".png"); }
    std::size_t Requests(std::string_view name) const { return services.web.Requests(name).size(); }

    LocalServices services{*this};
    SceneObject& root = SpawnCanvas(*this, R"({"name": "a", "components": [{"type": "HeadIcon"}],
        "children": [{"name": "headIcon", "components": [{"type": "RawCircleImage"}]}]})");
    HeadIcon& icon = Part<HeadIcon>(root, "a");
    RawCircleImage& image = Part<RawCircleImage>(root, "a/headIcon");
};

TEST_F(HeadIconTest, AnAvatarComesFromTheWebOnceAndThenFromMemoryOrDisk) {
    // The preference points at a file that is not there.
    Preferences::SetString("userId_7", Md5::Hex(Url("ann")));
    SetGlobal("icon", icon);
    SetGlobal("url", Url("ann"));
    Lua("icon:SetHeadIconUrl(url, true, '7')");
    ASSERT_TRUE(Shows(ann));

    for (const bool restarted : {false, true}) {
        // Another avatar goes in between, or the next wait for `ann` would succeed on the picture
        // still shown from before.
        icon.SetHeadIconUrl("3", false, {});
        ASSERT_TRUE(Shows(third));
        if (restarted) {
            // With the memory cache emptied, the copy on disk is what can still spare a request.
            icon.obj->clear();
            BaseBehaviour::resMgr()->Initialize();
        }
        icon.SetHeadIconUrl(Url("ann"), true, "");
        ASSERT_TRUE(Shows(ann));
    }
    EXPECT_EQ(Requests("ann"), 1);
}

TEST_F(HeadIconTest, AFailingAddressIsAskedFourTimesInAll) {
    for (int round = 0; round < 2; ++round) {
        icon.SetHeadIconUrl(Url("nobody"), false, {});
        // The first round logs five such lines and the second adds one, while the server sees four
        // requests over both: the second round asks it for nothing more.
        ASSERT_TRUE(
            StepUntil([&] { return std::ranges::count(Lines(), "下载头像url=" + Url("nobody")) == 5 + round; }));
    }
    EXPECT_TRUE(Shows(placeholder));
    EXPECT_EQ(Requests("nobody"), 4);
}

TEST_F(HeadIconTest, ALateDownloadFillsTheCacheButLeavesTheNewerAvatar) {
    services.web.AddFault({.kind = Services::Fault::Hold, .path = "ann"});
    icon.SetHeadIconUrl(Url("ann"), false, {});
    Step(2);
    icon.SetHeadIconUrl("3", false, {});
    Step(2);
    services.web.ClearFaults();
    ASSERT_TRUE(StepUntil([&] { return icon.obj->contains(Url("ann")); }));
    EXPECT_TRUE(Shows(third));
    // The second argument was false, so the download fills the cache in memory and leaves no file.
    EXPECT_THAT(Files::ListRecursively(Velmor::Utility::Util::DataPath() + "cacheHeadIcon"), testing::IsEmpty());
}

TEST_F(HeadIconTest, ALatePlaceholderLeavesTheDownloadedAvatar) {
    services.web.AddFault({.kind = Services::Fault::Hold, .path = "avatar_1"});
    icon.SetHeadIconUrl(Url("bob"), false, {});
    ASSERT_TRUE(Shows(bob));
    ASSERT_TRUE(StepUntil([&] { return Requests("avatar_1") > 0; }));
    services.web.ClearFaults();
    ASSERT_TRUE(StepUntil([] { return AssetMgr::GetRes("Image/HeadIcon/Avatar_1") != nullptr; }));
    // Read at once and without a step, as the late placeholder is already loaded at this point.
    EXPECT_EQ(Shown(), bob);
}

TEST_F(HeadIconTest, APictureThatCannotBeStoredIsStillShown) {
    // A plain file under the folder's name makes storing fail. No preference may be written then,
    // since it would name a picture that is not on disk.
    Files::Remove(Velmor::Utility::Util::DataPath() + "cacheHeadIcon");
    WriteData("cacheHeadIcon", "a file in the folder's place");
    icon.SetHeadIconUrl(Url("bob"), true, "8");
    EXPECT_TRUE(Shows(bob));
    EXPECT_FALSE(Preferences::HasKey("userId_8"));
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(HeadIconTest, TheDiscGreysPartOfItsRimAndTakesTouchesOnlyInside) {
    // A first mesh is built before the change, so the new `showPercent` has to lead to another
    // one.
    image.GetVertices();
    image.showPercent = 0.5f;
    const auto vertices = image.GetVertices().Vertices();
    // One vertex in the centre and 101 on the rim, which close 100 segments. At 0.5 the rim vertex
    // 50 still has the plain colour and 51 is the first grey one.
    ASSERT_EQ(vertices.size(), 102);
    EXPECT_EQ(vertices[0].color.r, 157);
    EXPECT_EQ(vertices[1 + 50].color, ByteColor{});
    EXPECT_EQ(vertices[1 + 51].color, RawCircleImage::GRAY_COLOR);

    // (45, 45) lies in the square of 100 but 63.6 from the centre, beyond the radius of 50. (-60,
    // 0) lies outside both.
    EXPECT_TRUE(image.IsHitAt(FromCentre(45, 45), nullptr));
    image.accurateRaycast = true;
    EXPECT_TRUE(image.IsHitAt(FromCentre(0, 0), nullptr));
    EXPECT_FALSE(image.IsHitAt(FromCentre(45, 45), nullptr));
    EXPECT_FALSE(image.IsHitAt(FromCentre(-60, 0), nullptr));
}

}  // namespace
