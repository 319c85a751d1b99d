// Util: what looks at the scene.

#include <unordered_set>

#include "core/util/Util.h"
#include "engine/assets/Font.h"
#include "engine/base/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"

namespace Velmor::Utility {

using namespace Engine;

namespace {

// The getter comes in as a member pointer, so one walk serves both the fonts of labels and the
// textures of images.
template <class Widget, class Asset>
void DropDataOfEach(const SceneObject& root, Asset* (Widget::*assetOf)() const) {
    // Widgets often share an asset; the set lets its data be dropped once per walk, however many
    // show it.
    std::unordered_set<Asset*> dropped;
    for (const Widget* widget : root.GetComponentsInChildren<Widget>())
        if (Asset* asset = (widget->*assetOf)(); asset && dropped.insert(asset).second) asset->DropData();
}

}  // namespace

void Util::UnloadAsset(const SceneObject* gameObj) {
    if (!gameObj) return;
    DropDataOfEach(*gameObj, &TextLabel::GetFont);
    DropDataOfEach(*gameObj, &Image::GetMainTexture);
}

float Util::CameraHalfWidth() {
    const Device& device = Device::Current();
    // The size is half the view's height, so the screen's proportions turn it into half the width:
    // 5 on 1920 by 1080 gives about 8.89.
    return Require(Camera::Main(), "the main camera").orthographicSize * static_cast<float>(device.screenWidth) /
           static_cast<float>(device.screenHeight);
}

}  // namespace Velmor::Utility
