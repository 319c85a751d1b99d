#include "PlatformTest.h"
#include "core/config/AppConst.h"
#include "core/util/Util.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Preferences.h"
#include "engine/base/ProtectedStore.h"
#include "engine/base/Text.h"
#include "platform/network/NetworkManager.h"

using namespace Engine;
using namespace testing;
using Services::Fault;
using Velmor::Manager::ServerType;

namespace {

using SdkManager = PlatformTest;

const std::string prefix = "109001|Desktop|Tessary|";
constexpr const char* addressPath = "/getConnServerCfg";

TEST_F(SdkManager, TheStartTellsTheHostAndSendsTheQueuedReports) {
    Clock::SetUnixMilliseconds(1'700'000'000'000);
    host->answers[84] = R"({"totalMemory":4,"runMemory":"3","availMemory":1})";
    Lua("for id, text in ipairs { 'old', '', 'third' } do sdk:InsertReportArray(id, text) end "
        "sdk:InsertReportArray(1, 'first')");
    Start();
    Lua("sdk:InsertReportArray(1, 'late')");

    EXPECT_EQ(host->Actions(70).at(0), "K4VD||1700000000|0|30000|109001|||启动SDK");
    EXPECT_THAT(host->Actions(127), ElementsAre(R"({"gameId":"35122"})"));
    EXPECT_THAT(host->Actions(128), ElementsAre(R"({"gameVersion":"109001"})"));
    const std::string twice = prefix + prefix;
    EXPECT_THAT(Events(20001), ElementsAre(twice + "first", twice + "third", twice + "late"));
    EXPECT_EQ(Events(30000).at(1), prefix +
                                       "玩家机型信息:Desktop|Linux|64,内存信息(总Rom|appRam|总Ram|剩余Ram):"
                                       "4MB|3MB||1MB,核心数:8,显存:4096");

    const Services::Request request = services.web.Requests(addressPath).at(0);
    EXPECT_THAT(request.headers.Get("host"), StartsWith("centre.home."));
    EXPECT_THAT(
        request.target,
        EndsWith("?&connversion=2&socketType=1&gameId=35122&appId=35122&gameVersion=109001&channel=Marrin.Dobrel"));
}

TEST_F(SdkManager, EventsTakeTextsAndListsAndOverseasTextsGoOutTwice) {
    Start();
    Clock::SetUnixMilliseconds(5000);
    Manager().SetReportTimer();
    Clock::SetUnixMilliseconds(9000);
    AppConst::serverType = ServerType::ForeignNet;
    host->calls.clear();
    Lua(R"(sdk:SendEvent(1, 'say "hi"'); sdk:SendEvent(2, { "a", 3, 0.5 }); sdk:SendEvent(10003, {})
           sdk:SendEvent(4, 7); sdk:SendEvent(4, nil); sdk:SendCustomEvent("shop", "open", 2)
           sdk:ClearReportTimer(); sdk:SendEvent(10003, {}))");

    EXPECT_THAT(host->Actions(70), ElementsAre("K4VD|android|9|0|1|" + prefix + "say \"hi\"",
                                               "K4VD|android|9|0|2|a|3|0.5", "K4VD|android|5|0|10003",
                                               "K4VD|android|9|0|1017|shop|open|2|0|0", "K4VD|android|9|0|10003"));
    EXPECT_THAT(Lines(LogKind::Warning), ElementsAre("不支持的上报格式", "不支持的上报格式"));
    EXPECT_THAT(host->Actions(1125), ElementsAre(R"({"eventName":"1","data":[{"eventParamName":"say \"hi\""}]})"));
    EXPECT_EQ(Logged("DoAction1125"), 0);
}

