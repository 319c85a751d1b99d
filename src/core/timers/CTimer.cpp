/*
 * Drives three kinds of timed callback from one OnUpdate: timers that count seconds, tickers that
 * count passes, and frame actions that fire once. Timers sit in a plain vector, and removal only
 * marks them in expireTimers until the end of a pass, so the walk can go on while callbacks add or
 * remove. Tickers and frame actions use a Roster, which does its own sweeping. The tickers are
 * shared by all instances, while the other two lists belong to each one.
 */
#include "core/timers/CTimer.h"

#include "engine/base/Lasting.h"

namespace Velmor::Component {
namespace {

constexpr std::uint32_t framesPerSecond = 33;

/// So that a timer that is due at once and adds itself again cannot hold up the frame for ever.
constexpr std::size_t mostAppendedPerWalk = 1000;

void CallOnce(const TimerInfo& timer) {
    if (!timer.luaFunc) return;
    timer.luaself ? timer.luaFunc(timer.luaself, timer.param) : timer.luaFunc(timer.param);
}

// An endless ticker skips the countdown, so its unsigned `remain` cannot wrap below zero. Counting
// before the call means that a pass whose action raises is still used up.
void StepTicker(Ticker& ticker) {
    if (ticker.frameCount != 0) --ticker.remain;
    if (ticker.action) ticker.action(ticker.param);
}

// With a frameCount of 2, the first two passes raise refCount to 1 and 2, and the third fires.
// `fired` is set before the action runs, so an action that raises or walks again does not fire
// twice.
void StepFrameAction(TimeTicker& entry) {
    entry.fired = entry.refCount == entry.frameCount;
    if (!entry.fired)
        ++entry.refCount;
    else if (entry.action)
        entry.action(entry.typeId, entry.param);
}

}  // namespace

CTimer* CTimer::Create() { return &Engine::Lasting<CTimer>(); }

Roster<Ticker>& CTimer::tickers() { return Engine::Lasting<Roster<Ticker>>(); }

// The order matters to callbacks: a frame action added by a timer or ticker is already counted
// later in this same pass, while one added by another frame action waits for the next.
void CTimer::OnUpdate(float deltaTime) {
    StepTimers(deltaTime);
    tickers().Walk(StepTicker);
    timeTickers.Walk(StepFrameAction);
}

void CTimer::StepTimers(float deltaTime) {
    if (timers.empty()) return;
    // The size is read anew at each turn, so timers appended by callbacks are reached, but the
    // limit is fixed at the start: with 5 timers the walk stops after index 1004.
    for (std::size_t i = 0, limit = timers.size() + mostAppendedPerWalk; i < timers.size() && i < limit; ++i) {
        const std::shared_ptr<TimerInfo> timer = timers[i];  // Its callback may empty the list.
        if (!expireTimers.contains(timer)) StepTimer(timer, deltaTime);
    }
    DropExpiredTimers();
}

// Adds the frame's time and calls the timer at most once. A one-shot timer is measured against
// `expire`, a repeating one against `interval`, so an interval of 0 fires in every pass.
void CTimer::StepTimer(const std::shared_ptr<TimerInfo>& timer, float deltaTime) {
    timer->tick += deltaTime;
    const bool oneShot = timer->expire > 0;
    const bool due = timer->tick >= (oneShot ? timer->expire : timer->interval);
    if (!due) return;

    if (oneShot) {
        // The Lua side goes through RunLuaTimer, which marks the timer as removed; the native
        // callback follows at the end of this function.
        RunLuaTimer(timer);
    } else {
        // Time past the interval is not carried over: with an interval of 1 and a tick of 1.2, the
        // next period starts from 0.
        timer->tick = 0;
        if (timer->luaFunc) timer->luaFunc(timer->luaself, timer->param);
    }
    if (timer->sharpfunc) timer->sharpfunc(timer->param);
}

void CTimer::DropExpiredTimers() {
    if (expireTimers.empty()) return;
    std::erase_if(timers, [&](const auto& timer) { return expireTimers.contains(timer); });
    // The set is emptied before any reference is released, so a removal set off by the clean-up
    // goes into the fresh set and not the one being iterated.
    for (const auto& timer : std::exchange(expireTimers, {})) {
        std::exchange(timer->luaself, {}).Release();
        std::exchange(timer->luaFunc, {}).Release();

        // A callback or parameter that holds its own timer's handle would otherwise keep both for ever.
        timer->sharpfunc = nullptr;
        timer->param = {};
    }
}

// `runNow` presets the tick to the interval, so a repeating timer fires in its first pass. A
// one-shot with `expires` 5 and `interval` 2 starts at 2 and fires after 3 more seconds.
std::shared_ptr<TimerInfo> CTimer::AddTimer(float expires, float interval, TimerAction func, Script::Value param,
                                            bool runNow) {
    return timers.emplace_back(std::make_shared<TimerInfo>(TimerInfo{.expire = expires,
                                                                     .tick = runNow ? interval : 0,
                                                                     .interval = interval,
                                                                     .param = std::move(param),
                                                                     .sharpfunc = std::move(func)}));
}

std::shared_ptr<TimerInfo> CTimer::AddLuaTimer(float expires, float interval, Script::Table self, Script::Function func,
                                               Script::Value param, bool runNow) {
    const std::shared_ptr<TimerInfo> timer = AddTimer(expires, interval, nullptr, std::move(param), runNow);
    timer->luaself = std::move(self);
    timer->luaFunc = std::move(func);
    return timer;
}

// Marks only; the vector stays as it is, so indices in a running walk do not shift. Marking a
// timer twice has no further effect, because the marks are a set.
void CTimer::RemoveTimer(const std::shared_ptr<TimerInfo>& timer) {
    if (timer) expireTimers.insert(timer);
}

void CTimer::RemoveTimerBy(const Script::Table& self) {
    for (const auto& timer : timers)
        if (timer->luaself == self) RemoveTimer(timer);
}

void CTimer::RemoveAllTimer() {
    // The marks are taken before the list is cleared, as DropExpiredTimers needs them to release
    // the Lua references.
    expireTimers.insert(timers.begin(), timers.end());
    timers.clear();
}

void CTimer::RunLuaTimer(const std::shared_ptr<TimerInfo>& timer) {
    // Marked first, so the timer stays removed even if its function raises. A null handle passes
    // this step and is left to Require.
    RemoveTimer(timer);
    CallOnce(Engine::Require(timer, "the timer"));
}

void CTimer::AddFrameActions(const Engine::OrderedMap<std::uint32_t, std::uint32_t>& kv, const Script::Value& param,
                             const FrameAction& action) {
    for (const auto& [id, frames] : kv)
        timeTickers.Add({.typeId = id, .frameCount = frames, .param = param, .action = action});
}

// The division comes first and drops the part of a second: 2999 ms gives 66 frames, and 999 ms
// gives 0.
std::uint32_t CTimer::TimeToFrame(std::uint32_t ms) { return ms / 1000 * framesPerSecond; }

std::shared_ptr<Ticker> CTimer::CreateTicker(std::uint32_t ms, Script::Value param, TimerAction action) {
    const std::uint32_t frames = TimeToFrame(ms);
    // The remaining and the total count start equal; 0 for both is what makes a ticker endless.
    return tickers().Add({frames, frames, std::move(param), std::move(action)});
}

}  // namespace Velmor::Component
