#pragma once

#include <optional>

#include "engine/base/Text.h"
#include "platform/http/WebCalls.h"
#include "platform/utils/Debuger.h"
#include "platform/utils/Json.h"

// What the modules share in reading the answers of the host and of the web services.
namespace FrameWork::Scripts::Module {

using SDK::Scripts::Utils::JsonValue;

/// The member "ret"; none unless it really is an integer.
std::optional<int> RetOf(const JsonValue& answer);

/// The body of a reply that arrived, if its "ret" is `successRet`; otherwise JSON null.
JsonValue AcceptedAnswer(const SDK::Scripts::Utils::WebData& reply, int successRet = 1);

/// Sets `field` from the member. One that is no number counts as missing, and costs a warning.
template <class Number>
void ReadNumber(const JsonValue& answer, std::string_view key, Number& field) {
    const auto text = SDK::Scripts::Utils::Json::MemberText(answer, key);
    if (!text) return;
    if (const auto number = Engine::Text::TryParse<Number>(*text))
        field = *number;
    else
        SDK::Scripts::Utils::Debuger::LogWarning("\"" + std::string(key) + "\" is no number: " + *text);
}

}  // namespace FrameWork::Scripts::Module
