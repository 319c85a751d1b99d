#pragma once

#include <string>
#include <string_view>

#include "engine/base/Delegate.h"

/// The platform code's text preferences, kept by whatever sinks are plugged in. Safe on any thread.
namespace SDK::Scripts::Utils::Prefs {

/// The type is "SET" or "GET"; for "GET" the value is the default.
using PrefsDelegate =
    Engine::Delegate<std::string(std::string_view type, std::string_view key, std::string_view value)>;

void AddSink(PrefsDelegate sink);
void RemoveSink(const PrefsDelegate& sink);

void SetItem(std::string_view key, std::string_view value);

/// The last sink's answer, or `fallback` while there is no sink.
std::string GetItem(std::string_view key, std::string_view fallback);

}  // namespace SDK::Scripts::Utils::Prefs
