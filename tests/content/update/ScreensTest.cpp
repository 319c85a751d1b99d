/*
 * Drives the loading screen and the network error dialog the way a running game does. Calls go in
 * through the C++ singletons or the Lua `Util`, frames are stepped, and widths, labels and
 * visibility are read back from the scene. The fixture packs the content and spawns the canvas
 * before a test opens anything. Within a test the calls build on each other, so their order
 * matters.
 */
#include <set>

#include "Fixtures.h"
#include "content/screens/LoadingUI.h"
#include "content/screens/NetErrorUI.h"
#include "core/util/Util.h"
#include "engine/widgets/RectTransform.h"
#include "support/game/GameTest.h"
#include "support/game/PackedContent.h"

using namespace Engine;
using namespace testing;
using namespace Fixtures;
using namespace Velmor::UI;

namespace {

// A frame of the tests is one fixed step.
struct ScreensTest : Support::GameTest {
    ScreensTest() {
        PackContent(*this, Screens());
        // Tables are written as data files too, cut at the first dot: `Tables/x.y` becomes
        // `Tables/x.bytes`.
        for (const auto& [path, text] : Screens())
            if (path.starts_with("Tables/")) WriteData(path.substr(0, path.find('.')) + ".bytes", text);
        Spawn(R"({"name": "UICanvas", "tag": "UICanvas", "components": [{"type": "Canvas"}]})");
    }

    // Call it while the bar is shown, as the result of `Shown` is followed without a test.
    static float Width() { return RectTransform::On(*Shown("LoadingPanel/progress")).GetSizeDelta().x; }
    static std::string Percent() { return Label("LoadingPanel/#txt_content"); }

    LoadingUI& loading = LoadingUI::Instance();
    NetErrorUI& errors = NetErrorUI::Instance();
};

TEST_F(ScreensTest, TheBarFollowsRealProgressAndClosesOnlyAtItsEnd) {
    // Two opens log a single "opened", and progress of 0 out of 0 leaves the goal at 30%.
    Lua(R"(Util, log = Velmor.Utility.Util, {}
           for _ = 1, 2 do Util.OpenLoadingUI({ "opened" }, function(self) log[#log + 1] = self[1] end) end
           Util.SetIsRealLoadingBar(true)
           Util.UpdateLoadingProgress(30, 100, false)
           Util.UpdateLoadingProgress(0, 0, false))");
    Step(2);
    EXPECT_EQ(Width(), 0);
    // After ten frames the bar is halfway to its goal, at 764 * 0.15 = 114.6: it glides there
    // instead of jumping.
    Step(8);
    EXPECT_NEAR(Width(), 764 * 0.15, 0.01);
    Step(30);
    EXPECT_EQ(Percent(), "30%");

    // Closing lets the bar run out first, so the panel is still up after 46 frames and gone by the
    // 49th.
    Lua(R"(Util.CloseLoadingUI({ "closed" }, function(self) log[#log + 1] = self[1] end))");
    Step(46);
    EXPECT_TRUE(Shown("LoadingPanel"));
    Step(3);
    EXPECT_FALSE(Shown("LoadingPanel") || LoadingUI::isOpen);
    EXPECT_EQ(Eval<std::string>("table.concat(log, ' ')"), "opened closed");

    // A close from inside the open callback must win over the opening that is still under way.
    loading.Open([&] { loading.Close(); });
    EXPECT_FALSE(Shown("LoadingPanel") || LoadingUI::isOpen);
}

TEST_F(ScreensTest, TheBarCreepsRoundOrCountsFiles) {
    loading.Open();
    loading.ChangeProgressUpdateState(true);
    // 134 frames fill the bar, and the next one starts it again from zero.
    Step(134);
    EXPECT_EQ(Width(), 764);
    EXPECT_EQ(Percent(), "100%");
    Step();
    EXPECT_EQ(Width(), 0);

    loading.ShowLoadingText(true);
    Step(10);
    EXPECT_EQ(Percent() + Label("LoadingPanel/#txt_content/text"), "Loading.. ");

    loading.ShowLoadingText(false);
    loading.SetRealLoadingBar(true);
    loading.SetIsUpdateRes(true);
    loading.SetDownnFileProgress(3, 10);
    // With true as the last argument the width is right before a frame has passed: 764 * 0.3 =
    // 229.2.
    loading.UpdateLoadingProgress(3, 10, true);
    EXPECT_NEAR(Width(), 764 * 0.3, 0.01);
    Step();
    EXPECT_EQ(Percent(), "30%(3/10)");
}

TEST_F(ScreensTest, TipsRollInTheHostsLanguageAndNoneKeepsItsPlace) {
    constexpr int languageAction = 36;
    const std::pair<const char*, std::string> cases[] = {
        {"zh-CN", "CN"}, {"zh-Hans-HK", "CN"}, {"zh-TW", "TC"}, {"de-DE", "DE"}, {"en-US", "EN"}};
    for (const auto& [language, word] : cases) {
        host->answers[languageAction] = language;
        loading.Open();
        loading.BeginRollingText();
        std::string order;
        // The wait sits in the increment, so a label is read before time moves on to the next tip.
        for (int tip = 0; tip < 4; ++tip, StepSeconds(2.1)) {
            EXPECT_THAT(Label("LoadingPanel/#txt_status"), StartsWith(word));
            order += Label("LoadingPanel/#txt_status").back();
        }
        // The last characters run 1, 2, 3 and round again, starting at 2 or 3, so the fourth tip
        // repeats the first.
        EXPECT_THAT(order, AnyOf("2312", "3123"));
        loading.Close();
    }
}

TEST_F(ScreensTest, ARetryThatReopensTheDialogKeepsItsButtonAlive) {
    int retries = 0;
    // The inner open replaces the callback that is running. Its empty text leaves "Offline" on the
    // label, and the second press reaches the new callback.
    errors.Open(NetErrorUI::dialog, "Offline", [&] { errors.Open(NetErrorUI::dialog, {}, [&] { ++retries; }); });
    PressButton();
    EXPECT_EQ(Label("NetErrorPanel/prefab/2/Image/Text"), "Offline");
    PressButton();
    EXPECT_FALSE(Dialog());

    // Without a callback the press leaves the dialog up. `retries` staying at 1 shows that the
    // earlier callback is not used again.
    errors.Open(NetErrorUI::dialog, {}, nullptr);
    PressButton();
    EXPECT_TRUE(Dialog());
    EXPECT_EQ(retries, 1);

    errors.Open(NetErrorUI::tip, {}, nullptr);
    EXPECT_TRUE(TipIsShown() && !Dialog());
    errors.Close();
    EXPECT_FALSE(TipIsShown());
}

}  // namespace
