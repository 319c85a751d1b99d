#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Secrets among the preferences. Each is sealed (AES-256-GCM, bound to its key) under a random device key, which is
/// kept in a file of its own that only the owner can read. `Preferences::DeleteKey` removes one. Safe on any thread.
namespace Engine::ProtectedStore {

/// False when no device key can be had; the preference is then absent.
bool Set(std::string_view key, std::string_view secret);

/// None when the preference is absent, was altered, or was sealed under another device key.
std::optional<std::string> Get(std::string_view key);

}  // namespace Engine::ProtectedStore
