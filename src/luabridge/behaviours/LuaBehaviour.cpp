/*
 * Connects widget events to Lua functions, with the map luaEvents holding the references that must
 * be released later. The Add methods store a binding under the widget's key and then add a
 * listener; the Remove methods release the binding and clear an event. Clicks, presses and pointer
 * events pass through Rebind, which drops the old binding first and runs a guard before each Lua
 * call. Destruction gives up the map for good, after which storing throws, while removing still
 * clears the event.
 */
#include "luabridge/behaviours/LuaBehaviour.h"

#include "content/bundles/ResourceManager.h"
#include "core/config/AppConst.h"
#include "core/util/Util.h"
#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "luabridge/buttons/ButtonExtension.h"
#include "luabridge/buttons/ClickGuard.h"

using namespace Engine;

namespace Velmor::Behaviour {
namespace {

constexpr float pressedScale = 0.9f, scaleTime = 0.05f;
constexpr std::string_view click = "_click", down = "_down", up = "_up", press = "_press";

std::pair<int, std::string_view> KeyOf(const Engine::Component& widget) { return {widget.GetInstanceId(), {}}; }

// On object 70 a click goes under {70, "_click"} and a press under {70, "_press"}, so the two can
// be bound side by side. The key only views its suffix, which must therefore outlive the map, as
// the constants above do.
std::pair<int, std::string_view> KeyOf(const Engine::Component& widget, std::string_view suffix) {
    return {widget.GetObject().GetInstanceId(), suffix};
}

}  // namespace

void LuaBehaviour::OnCreate() { Utility::Util::CallMethod(GetName(), "Awake", GetObject()); }

void LuaBehaviour::OnDestroy() {
    ClearLuaEvent();
    // Debug mode skips the unloading, as does a missing resource manager. Otherwise an object
    // named "Shop" gives up the bundle "shop" with the configured extension.
    if (auto* resources = AppConst::DebugMode ? nullptr : BaseBehaviour::resMgr())
        resources->UnloadAssetBundle(Text::ToLower(GetName()) + AppConst::ExtName, true, false);
    Log::Info("~{} was destroy!", GetName());
}

bool LuaBehaviour::CheckCanClickUI(const Transform& transform, bool isFgui) {
    if (!isFgui || ClickGuard::IgnoresToolkit(transform.GetObject())) return true;
    return !ClickGuard::HitsToolkit() && !ClickGuard::WindowIsOpening();
}

void LuaBehaviour::Store(Key key, Component& widget, std::vector<LuaEventData> calls) {
    if (!luaEvents) throw Error("the Lua events of {} have been cleared", GetName());
    // A taken key leaves the old entry as it is: overwriting it would lose references that nobody
    // had released. Callers store before they add their listener, so a throw here means that none
    // is added.
    if (!luaEvents->try_emplace(key, Binding{widget, std::move(calls)}).second)
        throw Error("{} is already bound to a Lua function", widget.GetName());
}

void LuaBehaviour::Release(Key key) {
    if (!luaEvents) return;
    // The entry leaves the map in the same step that finds it, so its references cannot be
    // released twice through the map. An unknown key gives an empty result and releases nothing.
    if (const auto entry = luaEvents->extract(key))
        for (const LuaEventData& call : entry.mapped().calls) call.Dispose();
}

template <class... Args>
void LuaBehaviour::Bind(Component& widget, Event<Args...>& event, const LuaEventData& call) {
    Store(KeyOf(widget), widget, {call});
    // The call is itself the listener, so Lua gets the table and the event's value with no guard
    // between. It shares its references with the copy in the map, and disposing of that copy
    // silences this one too.
    event.Add(call);
}

template <class... Args>
void LuaBehaviour::Unbind(Key key, Event<Args...>& event) {
    // Releasing depends on the key, clearing does not: an event whose key has no entry loses its
    // listeners all the same.
    Release(key);
    event.Clear();
}

void LuaBehaviour::Rebind(Key key, Component& widget, Event<>& event, const LuaEventData& call,
                          std::function<bool(Transform&)> allows) {
    // Returning this early leaves the earlier binding in force, so passing no function is not a
    // way to remove one.
    if (!call.func) return;
    Unbind(key, event);
    Store(key, widget, {call});
    // The object is held by a Ref and tested at each event, because the listener can be called
    // after the object is gone. `allows` runs before the Lua call and may have effects of its own,
    // such as the scaling in AddDown and AddUp.
    event.Add([object = Ref(widget.GetObject()), call, allows = std::move(allows)] {
        if (object && allows(object->GetTransform())) call(object);
    });
}

void LuaBehaviour::AddClick(Button* button, Table self, Function luafunc, bool isFgui) {
    if (!button) return;
    Rebind(KeyOf(*button), *button, button->onClick, {self, luafunc},
           [isFgui](Transform& pressed) { return CheckCanClickUI(pressed, isFgui); });
}

void LuaBehaviour::AddClick(PointerEvents* button, Table self, Function luafunc, bool isFgui) {
    if (!button) return;
    Rebind(KeyOf(*button, click), *button, button->onClick, {self, luafunc},
           [isFgui](Transform&) { return !isFgui || !ClickGuard::HitsToolkit(); });
}

void LuaBehaviour::AddPress(ButtonExtension* button, Table self, Function luafunc, bool isFgui) {
    if (!button) return;
    Rebind(KeyOf(*button, press), *button, button->onPress, {self, luafunc},
           [isFgui](Transform& pressed) { return CheckCanClickUI(pressed, isFgui); });
}

void LuaBehaviour::AddDown(PointerEvents* button, Table self, Function luafunc, bool isFgui, bool bDoScale) {
    if (!button) return;
    Rebind(KeyOf(*button, down), *button, button->onDown, {self, luafunc}, [isFgui, bDoScale](Transform& pressed) {
        // Scaling precedes the guard, so a press that is then refused still shrinks the button.
        // The target is absolute: 0.9 on each axis, whatever the scale was.
        if (bDoScale) Tweens::Scale(pressed, Vec3::one * pressedScale, scaleTime);
        return CheckCanClickUI(pressed, isFgui);
    });
}

void LuaBehaviour::AddUp(PointerEvents* button, Table self, Function luafunc, bool isFgui, bool bDoScale) {
    if (!button) return;
    Rebind(KeyOf(*button, up), *button, button->onUp, {self, luafunc}, [isFgui, bDoScale](Transform& released) {
        // Also ahead of the guard: if a refused release skipped this, a button shrunk by AddDown
        // would stay small.
        if (bDoScale) Tweens::Scale(released, Vec3::one, scaleTime);
        if (CheckCanClickUI(released, isFgui)) return true;
        Log::Info("点中FguiUI返回AddUp");
        return false;
    });
}

void LuaBehaviour::AddToggleClick(Toggle* toggle, Table self, Function luafunc) {
    if (!toggle || !luafunc) return;
    // Store throws for a taken key, so the old binding has to go first. The check above comes
    // before it, which keeps that binding when there is no function.
    RemoveToggleClick(toggle);
    Bind(*toggle, toggle->onValueChanged, {self, luafunc});
}

void LuaBehaviour::AddInputFieldChangeEdit(InputField* inputField, Table self, Function luafunc) {
    if (inputField && luafunc) Bind(*inputField, inputField->onValueChanged, {self, luafunc});
}

void LuaBehaviour::AddInputFieldEndEdit(InputField* inputField, Table self, Function luafunc) {
    if (inputField && luafunc) Bind(*inputField, inputField->onEndEdit, {self, luafunc});
}

void LuaBehaviour::AddInputFieldChangeEndEdit(InputField* inputField, Table self, Function changeLuafunc,
                                              Function endLuafunc) {
    if (!inputField || !changeLuafunc || !endLuafunc) return;
    const LuaEventData onChange{self, changeLuafunc}, onEnd{self, endLuafunc};
    // The field's events share one key, its instance id, so binding them by two separate calls
    // would throw at the second. Both calls go into a single entry here and are released together.
    Store(KeyOf(*inputField), *inputField, {onChange, onEnd});
    inputField->onValueChanged.Add(onChange);
    inputField->onEndEdit.Add(onEnd);
}

void LuaBehaviour::AddScrollRectValueChanged(ScrollView* scrollRect, Table self, Function luafunc) {
    if (scrollRect && luafunc) Bind(*scrollRect, scrollRect->onValueChanged, {self, luafunc});
}

void LuaBehaviour::RemoveClick(Button* button) {
    if (button) Unbind(KeyOf(*button), button->onClick);
}

void LuaBehaviour::RemoveClick(PointerEvents* button) {
    if (button) Unbind(KeyOf(*button, click), button->onClick);
}

void LuaBehaviour::RemoveToggleClick(Toggle* toggle) {
    if (toggle) Unbind(KeyOf(*toggle), toggle->onValueChanged);
}

void LuaBehaviour::RemovePress(ButtonExtension* button) {
    if (button) Unbind(KeyOf(*button, press), button->onPress);
}

void LuaBehaviour::RemoveDown(PointerEvents* button) {
    if (button) Unbind(KeyOf(*button, down), button->onDown);
}

void LuaBehaviour::RemoveUp(PointerEvents* button) {
    if (button) Unbind(KeyOf(*button, up), button->onUp);
}

void LuaBehaviour::RemoveInputFieldEndEdit(InputField* inputField) {
    if (inputField) Unbind(KeyOf(*inputField), inputField->onValueChanged);
}

void LuaBehaviour::ClearLuaEvent() {
    // Emptying the member before the loop makes a second call return at once, and makes Store
    // throw from here on.
    const auto bindings = std::exchange(luaEvents, std::nullopt);
    if (!bindings) return;
    for (const auto& [key, binding] : *bindings) {
        // Done even for a widget that is gone. Listeners that stay attached below share these
        // references, so they no longer reach Lua.
        for (const LuaEventData& call : binding.calls) call.Dispose();
        // Kinds derived from these keep their listeners, among which are their own.
        Component* widget = binding.widget;
        if (widget && typeid(*widget) == typeid(Button)) static_cast<Button*>(widget)->onClick.Clear();
        if (widget && typeid(*widget) == typeid(Toggle)) static_cast<Toggle*>(widget)->onValueChanged.Clear();
    }
}

}  // namespace Velmor::Behaviour
