#include "platform/modules/Tolvik_Report.h"

#include "platform/bridge/BaseGamePlat.h"
#include "platform/utils/Debuger.h"
#include "platform/utils/Timer.h"

using namespace SDK::Scripts::Utils;

namespace FrameWork::Scripts::Module {
namespace {

constexpr auto reportAction = SDK::Scripts::Plat::platActionID{70};

constexpr int matchStartEvent = 1009;
constexpr int customEvent = 1017;
constexpr int playTimeEvent = 1021;
constexpr int recommendationClickEvent = 1025;
constexpr int backdatedEvent = 10003;

}  // namespace

void Tolvik_Report::SendEvent(int eventId, const Data& data) {
    if (std::holds_alternative<std::monostate>(data)) return Debuger::LogWarning("不支持的上报格式");

    const std::int64_t time = eventId == backdatedEvent && reportTime > 0 ? reportTime : Timer::GetTimeStamp(false);
    std::string line = fmt::format("K4VD|{0}|{1}|{2}|{3}", Bridge().PlatName, time, Bridge().UserID, eventId);
    if (const auto* text = std::get_if<std::string>(&data))
        line += "|" + *text;
    else
        for (const std::string& item : std::get<Items>(data)) line += "|" + item;
    Bridge().DoAction(reportAction, line);
}

void Tolvik_Report::SendCustomEvent(const std::string& module, const std::string& eventName, int step) {
    SendEvent(customEvent, Items{module, eventName, std::to_string(step), "0", "0"});
}

void Tolvik_Report::StartGame() {
    startGame = Timer::GetTimeStamp(false);
    Debuger::Log("开始对局,帐单1009");
    SendEvent(matchStartEvent, "1");
}

void Tolvik_Report::endGame() {
    if (startGame == 0) return Debuger::Log("游戏开始时间为0 丢弃本次上报");
    SendPlayGame(static_cast<int>(Timer::GetTimeStamp(false) - std::exchange(startGame, 0)));
}

void Tolvik_Report::SendPlayGame(int time) {
    if (time <= 0) return;
    Debuger::Log(fmt::format("游戏时长上报,帐单1021,时长 = {0}", time));
    SendEvent(playTimeEvent, std::to_string(time));
}

void Tolvik_Report::SendClickRecommendGame(const std::string& appid, const std::string& icon, int index) {
    Debuger::Log("点击互推小游戏上报 ,账单1025");
    SendEvent(recommendationClickEvent, Items{appid, icon, std::to_string(index)});
}

}  // namespace FrameWork::Scripts::Module
