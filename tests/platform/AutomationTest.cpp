#include <thread>

#include <nlohmann/json.hpp>

#include "PlatformTest.h"
#include "engine/base/Base64.h"
#include "engine/base/Text.h"
#include "platform/automation/ExtraInterface.h"
#include "platform/automation/ExtralHttpClient.h"
#include "platform/automation/logReport.h"

using namespace Engine;
using namespace ExtraPocoSDK;
using namespace SDK::Scripts::Utils;
using namespace testing;
using Services::Fault;

namespace {

struct Automation : PlatformTest {
    Automation() { GameSDK::GamePlat().BaseUrl = "a=1&zaid=abc&b=2"; }

    bool Await() {
        EXPECT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
        return std::exchange(outcomes, {}) == std::vector{true};
    }

    std::string LastUpload() const {
        const JsonValue body = Json::Parse(services.web.Requests("/uploadLog").back().body);
        EXPECT_EQ(body["zaid"], "abc");
        return Base64::Decode(body["fileData"].get<std::string>());
    }

    std::vector<bool> outcomes;
    const ExtraInterface::Callback note = [this](bool ok, const std::string&) { outcomes.push_back(ok); };
};

TEST_F(Automation, TheUploadCarriesTheCapturedLinesAndAFailureDoesNotStopTheNext) {
    ExtraInterface::reqPostLogFile(note);
    EXPECT_EQ(Logged("没有日志不上报"), 1);

    services.web.AddFault({.kind = Fault::Refuse, .nth = 1});
    logReport::initLogReport();
    Log::Info("lost");
    ExtraInterface::reqPostLogFile(note);
    Log::Warning("等待");
    ExtraInterface::reqPostLogFile(note);
    EXPECT_FALSE(Await());

    ExtraInterface::reqPostLogFile(note);
    EXPECT_TRUE(Await());
    const Texts lines = Text::Split(LastUpload(), "\r\n");
    EXPECT_EQ(lines.at(0), R"({"encoding":"base64","format":"txt","name":"log","time":0}FileAttributeEnd)");
    EXPECT_THAT(lines.at(1), MatchesRegex(R"(\[[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8}\]\[Warning\]等待)"));
    EXPECT_EQ(services.web.Requests("/uploadLog").size(), 2);
}

TEST_F(Automation, AFileIsCheckedAndCompletedBeforeItGoes) {
    for (const char* refused : {"null", R"({"arrContent":"x"})", R"({"attribute":{},"arrContent":null})"}) {
        ExtraInterface::postLogFile(Json::Parse(refused), note);
        EXPECT_FALSE(Await());
    }
    ExtraInterface::postLogFile(Json::Parse(R"({"attribute":{"format":null}})"), note);
    ExtraInterface::postLogFile(Json::Parse(R"({"attribute":null,"arrContent":"not base64"})"),
                                [&](bool ok, const std::string&) {
                                    outcomes.push_back(ok);
                                    if (ok) throw Error("completion");
                                });
    ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
    EXPECT_THAT(outcomes, ElementsAre(true, false));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("completion")));
    EXPECT_EQ(LastUpload(), R"({"time":0,"name":0}FileAttributeEnd)");
}

TEST_F(Automation, TheCaptureLosesNoLineToATakeAndDropsTheOldestWhenFull) {
    constexpr int count = 5000;
    std::string taken;
    {
        const std::jthread writer([] {
            for (int i = 0; i < count; ++i) logReport::ReceivedLog("line", "", 3);
        });
        for (int i = 0; i < count; ++i) taken += logReport::takeLogData();
    }
    EXPECT_EQ(std::ranges::count(taken + logReport::takeLogData(), '\n'), count);

    for (const char letter : {'a', 'b', 'c'})
        logReport::ReceivedLog(std::string(logReport::capacity / 3, letter), "", 9);
    const std::string kept = logReport::getLogData();
    EXPECT_TRUE(!Text::Contains(kept, 'a') && Text::Contains(kept, "]b") && kept.ends_with('c'));
}

TEST_F(Automation, APollInFlightDropsTheNext) {
    ExtraInterface::reqCurTestStatus(note);
    ExtraInterface::reqCurTestStatus(note);
    EXPECT_TRUE(Await());
    EXPECT_EQ(Logged("[SDK]:[Http] -> 请求已存在,放弃本次请求 http://"), 1);

    const Services::Request poll = services.web.Requests().at(0);
    EXPECT_EQ(poll.target, "/Trasko-cloud-test/v1/app/logdata/getTestStatus?a=1&zaid=abc&b=2");
    EXPECT_EQ(poll.headers.Get("content-type"), "application/json");
}

TEST_F(Automation, ARequestThatCannotStartIsAnsweredAndFreesItsUrl) {
    services.web.Route("/text", [](const auto&) { return Services::Reply{}; });
    const auto send = [&](const char* method) {
        ExtralHttpClient::Request(
            services.web.Url("/text"), "a界b", [&](const WebData& data) { outcomes.push_back(data.isSuccess); }, method,
            true, 10, true);
        return Await();
    };
    EXPECT_FALSE(send("BAD\r\nMETHOD"));
    EXPECT_TRUE(send("POST"));
    EXPECT_EQ(services.web.Requests("/text").back().body, "a?b");
}

TEST_F(Automation, OnlyADumpGetsTheIdentityNode) {
    JsonValue other = Json::Parse(R"({"result":[1080,1920]})");
    ExtraInterface::addGameSDKCfg(other);
    EXPECT_EQ(other.dump(), R"({"result":[1080,1920]})");

    JsonValue dump = Json::Parse(R"({"result":{"children":[1]}})");
    ExtraInterface::addGameSDKCfg(dump);
    EXPECT_THAT(dump.dump(),
                AllOf(HasSubstr(R"([1,{"name":"gamesdkPocoCustomCfg","payload":{"anchorPoint":[0.5,0.5],)"),
                      HasSubstr(R"("zOrders":{"local":0,"global":0},"userId":0,"gameId":0,)"
                                R"("baseUrl":"a=1&zaid=abc&b=2","zaid":"abc"}}])")));

    for (const char* atAnEnd : {"zaid=abc&b=2", "a=1&zaid=abc"}) {
        GameSDK::GamePlat().BaseUrl = atAnEnd;
        EXPECT_EQ(ExtraInterface::getZaid(), "");
    }
}

}  // namespace
