/*
 * Builds the start-up screens by cloning templates under the tagged canvas, finds their parts by
 * path, and releases them. `CreateStretched` adds only the layout to what `Create` does, and both
 * pass a missing template on as null, which callers must test.
 */
#include "content/screens/Screens.h"

#include "content/bundles/ResourceManager.h"
#include "core/util/Util.h"
#include "engine/widgets/RectTransform.h"

namespace Velmor::UI::Screens {

using namespace Engine;

Transform* Canvas() {
    const SceneObject* canvas = SceneObject::FindWithTag("UICanvas");
    return canvas ? &canvas->GetTransform() : nullptr;
}

SceneObject* Create(std::string_view name) {
    const SceneObject* source = BaseBehaviour::resMgr()->LoadResAsset<SceneObject>(fmt::format("Prefabs/UI/{}", name));
    if (!source) return nullptr;
    SceneObject& screen = source->CloneUnder(Canvas());
    screen.SetName(name);
    screen.GetTransform().SetLocalScale(Vec3::one);
    return &screen;
}

SceneObject* CreateStretched(std::string_view name) {
    SceneObject* screen = Create(name);
    if (screen) RectTransform::On(*screen).Stretch();
    return screen;
}

void Release(SceneObject& screen) {
    // In seconds. The object still exists during this time and stays active unless the caller has
    // switched it off, as `LoadingUI` and `NetErrorUI` do before releasing.
    constexpr float destructionDelay = 0.5f;
    Utility::Util::UnloadAsset(&screen);
    DestroyLater(&screen, destructionDelay);
}

SceneObject* Part(const SceneObject& screen, std::string_view path) {
    const Transform* part = screen.GetTransform().Find(path);
    return part ? &part->GetObject() : nullptr;
}

}  // namespace Velmor::UI::Screens
