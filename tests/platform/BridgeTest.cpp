#include <nlohmann/json.hpp>

#include "PlatformTest.h"
#include "engine/base/Clock.h"
#include "engine/base/Md5.h"
#include "engine/scene/SceneObject.h"
#include "platform/bridge/App.h"
#include "platform/bridge/GamePlatWin.h"
#include "platform/http/HttpClient.h"
#include "platform/modules/Tolvik_GameItemMgr.h"
#include "platform/modules/Tolvik_Login.h"
#include "platform/modules/Tolvik_Report.h"

using namespace Engine;
using namespace FrameWork::Scripts::Module;
using namespace SDK::Scripts::Utils;
using namespace testing;
using SDK::Scripts::App::App;
using Services::Fault;

namespace {

using Bridge = PlatformTest;

TEST_F(Bridge, AnEventBeforeTheStartBuildsOneSetOfModules) {
    Host::Install(nullptr);
    Manager().SendEvent(1, "lost with the host");
    EXPECT_EQ(GameSDK::GamePlat().gamePlatEvent.Count(), 8);
    EXPECT_EQ(GameSDK::GamePlat().DoActionStr(11, ""), "");

    const App* first = App::Instance();
    const Engine::Ref<App> second = &App::CreateSDK("GameSDK");
    EXPECT_FALSE(second);
    EXPECT_EQ(App::Instance(), first);
}

TEST_F(Bridge, LoginTypesAreTheKnownOnesThatTheHostNames) {
    host->answers[152] = R"({"loginsdk":["wx_88","default","pigeon",7,"wx_88","guest"]})";
    Start();
    EXPECT_THAT(GameSDK::GamePlat().GetLoginTypes(), ElementsAre("default", "wx_88", "guest"));
    EXPECT_EQ(GameSDK::GamePlat().GetLoginType("wx_88").param, "WX_LOGIN");
    EXPECT_EQ(GameSDK::GamePlat().GetLoginType("apple").type, "default");
}

TEST_F(Bridge, EnvelopesBecomeEventsAndOnlySuccessChangesTheLoginState) {
    Start();
    Lua("sdk:SetCallBackFun(record('event'))");
    for (const char* dropped : {"", "[]", R"({"methodName":"pay","errorCode":"x"})", R"({"errorCode":"1"})"})
        App::Instance()->OnCallBack(dropped);
    Deliver("switchAccount", 1, R"({"ret":"1","userId":5,"token":"t"})");
    Deliver("login", 1, R"({"code":1,"userId":6})");
    Deliver("login", 0, R"({"ret":1,"userId":7})");
    host->answers[59] = "fresh";
    Deliver("login", 1, "plain");
    Deliver("action", 9999, "unknown");

    EXPECT_THAT(Heard(), ElementsAre(StartsWith("event login 1 "), StartsWith("event login 0 "),
                                     StartsWith("event login 0 "), "event login 1 plain", "event action 9999 unknown"));
    EXPECT_EQ(GameSDK::GamePlat().UserID, 5);
    EXPECT_EQ(GameSDK::GamePlat().Token, "t");
    EXPECT_EQ(GameSDK::GamePlat().BaseUrl, "fresh");
}

TEST_F(Bridge, TheWebLoginIsSignedAndItsValuesCannotChangeTheQuery) {
    Start();
    SDK::Scripts::Plat::SDKPlatCfg cfg = GameSDK::GamePlat().Cfg;
    cfg.userName = "a&guest=1#";
    cfg.pwd = "secret";
    SDK::Scripts::Plat::GamePlatWin bridge;
    bridge.Init(cfg);
    bridge.Login(false, "");
    ASSERT_TRUE(StepUntil([&] { return bridge.UserID != 0; }));

    const Services::Fields query = services.web.Requests("/user/h5Login").at(0).query;
    EXPECT_EQ(query.Get("username"), cfg.userName);
    EXPECT_EQ(query.Get("guest"), "2");
    EXPECT_EQ(query.Get("pwd"), Md5::Hex(services.platform.passwordSalt + "secret"));
    EXPECT_THAT(bridge.BaseUrl, HasSubstr("&token=" + bridge.Token + "&"));
}

struct SdkHttp : PlatformTest {
    SdkHttp() { GameSDK::Run(); }

    void Request(const std::string& url) {
        HttpClient::Request(url, "mine", [this](const WebData& data) {
            answers.push_back(fmt::format("{}|{}|{}|{}", data.isSuccess, data.msg, data.statedesc, data.param));
        });
    }

    std::string Fetch(const std::string& url) {
        answers.clear();
        Request(url);
        EXPECT_TRUE(StepUntil([&] { return !answers.empty(); }));
        return answers.at(0);
    }

    Texts answers;
};

TEST_F(SdkHttp, EachOutcomeIsAnsweredAndFreesTheUrl) {
    WriteFile("server/page", "body");
    services.web.Route("/empty", [](const auto&) { return Services::Reply{.status = 204}; });
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Fetch(services.web.Url("/page")), "true|body|OK|mine");
        EXPECT_EQ(Fetch(services.web.Url("/empty")), "false||No Content|mine");
        EXPECT_THAT(Fetch(services.web.Url("/missing")), StartsWith("false||WebException "));
        EXPECT_THAT(Fetch("no address"), StartsWith("false||WebException "));
    }
    answers.clear();
    Request("?a=1");
    EXPECT_THAT(answers, ElementsAre("false|||mine"));
}