TEST_F(SdkManager, AScriptLogsInAndReachesTheDiscoveredServerWithoutLeakingASecret) {
    AppConst::serverType = ServerType::ForeignNet;
    Manager().InitBy(2, version);
    Lua(R"(sdk:GMSwitch(record("switches"))
           sdk:Login("wx_88", true, record("replaced"))
           sdk:Login(nil, false, function(ok, json) login = require("cjson").decode(json); record("login")(ok) end))");
    ASSERT_TRUE(StepUntilLogged("gameweb登录结果 True"));
    EXPECT_THAT(Heard(), ElementsAre("login true", "switches true 0 1"));
    EXPECT_THAT(host->Actions(88), IsEmpty());
    EXPECT_EQ(Eval<int>("sdk:GetUserId()"), DesktopHost::guestId);
    EXPECT_EQ(services.web.Requests("/userInfo/login").at(0).query.Get("token"), desktop->Token());

    SetGlobal("link", BaseBehaviour::networkMgr());
    Lua("link:Connect()");
    ASSERT_TRUE(StepUntil([&] { return services.game.OpenLinks() == 1; }));

    // From now on the address request carries the token too.
    services.web.AddFault({.kind = Fault::Status, .path = addressPath, .nth = 1});
    Lua("sdk:GetThisGameServerNetIp()");
    ASSERT_TRUE(StepUntilLogged("获取游戏服务器port1", 2));
    Lua("sdk:GetGameServerNetIp(record('address'))");
    EXPECT_THAT(AwaitHeard(), ElementsAre(AllOf(StartsWith("address true "), HasSubstr("gwayList"))));

    const auto password = Eval<std::string>("login.password");
    for (const std::string& secret :
         {password, desktop->Token(), Eval<std::string>("login.key"), services.platform.appKey})
        ExpectKeptSecret(secret);
    Preferences::Save();
    EXPECT_THAT(Files::Read(Preferences::File()), AllOf(HasSubstr("guest10001"), Not(HasSubstr(password))));
    EXPECT_EQ(ProtectedStore::Get("plat_password"), password);
}

TEST_F(SdkManager, DiscoveryRetriesUntilItReadsAnAnswerAndTheLastGatewayWins) {
    std::string page = "DOCTYPE";
    for (int i = 0; i < 500; ++i) page += "页";
    const auto answer = [&](int nth, std::string body) {
        services.web.AddFault({.kind = Fault::ReplaceBody, .path = addressPath, .nth = nth, .body = std::move(body)});
    };
    answer(1, page);
    services.web.AddFault({.kind = Fault::Refuse, .path = addressPath, .nth = 2});
    answer(3, "{}");
    answer(4, R"({"gwayList":[{"ip":"10.0.0.1","port":1},{"ip":"10.0.0.2","port":"2"}]})");

    Manager().InitBy(1, version);
    Lua("sdk:Login('guest_88', false, record('login'))");
    ASSERT_TRUE(StepUntilLogged("内容错误:"));
    EXPECT_GE(Clock::Time(), 2);
    StepSeconds(3);
    EXPECT_EQ(services.web.Requests(addressPath).size(), 3);
    EXPECT_THAT(Events(30000),
                ElementsAre(_, _, prefix + "读到html页面:" + page.substr(0, 7 + 393 * 3),
                            HasSubstr("链接内容获取失败:https://"), HasSubstr("链接内容获取失败:https://")));
    EXPECT_THAT(host->Actions(88), IsEmpty());

    Lua("sdk:GetThisGameServerNetIp()");
    EXPECT_THAT(AwaitHeard(), ElementsAre(StartsWith("login true")));
    EXPECT_EQ(host->Actions(88).size(), 2);
    EXPECT_THAT(BaseBehaviour::networkMgr()->GetAddr(), HasSubstr("10.0.0.2"));
}

TEST_F(SdkManager, AFailedLoginCanBeRetriedFromItsCallback) {
    Start();
    host->behind = nullptr;
    Lua("sdk:Login('', false, function(...) record('first')(...); sdk:Login('fb_88', true, record('second')) end)");
    Deliver("login", 0, R"({"password":"hush"})");
    Deliver("login", 1, R"({"ret":1})");
    Deliver("login", 1, R"({"ret":1})");
    EXPECT_THAT(Heard(), ElementsAre("first false null", R"(second true {"ret":1})"));
    EXPECT_THAT(Events(30002), ElementsAre(prefix + R"(登录返回码=0,结果={"password":"***"})",
                                           prefix + "玩家fb版本=", prefix + R"(登录返回码=1,结果={"ret":1})"));
    EXPECT_EQ(host->Actions(1113).size(), 2);
}

TEST_F(SdkManager, OnlyATrueZeroReplacesTheSwitches) {
    Start();
    Lua("sdk:GMSwitch(record('switches'))");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"ret":"0","checkHandle":"2","VideoShareSwitch":"on"})", "switches true 2 on"},
        {R"({"ret":1})", "switches false 2 on"},
        {R"({"ret":"error"})", "switches false 2 on"},
        {R"({"ret":null})", "switches false 2 on"},
        {R"({"ret":0})", "switches true 0 "},
    };
    for (const auto& [body, expected] : cases) {
        services.web.AddFault({.kind = Fault::ReplaceBody, .path = "/gameUnifySwitch", .nth = 1, .body = body});
        Deliver("login", 1, R"({"ret":1})");
        EXPECT_THAT(AwaitHeard(), ElementsAre(expected));
    }
}

