#include "platform/modules/Answers.h"

#include <nlohmann/json.hpp>

using namespace SDK::Scripts::Utils;

namespace FrameWork::Scripts::Module {

std::optional<int> RetOf(const JsonValue& answer) {
    return Engine::Text::TryParse<int>(Json::TextOf(Json::Member(answer, "ret")));
}

JsonValue AcceptedAnswer(const WebData& reply, int successRet) {
    JsonValue answer = Json::Parse(reply.msg);
    if (!reply.isSuccess || RetOf(answer) != successRet) return nullptr;
    return answer;
}

}  // namespace FrameWork::Scripts::Module
