#pragma once

#include <string>
#include <string_view>

/// Small values that are kept across runs, in one file under the persistent data path. It is read at first use, and
/// written soon after a change and at shutdown. A damaged file is set aside. Safe on any thread.
namespace Engine::Preferences {

// A key holds one kind of value; asked for as another kind, it gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Returns once every change so far is on disk; raises when it cannot be.
void Save();

/// Where they are kept.
std::string File();

}  // namespace Engine::Preferences
