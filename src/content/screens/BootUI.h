#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

/// Shows the splash image. The content server may replace it: what is fetched at one start is shown at the next.
class BootUI : public Engine::Component {
public:
    /// Makes the image that the last start fetched the one to show.
    static void HandleLastDownImg();

    /// Shows the stored image, if there is one that decodes.
    void LoadLocalImg();

    static Engine::Routine LoadBootUI();

    bool bDoDownload = false;
    Engine::Ref<Engine::Transform> imgTrans;

private:
    void OnCreate() override;

    Engine::Ref<Engine::Image> img;
};