TEST_F(SdkHttp, ACertificateThatDoesNotVerifyFailsTheRequest) {
    const Services::WebServer stranger(Path("server"));
    WriteFile("server/page", "body");
    EXPECT_THAT(Fetch(stranger.Url("/page")), StartsWith("false||WebException "));
    EXPECT_THAT(stranger.Requests(), IsEmpty());
}

TEST_F(SdkHttp, ADuplicateIsDroppedAndATimeOutAnswersOnce) {
    services.web.AddFault({.kind = Fault::Hold});
    const std::string url = services.web.Url("/slow?token=");
    Request(url + "hush");
    Request(url + "hush");
    ASSERT_TRUE(StepUntil([&] { return !services.web.Requests().empty(); }));
    IoInFlight::SetPatience(0);
    StepSeconds(11);
    services.web.ClearFaults();
    StepSeconds(1);

    EXPECT_THAT(answers, ElementsAre("false|||mine"));
    EXPECT_EQ(services.web.Requests().size(), 1);
    EXPECT_THAT(Lines(), IsSupersetOf({"已经存在 放弃 " + url + "***", "已经超时 丢弃本次响应 " + url + "***"}));
    ExpectKeptSecret("hush");
}

using Modules = PlatformTest;

TEST_F(Modules, LoginAnswersFillTheUserAndFaultyOnesLeaveIt) {
    Start();
    host->behind = nullptr;
    Texts results;
    Module<Tolvik_Login>().Login(false, "wx_88", [&](bool ok, int code, const UserInfo& user) {
        results.push_back(
            fmt::format("{} {} {} {} {} {}", ok, code, user.userId, user.gender, user.nickName, user.platCoin));
    });
    EXPECT_THAT(host->Actions(88), ElementsAre("wx_88"));

    Deliver("login", 1, R"({"ret":1,"userId":"5","gender":"M","accountName":"Ann","platCoin":"1.5"})");
    Deliver("login", 1, R"({"ret":1,"gender":"F","platCoin":"lots"})");
    Deliver("login", 1, "plain");
    Deliver("action", 131, R"({"code":"1"})");
    Deliver("action", 131, R"({"code":1,"msg":"[]"})");
    Deliver("action", 131, R"({"code":1,"msg":"{\"userId\":6,\"token\":\"hush\"}"})");
    EXPECT_THAT(results, ElementsAre("true 1 5 1 Ann 1.5", "true 1 5 0 Ann 1.5", "false 1 5 0 Ann 1.5",
                                     "true 131 5 0 Ann 1.5", "false 131 5 0 Ann 1.5", "true 131 6 0 Ann 1.5"));
    ExpectKeptSecret("hush");
}

TEST_F(Modules, AMatchIsReportedOnceWithItsLength) {
    Start();
    auto& report = Module<Tolvik_Report>();
    report.StartGame();
    Clock::SetUnixMilliseconds(Clock::UnixMilliseconds() + 90'000);
    report.endGame();
    report.endGame();
    EXPECT_THAT(Events(1009), ElementsAre("1"));
    EXPECT_THAT(Events(1021), ElementsAre("90"));
}

TEST_F(Modules, RecommendationsGoOutAsOneBatchAndCanBeLaunched) {
    StartAndLogIn();
    auto& games = Module<Tolvik_GameItemMgr>();
    std::vector<int> answered;
    Tolvik_GameItemMgr::GetRecommendFunc note = [&](int, const auto&, int position) {
        answered.push_back(position);
        if (answered.size() == 1) games.GetRecommendGame(position, note);
    };
    for (const int position : {5, 3, 5, 0}) games.GetRecommendGame(position, note);
    ASSERT_TRUE(StepUntil([&] { return answered.size() == 3; }));
    EXPECT_THAT(answered, ElementsAre(5, 3, 5));
    EXPECT_THAT(services.web.Requests("/wx/getJumpInfo").at(0).target, EndsWith("&position=5|3|&interfaceVer=1"));

    games.ClickRecommendGame(Md5::Hex("3_3_3"), nullptr);
    EXPECT_THAT(host->Actions(120),
                ElementsAre(R"({"gameId":40003,"fromGameId":35122,"isHost":1,"gameEngine":6,"gameSrcPath":"games/3",)"
                            R"("orientation":"portrait","h5Type":3,"isIntermodalCame":0,"scheme":""})"));
    const auto app = Json::Parse(R"({"gameType":4,"extend":"{\"packageName\":\"p\",\"activity\":\"a\"}"})");
    games.ClickRecommendGame(games.ParseRecommendData(app, 9).key, nullptr);
    EXPECT_THAT(host->Actions(131), ElementsAre(R"({"os":2,"packageName":"p","defaultActivity":"a","scheme":""})"));
}

}  // namespace
