#pragma once

#include <cstdint>
#include <unordered_set>

#include "core/framework/BaseObject.h"
#include "core/timers/Roster.h"
#include "engine/base/OrderedMap.h"
#include "script/Value.h"

namespace Velmor::Component {

using TimerAction = Engine::Delegate<void(const Script::Value& param)>;
using FrameAction = Engine::Delegate<void(std::uint32_t typeId, const Script::Value& param)>;

/// A timer, in seconds of frame time.
struct TimerInfo {
    std::string name;    ///< Free for the caller.
    float expire = 0;    ///< Above 0, the timer fires once, after this long; otherwise it repeats.
    float tick = 0;      ///< Time since it was added or last fired.
    float interval = 0;  ///< The period of a repeating timer.
    Script::Value param;
    Script::Table luaself;
    Script::Function luaFunc;
    TimerAction sharpfunc;
};

/// An action for each of a number of frames.
struct Ticker {
    bool IsFinished() const { return frameCount != 0 && remain == 0; }

    std::uint32_t remain = 0;
    std::uint32_t frameCount = 0;  ///< 0 is endless.
    Script::Value param;
    TimerAction action;
};

/// An action for once, after a number of frames.
struct TimeTicker {
    bool IsFinished() const { return fired; }

    std::uint32_t typeId = 0;
    std::uint32_t frameCount = 0;
    std::uint32_t refCount = 0;  ///< The passes counted so far.
    Script::Value param;
    FrameAction action;
    bool fired = false;
};

/// The timer service. Each pass runs the timers, then the tickers, then the frame actions. A callback may use any
/// operation; an error in one ends the pass. Main thread only.
class CTimer : public BaseObject {
public:
    /// The process's instance, which is the only one that is ticked.
    static CTimer* Create();

    void Initialize() override { isOnUpdate = true; }
    void OnUpdate(float deltaTime) override;

    /// With `runNow` the timer starts with `interval` already counted. One that a timer's callback adds is visited in
    /// that same pass.
    std::shared_ptr<TimerInfo> AddTimer(float expires, float interval, TimerAction func, Script::Value param = {},
                                        bool runNow = false);

    /// `func` gets (self, param); only a one-shot timer leaves out an absent `self`. The timer releases both
    /// references when it is dropped.
    std::shared_ptr<TimerInfo> AddLuaTimer(float expires, float interval, Script::Table self, Script::Function func,
                                           Script::Value param = {}, bool runNow = false);

    /// The timer is never called again, and is dropped by the next pass. Null is ignored.
    void RemoveTimer(const std::shared_ptr<TimerInfo>& timer);

    /// Without a table, that is every timer that has none: the native ones too.
    void RemoveTimerBy(const Script::Table& self);
    void RemoveAllTimer();

    /// Removes the timer, and calls its Lua function now.
    void RunLuaTimer(const std::shared_ptr<TimerInfo>& timer);

    /// For each id and count n: calls `action` with the id in the (n + 1)th pass from now.
    void AddFrameActions(const Engine::OrderedMap<std::uint32_t, std::uint32_t>& kv, const Script::Value& param,
                         const FrameAction& action);

    /// 33 frames for each whole second.
    static std::uint32_t TimeToFrame(std::uint32_t ms);

    /// A ticker cannot be removed, and one of less than a second never ends.
    std::shared_ptr<Ticker> CreateTicker(std::uint32_t ms, Script::Value param, TimerAction action);

private:
    /// Shared by all instances.
    static Roster<Ticker>& tickers();

    void StepTimers(float deltaTime);
    void StepTimer(const std::shared_ptr<TimerInfo>& timer, float deltaTime);
    void DropExpiredTimers();

    std::vector<std::shared_ptr<TimerInfo>> timers;
    std::unordered_set<std::shared_ptr<TimerInfo>> expireTimers;
    Roster<TimeTicker> timeTickers;
};

}  // namespace Velmor::Component
