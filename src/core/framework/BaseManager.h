#pragma once

#include "core/framework/BaseBehaviour.h"

namespace Velmor::Manager {

/// The base of the nineteen managers. Each lives for the process, and turns on its own tick flags.
class BaseManager : public BaseBehaviour {
public:
    virtual void Initialize() {}
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void OnLateUpdate(float /*deltaTime*/) {}

    /// The framework never calls it.
    virtual void OnDispose() {}

    bool isOnUpdate = false;
    bool isOnLateUpdate = false;

protected:
    BaseManager() = default;
};

}  // namespace Velmor::Manager
