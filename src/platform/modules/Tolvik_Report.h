#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "platform/modules/BaseModule.h"

namespace FrameWork::Scripts::Module {

/// Sends every analytics event to the host, as a line of fields parted by "|".
class Tolvik_Report : public SDK::Scripts::Module::BaseModule {
public:
    using Items = std::vector<std::string>;

    /// One field, or one for each item. Data of any other kind is refused with a warning.
    using Data = std::variant<std::monostate, std::string, Items>;

    void SendEvent(int eventId, const Data& data);
    void SendCustomEvent(const std::string& module, const std::string& eventName, int step);

    // A match, and how long it lasted in seconds.
    void StartGame();
    void endGame();
    void SendPlayGame(int time);

    void SendClickRecommendGame(const std::string& appid, const std::string& icon, int index);

    /// The Unix time that event 10003 bears; with 0, that of its sending.
    void SetReportTime(std::int64_t time) { reportTime = time; }

private:
    std::int64_t reportTime = 0;
    std::int64_t startGame = 0;  ///< 0 while no match runs.
};

}  // namespace FrameWork::Scripts::Module
