#pragma once

#include "camera/culling/IOCcomp.h"

namespace Engine {
class Renderer;
}

/// The occludee of a mesh object. It hides only when its position is outside the view although its bounds reach in.
class IOClod : public IOCcomp {
public:
    /// It stays disabled unless `AppConst::iocCamSwitch` is set.
    void Init() override;
    void UnHide(const Engine::RaycastHit& hit) override;

private:
    void OnStart() override;
    void OnFrame() override;

    void FitCollider() const;
    bool IsOffScreen() const;
    void SetHidden(bool hide);

    int layer = 0;
    std::vector<Engine::Ref<Engine::Renderer>> renderers;
};