TEST_F(SdkManager, APurchaseStartedInThePaymentCallbackIsAnsweredToo) {
    Start();
    Lua(R"(raises("no JSON object", sdk.ClickShop, sdk, "[]", nil, print)
           raises("many", sdk.ClickShop, sdk, '{"count":"many"}', nil, print)
           sdk:ClickShop('{"id":"7","count":2,"price":0.99,"name":"Gems","extra":"e","currencyConversion":"USD"}', nil,
               function(...)
                   record("first")(...)
                   sdk:ClickShop('{"price":6}', nil, record("second"))
               end))");
    EXPECT_THAT(
        host->calls.back().arguments,
        ElementsAre(VariantWith<std::string>("GameSDK"), VariantWith<std::string>("OnCallBack"),
                    VariantWith<std::string>(R"({"extra":"e","currencyConversion":"USD","price":0.99,)"
                                             R"("goodscount":2,"goodsdesc":"","goodsname":"Gems","goodsid":7})"),
                    VariantWith<int>(2)));
    Step(2);
    EXPECT_THAT(Heard(), ElementsAre("first 1 0 ", "second 1 0 "));

    host->behind = nullptr;
    Lua("sdk:ClickShop('{}', nil, record('replaced')); sdk:ClickShop('{}', nil, record('paid'))");
    for (int i = 0; i < 2; ++i) Deliver("pay", 2, R"({"goodsid":"x","errorCode":"9","errorMsg":"cancelled"})");
    EXPECT_THAT(Heard(), ElementsAre("paid 2 9 cancelled"));
}

TEST_F(SdkManager, AdvertsLoadAndShow) {
    Start();
    Lua(R"(raises("banner", sdk.CreateAdvert, sdk, "banner", print)
           sdk:CreateAdvert("1"); sdk:CreateAdvert("0123", record("unmatched")); sdk:ClickAdvert("7", record("shown")))");
    Step(2);
    Lua("sdk.cAdId = '8'; sdk:ClickAdvert('7', record('direct'))");
    Step();
    Deliver("action", 146, R"({"placementId":7,"ret":3})");
    EXPECT_THAT(Heard(), ElementsAre("shown 1 7", "direct 1 8", "shown 3 7"));
    EXPECT_THAT(host->Actions(135),
                ElementsAre(_, _, R"({"appAdTypes":"4","placementId":7,"appExtra":"","extraInfo":""})"));
    EXPECT_EQ(Logged("广告获取返回参数有错"), 1);
}

TEST_F(SdkManager, AnAdvertLoadSurvivesAFaultyAnswerAndCanBeRetriedFromItsCallback) {
    Start();
    host->behind = nullptr;
    Lua("sdk:CreateAdvert('7', function(...) record('first')(...); sdk:CreateAdvert('7', record('retry')) end)");
    for (const char* ret : {"\"soon\"", "0", "1", "1"})
        Deliver("action", 145, fmt::format(R"({{"placementId":7,"ret":{},"adType":4,"callbackExtra":""}})", ret));
    EXPECT_THAT(Heard(), ElementsAre("first 1 7", "retry 0 7"));
}

