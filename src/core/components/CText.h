#pragma once

#include "engine/widgets/TextLabel.h"

namespace Velmor::Component {

/// A text with an identifier.
class CText : public Engine::TextLabel {
public:
    std::string guid;
};

}  // namespace Velmor::Component
