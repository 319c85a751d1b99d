/*
 * Follows logged errors through a queue that sends one record per hundred frames to the host, and
 * also to the analytics action and a log file once reporting to the server is switched on. The
 * tests step frames and compare the recorded host actions with the expected JSON text. Further
 * tests cover pauses around the start of the platform and a launch with a bad version.
 */
#include <nlohmann/json.hpp>

#include "core/framework/ManagementCenter.h"
#include "core/startup/Main.h"
#include "core/util/Util.h"
#include "engine/base/Files.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "platform/bridge/GameSDK.h"
#include "platform/sdk/VelmorSDKManager.h"
#include "support/game/GameTest.h"

using namespace Engine;
using namespace testing;

namespace {

constexpr int errorAction = 408;
constexpr int analyticsAction = 70;

// The message is pasted in as it stands, so callers must pass it already escaped for JSON. Kind 0
// matches Log::Error and 4 matches Log::Exception.
std::string Record(std::string_view message, int kind = 0) {
    return fmt::format(R"({{"errorType":3,"errorStack":"","errorName":{},"errorMessage":"{}"}})", kind, message);
}

using ErrorReport = Support::GameTest;

TEST_F(ErrorReport, OneErrorGoesOutEveryHundredFramesAndToTheServerOnlyWhenAsked) {
    const std::string file = Velmor::Utility::Util::DataPath() + "errorLog.txt";
    Log::Warning("not captured");
    Log::Error("first");
    Log::Exception(Error("a \"second\""));
    TakeErrors();

    // Nothing is sent by frame 99, one record by frame 199 and the other by frame 400.
    Step(99);
    EXPECT_THAT(host->Actions(errorAction), IsEmpty());
    Step(100);
    EXPECT_THAT(host->Actions(errorAction), ElementsAre(Record("first")));
    EXPECT_FALSE(Files::Exists(file));

    // Switched on only after the first record has gone, so that just the second one reaches the
    // analytics action and the file.
    ManagementCenter::main()->SetReportError2Server(true);
    Step(201);
    const std::string second = Record(R"(a \"second\")", 4);
    EXPECT_THAT(host->Actions(errorAction), ElementsAre(Record("first"), second));
    EXPECT_THAT(host->Actions(analyticsAction),
                ElementsAre(EndsWith("启动SDK"), EndsWith("|40000|0|||报错日志:" + second)));
    EXPECT_EQ(Files::Read(file), second + "\n");
}

TEST_F(ErrorReport, AnErrorLogThatCannotBeWrittenIsSaidOnceAndTheReportsGoOn) {
    Files::CreateFolder(Velmor::Utility::Util::DataPath() + "errorLog.txt");  // No file can take its place.
    ManagementCenter::main()->SetReportError2Server(true);
    Log::Error("first");
    Log::Error("second");
    TakeErrors();

    Step(1000);
    EXPECT_THAT(host->Actions(errorAction), ElementsAre(Record("first"), Record("second")));
    EXPECT_THAT(host->Actions(analyticsAction), Contains(HasSubstr("|40000|")).Times(2));
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // Two writes fail but one line is logged. It is a warning because warnings are not captured;
    // an error would enter the queue and be reported in its turn.
    EXPECT_THAT(Lines(LogKind::Warning), Contains(HasSubstr("errorLog.txt")).Times(1));
}

TEST_F(ErrorReport, TheEleventhRecordFoldsRepeatsIntoTheirLastPlace) {
    // The eleventh record, "k", triggers the folding: the earlier "X" is dropped and the later one
    // stays, which leaves ten records in the order "abdefghiXk".
    for (const char message : std::string("abXdefghiXk")) Log::Error({&message, 1});
    TakeErrors();
    // Ten records need 1000 frames; the other 200 would show an eleventh if there were one.
    Step(1200);

    std::vector<std::string> expected;
    for (const char message : std::string("abdefghiXk")) expected.push_back(Record({&message, 1}));
    EXPECT_EQ(host->Actions(errorAction), expected);
}

TEST_F(ErrorReport, ARecordIsValidJsonWhateverTheBytesOfTheLine) {
    // Each of the two bytes that are not valid UTF-8 turns into U+FFFD, while the quotes, the line
    // break, the control character and the backslash are escaped. Parsing the record gives the
    // same text back, apart from the replaced bytes.
    Log::Error("cut \xFF off\xC0 \"q\"\n\x01\\");
    TakeErrors();
    Step(100);
    const auto records = host->Actions(errorAction);
    ASSERT_THAT(records, ElementsAre(Record("cut \uFFFD off\uFFFD \\\"q\\\"\\n\\u0001\\\\")));
    EXPECT_EQ(nlohmann::ordered_json::parse(records[0])["errorMessage"], "cut \uFFFD off\uFFFD \"q\"\n\x01\\");
}

TEST_F(ErrorReport, APauseBeforeLuaIsReportedOnceThePlatformHasStarted) {
    const auto pause = [](bool paused) { Scene::NotifyAll([&](Component& component) { component.OnPause(paused); }); };
    // Of the three times the game is paused only the second is reported: this one comes before
    // InitBy, and the last one after State(). The 7 given to InitBy reappears in the line.
    pause(true);
    BaseBehaviour::velmorsdkMgr()->InitBy(1, 7);
    pause(true);
    pause(false);
    State();
    pause(true);
    EXPECT_THAT(host->Actions(analyticsAction), Contains(EndsWith("|20006|7|||进入后台")).Times(1));
    EXPECT_THAT(host->Actions(analyticsAction), Contains(HasSubstr("|20006|")).Times(1));
}

// Starts without a host object, so that the test can spawn "MainGame" with a version of its own
// choosing.
struct Launch : Support::GameTest {
    Launch() : GameTest(HostObject::None) {}
};

TEST_F(Launch, AVersionThatIsNoWholeNumberStopsBeforeThePlatform) {
    Spawn(R"({"name": "MainGame", "tag": "GameManager", "components": [{"type": "Main", "gameVersion": "1.9"}]})");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("1.9")));
    EXPECT_FALSE(BaseBehaviour::velmorsdkMgr()->isInitVelmorSDK);
}

}  // namespace
