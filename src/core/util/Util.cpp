/*
 * Collects small static helpers over the engine: time, stored preferences, logging switches, calls
 * into Lua, memory and network state. Most forward to one engine call; the preference functions
 * share GetKey, and those that need Lua fetch the manager at each call and cope with its absence.
 */
#include "core/util/Util.h"

#include <algorithm>

#include <malloc.h>

#include "core/config/AppConst.h"
#include "core/config/GameSettings.h"
#include "engine/assets/Resources.h"
#include "engine/base/Clock.h"
#include "engine/base/Device.h"
#include "engine/base/Preferences.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "luabridge/state/LuaManager.h"

namespace Velmor::Utility {

using namespace Engine;

std::int64_t Util::GetTime() { return GetMSTime() / 1000; }
std::int64_t Util::GetMSTime() { return Clock::UnixMilliseconds(); }

// The fixed widths make the text sort by time: 5 March 2024, 07:08:09 becomes 20240305070809. Two
// calls within one second give the same text.
std::string Util::RandomTime() {
    const Date now = Clock::LocalDate();
    return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", now.year, now.month, now.day, now.hour, now.minute,
                       now.second);
}

// Reads and writes share this form, so changing it would cut off values already stored. Keys
// written through Preferences directly, such as SceneGraphics, are not found through these
// functions.
std::string Util::GetKey(std::string_view key) { return fmt::format("{}_{}", AppConst::AppPrefix, key); }
int Util::GetInt(std::string_view key) { return Preferences::GetInt(GetKey(key)); }
std::string Util::GetString(std::string_view key) { return Preferences::GetString(GetKey(key)); }
bool Util::HasKey(std::string_view key) { return Preferences::HasKey(GetKey(key)); }
void Util::SetInt(std::string_view key, int value) { Preferences::SetInt(GetKey(key), value); }
void Util::SetString(std::string_view key, std::string_view value) { Preferences::SetString(GetKey(key), value); }
void Util::RemoveData(std::string_view key) { Preferences::DeleteKey(GetKey(key)); }

void Util::SetDebugState(bool state) { Log::SetEnabled(state); }
bool Util::GetDebugState() { return Log::IsEnabled(); }

void Util::SetLogMode(bool state) {
    // Logged before the flag changes, so the line is written under the previous mode.
    Log::Info("日志模式:{}", Text::FromBool(state));
    AppConst::LogMode = state;
}

// Calls the Lua function "module.func". An empty optional is returned when there is no Lua
// manager.
std::optional<Script::Values> Util::CallWith(std::string_view module, std::string_view func, ArgumentWriter args) {
    Manager::LuaManager* lua = BaseBehaviour::luaMgr();
    if (!lua) return std::nullopt;

    // This runs twice in every frame, so the usual name is joined off the heap.
    std::array<char, 96> buffer;
    // The dot needs one more place: names that total 95 characters fill the 96 exactly, and from
    // 96 on the heap is used.
    if (module.size() + func.size() >= buffer.size())
        return lua->CallFunction(fmt::format("{}.{}", module, func), args);
    char* end = std::copy(module.begin(), module.end(), buffer.data());
    *end++ = '.';
    end = std::copy(func.begin(), func.end(), end);
    // The name is passed as a range without a terminating zero, and it points into this frame's
    // buffer, so it is valid only during the call.
    return lua->CallFunction({buffer.data(), end}, args);
}

void Util::StartCoroutine(Routine routine) { BaseBehaviour::StartCoroutine(std::move(routine)); }

GameSettings* Util::LoadGameSettings() { return Resources::Load<GameSettings>(AppConst::GameSettingPath); }

void Util::ClearMemory() {
    // The manager can exist without a Lua state, so both are tested. Collecting first lets the
    // trim below return memory that the collection has freed; the trim runs without Lua too.
    if (Manager::LuaManager* lua = BaseBehaviour::luaMgr(); lua && lua->Lua()) lua->LuaGC();
    ::malloc_trim(0);
}

int Util::Random(int min, int max) { return Engine::Random::Range(min, max); }
float Util::Random(float min, float max) { return Engine::Random::Range(min, max); }

bool Util::NetAvailable() { return Device::Current().reachability != Reachability::NotReachable; }
bool Util::IsWifi() { return Device::Current().reachability == Reachability::LocalNetwork; }

}  // namespace Velmor::Utility
