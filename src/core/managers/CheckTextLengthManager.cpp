/*
 * Measures text in UTF-16 code units, with one variant that logs bytes as it goes.
 */
#include "core/managers/CheckTextLengthManager.h"

#include "engine/base/Text.h"

namespace Velmor::Manager {

using namespace Engine;

int CheckTextLengthManager::SplitNameByUTF8(std::string_view temp) const {
    const std::u16string units = Text::ToUtf16(temp);
    for (const char16_t unit : units) {
        // Each unit is converted alone, so a character outside the basic plane counts as 2 and is
        // logged as two halves.
        const std::string bytes = Text::FromUtf16({&unit, 1});
        std::string digits;
        // No padding is added: "A" is logged as 1000001.
        for (const char byte : bytes) digits += fmt::format("{:b}  ", static_cast<unsigned char>(byte));
        Log::Info("[{}]{}", temp, digits);
        Log::Info("字节数={}", bytes.size());
    }
    return static_cast<int>(units.size());
}

int CheckTextLengthManager::SplitNameByUnicode(std::string_view temp) const { return Text::Utf16Length(temp); }

}  // namespace Velmor::Manager
