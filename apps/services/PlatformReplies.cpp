#include "services/PlatformReplies.h"

#include <nlohmann/json.hpp>

namespace Services::PlatformReplies {

Reply Answer(const Json& object) { return Reply::Json(object.dump()); }

Reply Success(const Json& data) { return Answer({{"ret", 1}, {"data", data}}); }

Reply Refusal(const char* reason) { return Answer({{"ret", 0}, {"msg", reason}}); }

}  // namespace Services::PlatformReplies