TEST_F(SdkManager, EachOperationSendsItsActionAndHearsItsEvent) {
    Start();
    const struct {
        const char* call;
        int action;
        const char* text;
        bool isAnswered = false;
    } cases[] = {
        {"GameShare('t', 'd', 'i', 2, 'h', 'q', 'u', record('answer'))", 78,
         R"({"title":"t","descrption":"d","imageUrl":"i","type":2,"scene":1,"way":5,"path":"","url":"u","hashtag":"h",)"
         R"("quote":"q"})",
         true},
        {"BindFaceBook(record('answer'))", 140, R"({"sdkName":"Facebook"})", true},
        {"FaceBookAccessToken(record('answer'))", 1119, "", true},
        {"FacebookFriend(record('answer'))", 1113, "", true},
        {"FaceBookInviteFriend('m', 't', record('answer'))", 1118, R"({"message":"m","title":"t"})", true},
        {"Package('p', 's', record('answer'))", 129, R"({"os":1,"packageName":"p","scheme":"s"})", true},
        {"goToThirdApp('a', '5', 'u')", 1121, R"({"appName":"a","userId":"5","url":"u"})"},
        {"Help('1', 2, 't', 'n')", 126, R"({"mode":2,"welcomeMessage":"t","isFaq":"1","storyNode":"n"})"},
        {"GameAgreement(3)", 188, R"({"type":3})"},
        {"ShowWebUrl(''); sdk:ShowWebUrl('u')", 2, "u"},
        {"ShowAppraise('j')", 1115, "j"},
        {"DoActionSDK('p')", 1135, "p"},
        {"LogOut()", 112, ""},
    };
    for (const auto& [call, action, text, isAnswered] : cases) {
        SCOPED_TRACE(call);
        Lua(std::string("sdk:") + call);
        Step();
        EXPECT_THAT(host->Actions(action), ElementsAre(text));
        EXPECT_EQ(Heard().size(), isAnswered ? 1 : 0);
    }

    Lua(R"(sdk:SetCallBackFun(function() sdk:SetCallBackFun(nil); collectgarbage(); record("all")() end)
           sdk:ShareLink(record("link"))
           local ids = SDK.Scripts.Plat.platActionID
           equal(ids.actionAppraise:ToInt(), 1121); equal(ids.ationGoToThirdApp:ToInt(), 1121))");
    for (int i = 0; i < 2; ++i) Deliver("action", 2024, "text");
    EXPECT_THAT(Heard(), ElementsAre("all", "link text", "link text"));
}

TEST_F(SdkManager, AWebPostAnswersSuccessOrFailure) {
    services.web.Route("/echo", [](const Services::Request& request) {
        return Services::Reply{.body = request.headers.Get("content-type") + " " + request.body};
    });
    SetGlobal("site", services.web.Url(""));
    Lua("sdk:HttpPostUrl(site .. '/echo', '[1]', true, record('ok'), record('failed'))");
    EXPECT_THAT(AwaitHeard(), ElementsAre("ok application/json [1]"));
    Play("Engine.WaitFor(sdk:Post(site .. '/missing', '', false, record('ok'), record('failed')))");
    EXPECT_THAT(Heard(), ElementsAre("failed"));
}

struct ErrorLog : PlatformTest {
    static constexpr const char* successLine = "错误上报:成功上报错误日志到服务器";

    const std::string file = Velmor::Utility::Util::DataPath() + "errorLog.txt";
};

TEST_F(ErrorLog, ItIsUploadedSignedAndKept) {
    StartAndLogIn();
    Lua("sdk:AddErrorLog2File('one'); sdk:AddErrorLog2File('two'); sdk:PostFile2Server()");
    ASSERT_TRUE(StepUntilLogged(successLine));  // The service has checked both signatures.

    const Services::Fields form = services.web.Requests("/file/upload").at(0).form;
    EXPECT_EQ(form.Get("fileUpload"), "one\ntwo\n");
    EXPECT_THAT(services.web.Requests("/clientLog").at(0).target,
                MatchesRegex(".*gameID=35122&userID=10001&version=109001&logPath=time=[0-9]+%26token=[0-9a-f]{32}"
                             "%26key=logs/1.txt&channel=desktop"));
    EXPECT_TRUE(Files::Exists(file));
    ExpectKeptSecret(form.Get("token"));
    ExpectKeptSecret(services.platform.uploadKey);
}

TEST_F(ErrorLog, AFailedNoticeIsNoSuccessAndTheKeyCannotChangeIt) {
    services.web.AddFault(
        {.kind = Fault::ReplaceBody, .path = "/upload", .body = R"({"ret":1,"data":["a&userID=9#"]})"});
    services.web.AddFault({.kind = Fault::Status, .path = "/clientLog"});
    Lua("sdk:AddErrorLog2File('one'); sdk:PostFile2Server()");
    ASSERT_TRUE(StepUntil([&] { return !services.web.Requests("/clientLog").empty(); }));
    StepSeconds(5);

    const Services::Fields query = services.web.Requests("/clientLog").at(0).query;
    EXPECT_THAT(query.Get("logPath"), EndsWith("&key=a&userID=9#"));
    EXPECT_EQ(query.Get("channel"), "desktop");
    EXPECT_EQ(Logged(successLine), 0);
}

TEST_F(ErrorLog, OneByteOverTheLimitItIsDeletedUnsent) {
    for (const std::size_t size : {0, 4'194'303, 4'194'304}) {
        Files::Write(file, std::string(size, 'e'));
        Manager().PostFile2Server();
    }
    EXPECT_EQ(Logged("错误上报:上报PostUrl:"), 1);
    EXPECT_FALSE(Files::Exists(file));
}

}  // namespace
