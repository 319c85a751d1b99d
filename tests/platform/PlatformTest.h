#pragma once

#include "core/config/Deployment.h"
#include "engine/base/Loop.h"
#include "platform/bridge/GameSDK.h"
#include "platform/modules/ModuleManager.h"
#include "platform/sdk/VelmorSDKManager.h"
#include "player/DesktopHost.h"
#include "support/LocalServices.h"
#include "support/game/GameTest.h"

/// The game with the desktop host and the services. Lua has the platform manager as `sdk`, and `record(name)`, a
/// callback that notes each of its calls for `Heard`.
class PlatformTest : public Support::GameTest {
public:
    using GameSDK = SDK::Scripts::App::GameSDK;
    using Texts = std::vector<std::string>;

    static constexpr int version = 109001;

    PlatformTest() {
        Deployment::Load(Path("deployment.json"));
        host->behind = desktop;
        Lua(R"(
            sdk, heard = BaseBehaviour.velmorsdkMgr, {}
            function record(name)
                return function(...)
                    local parts = { name }
                    for i = 1, select("#", ...) do parts[i + 1] = tostring((select(i, ...))) end
                    heard[#heard + 1] = table.concat(parts, " ")
                end
            end)");
    }

    static Velmor::Manager::VelmorSDKManager& Manager() { return *BaseBehaviour::velmorsdkMgr(); }

    template <class T>
    static T& Module() {
        return GameSDK::ModuleMgr().Require<T>();
    }

    /// Starts the platform, and waits for the game server's address.
    void Start() {
        Manager().InitBy(1, version);
        ASSERT_TRUE(StepUntilLogged("获取游戏服务器port1"));
    }

    /// Also logs in, and waits for the web login that follows.
    void StartAndLogIn() {
        Start();
        Lua("sdk:Login('', false, function(_, json) login = require('cjson').decode(json) end)");
        ASSERT_TRUE(StepUntilLogged("gameweb登录结果 True"));
    }

    /// Sends an envelope as the host would, and lets it arrive.
    void Deliver(std::string_view method, int code, std::string_view data) {
        Engine::Host::Send("GameSDK", "OnCallBack", DesktopHost::Envelope(method, code, data));
        Step();
    }

    /// The calls that `record` has noted since the last time.
    Texts Heard() { return Eval<Texts>("(function() local all = heard; heard = {}; return all end)()"); }

    /// Waits for at least one.
    Texts AwaitHeard() {
        EXPECT_TRUE(StepUntil([&] { return Eval<int>("#heard") > 0; }));
        return Heard();
    }

    /// What follows the id in each analytics line of that event.
    Texts Events(int id) const {
        const std::string marker = "|" + std::to_string(id) + "|";
        Texts texts;
        for (const std::string& line : host->Actions(70))
            if (const auto at = line.find(marker); at != line.npos) texts.push_back(line.substr(at + marker.size()));
        return texts;
    }

    int Logged(std::string_view part) const {
        int count = 0;
        for (const std::string& line : Lines()) count += line.find(part) != line.npos;
        return count;
    }

    [[nodiscard]] bool StepUntilLogged(std::string_view part, int times = 1) {
        return StepUntil([&] { return Logged(part) >= times; });
    }

    /// Expects the text in no log line and no analytics line.
    void ExpectKeptSecret(const std::string& secret) const {
        const auto clean = testing::Each(testing::Not(testing::HasSubstr(secret)));
        EXPECT_THAT(Lines(), clean);
        EXPECT_THAT(Lines(Engine::LogKind::Warning), clean);
        EXPECT_THAT(Lines(Engine::LogKind::Error), clean);
        EXPECT_THAT(host->Actions(70), clean);
        EXPECT_THAT(host->Actions(1125), clean);
    }

    Support::LocalServices services{*this};
    const std::shared_ptr<DesktopHost> desktop = std::make_shared<DesktopHost>();
};
