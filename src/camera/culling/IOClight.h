#pragma once

#include "camera/culling/IOCcomp.h"

/// The occludee of a light. Scenes may carry it; a light is never hidden.
class IOClight : public IOCcomp {
public:
    void Init() override { FindCamera(); }
    void UnHide(const Engine::RaycastHit&) override {}
};
