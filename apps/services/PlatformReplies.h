#pragma once

#include <nlohmann/json_fwd.hpp>

#include "services/Http.h"

/// The forms in which the platform's endpoints answer.
namespace Services::PlatformReplies {

using Json = nlohmann::ordered_json;

inline constexpr const char* notLoggedIn = "not logged in";

inline bool IsLoggedIn(const Request& request) { return !request.query.Get("token").empty(); }

Reply Answer(const Json& object);
Reply Success(const Json& data);
Reply Refusal(const char* reason);

}  // namespace Services::PlatformReplies
