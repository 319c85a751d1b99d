#pragma once

#include "core/framework/BaseObject.h"
#include "engine/base/Lasting.h"

namespace Velmor::Component {

/// The timer service.
class CTimer : public BaseObject {
public:
    static CTimer* Create() { return &Engine::Lasting<CTimer>(); }
};

}  // namespace Velmor::Component
