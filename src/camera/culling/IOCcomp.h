#pragma once

#include "engine/scene/Component.h"

class IOCcam;

namespace Engine {
struct RaycastHit;
}

/// The base of the occludees, which hide when the rays of the main camera's `IOCcam` have not hit them for a while.
/// One whose set-up fails logs the error and disables itself.
class IOCcomp : public Engine::Component {
public:
    virtual void UnHide(const Engine::RaycastHit& hit) = 0;
    virtual void Init() = 0;

protected:
    void FindCamera();

    /// Asked in every frame; it can be true in every fourth.
    bool IsOverdue() const;
    void CountAsHit();

    Engine::Ref<IOCcam> iocCam;
    bool hidden = false;

private:
    void OnCreate() override;

    int lastHitFrame = 0;
};
