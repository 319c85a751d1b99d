/*
 * Lets scripts set up and adjust widgets: buttons, grids, canvases, raycasters and dropdowns. Most
 * functions make one change to a component of the given object. The button functions instead leave
 * listeners behind that run on later presses, and these hold references that turn empty when their
 * target is gone, so a listener may outlive the widget it acts on.
 */
#include "engine/base/ScopeExit.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/GraphicRaycaster.h"
#include "engine/widgets/GridLayout.h"
#include "luabridge/buttons/ButtonExtension.h"
#include "luabridge/facades/CSUtilManager.h"
#include "luabridge/outline/OutlineCustom.h"

using namespace Engine;

namespace {

constexpr float pressedScale = 0.9f;
constexpr float pressSeconds = 0.05f;

/// Where both have a `T`, that event of `from` also fires that of `to`. A ring of such links is gone round once.
template <class T>
void Forward(const Transform& from, const Transform& to, WidgetEvent<> T::* event) {
    T* source = from.GetObject().GetComponent<T>();
    const Ref<T> receiver = to.GetObject().GetComponent<T>();
    if (!source || !receiver) return;

    (source->*event).Add([receiver, event, running = false]() mutable {
        // The flag belongs to this link and lasts between calls. With buttons a and b linked both
        // ways, a click on b fires a, a fires b again, and the link from b to a is found running
        // and stops the round.
        if (running || !receiver) return;
        running = true;
        // Clears the flag even when a handler throws; otherwise the link would stay silent from
        // then on.
        const ScopeExit done([&] { running = false; });
        (receiver.Get()->*event)();
    });
}

}  // namespace

void CSUtilManager::SetButtonInteractableValue(SceneObject* obj, bool b) {
    if (obj) obj->RequireComponent<Button>().SetInteractable(b);
}

void CSUtilManager::ForceSetGridLayout(SceneObject& obj) { obj.RequireComponent<GridLayout>().Arrange(); }

void CSUtilManager::SetGridLayoutGroupConstraintCount(SceneObject& go, int constraintCount) {
    if (auto* grid = go.GetComponent<GridLayout>()) grid->SetConstraintCount(constraintCount);
}

void CSUtilManager::AddUICanvas(SceneObject& obj, std::string_view layer, int sortringOrder) {
    auto& canvas = obj.GetOrAddComponent<Canvas>();
    canvas.pixelPerfect = true;
    canvas.overrideSorting = true;
    canvas.sortingLayer = layer;
    canvas.sortingOrder = sortringOrder;
    // Called for a canvas that was already there too, so that outlines on it get the channels they
    // need.
    SetCanvasChannels(canvas);
}

void CSUtilManager::SetCanvasChannels(Canvas& canvas) { OutlineCustom::AddChannels(canvas); }

void CSUtilManager::AddGraphicRaycaster(SceneObject& obj) { obj.GetOrAddComponent<GraphicRaycaster>(); }

void CSUtilManager::AddOptions(Transform& transform, Transform& parent) {
    auto& dropdown = transform.GetObject().RequireComponent<Dropdown>();
    std::vector<std::string> names;
    // Option labels are the names of the direct children, in their order; a parent without
    // children gives an empty list.
    for (const Transform* child : parent.Children()) names.push_back(child->GetName());
    dropdown.SetOptions(std::move(names));
}

// The second button is the source: its events fire those of the first. Nothing is copied, so
// handlers added to the first button later are run as well. A component that either side lacks is
// skipped.
void CSUtilManager::CopyBtnClickFunc(Transform& btnTrans1, Transform& btnTrans2) {
    Forward(btnTrans2, btnTrans1, &Button::onClick);
    for (const auto event : {&ButtonExtension::onClick, &ButtonExtension::onDown, &ButtonExtension::onUp})
        Forward<ButtonExtension>(btnTrans2, btnTrans1, event);
}

void CSUtilManager::AddExtensionButtonDownEvent(ButtonExtension& button, Script::Table table, Script::Function luafunc,
                                                bool bDoScale) {
    button.onDown.Add([pressed = Ref(button), table = std::move(table), luafunc = std::move(luafunc), bDoScale] {
        // The button may be gone by the time the event fires.
        if (!pressed) return;
        if (bDoScale) Tweens::Scale(pressed->GetTransform(), Vec3::one * pressedScale, pressSeconds);
        // A missing function drops just the script call; the scaling above has already been
        // started.
        if (luafunc) luafunc(table, pressed->GetObject());
    });
}
