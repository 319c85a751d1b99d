/*
 * Puts the time in front of each message and passes it to the engine's log at the matching level.
 */
#include "core/util/LogUtil.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace {

// A float has fewer digits than a double, so the printed fraction grows coarser as the run gets
// longer.
float Now() { return static_cast<float>(Engine::Clock::RealTime()); }

}  // namespace

void LogUtil::Log(std::string_view log) { Engine::Log::Info("{}>{}", Now(), log); }
void LogUtil::LogWarning(std::string_view log) { Engine::Log::Warning("{}>{}", Now(), log); }
void LogUtil::LogError(std::string_view log) { Engine::Log::Error("{}>{}", Now(), log); }
