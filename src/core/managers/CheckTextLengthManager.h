#pragma once

#include "core/framework/BaseManager.h"

namespace Engine {
class InputField;
}

namespace Velmor::Manager {

enum class SplitType { ASCII = 1, GB, Unicode, UTF8 };

/// Measures texts for the scripts. Every measure is the length in UTF-16 code units.
class CheckTextLengthManager : public BaseManager {
public:
    /// Also logs the UTF-8 bytes of each code unit.
    int SplitNameByUTF8(std::string_view temp) const;
    int SplitNameByUnicode(std::string_view temp) const;
    int SplitNameByGB(std::string_view temp) const { return SplitNameByUnicode(temp); }
    int SplitNameByASCII(std::string_view temp) const { return SplitNameByUnicode(temp); }

    // Only for the scripts.
    Engine::Ref<Engine::InputField> input;
    SplitType m_SplitType = SplitType::ASCII;
};

}  // namespace Velmor::Manager
