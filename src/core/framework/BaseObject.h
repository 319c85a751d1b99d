#pragma once

#include <string>

#include "engine/types/Object.h"

/// The base of the extension managers, which are ticked after the others and get no late tick.
class BaseObject : public Engine::ProcessWide {
public:
    virtual ~BaseObject() = default;

    virtual void Initialize() {}
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void OnDispose() {}

    bool isOnUpdate = false;

protected:
    BaseObject() = default;

    static std::string DataPath();
};
