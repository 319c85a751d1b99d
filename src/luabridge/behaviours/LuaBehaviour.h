#pragma once

#include <map>
#include <optional>

#include "core/framework/GameBehaviour.h"
#include "engine/animation/SkeletonState.h"
#include "engine/base/Event.h"
#include "script/Value.h"

class ButtonExtension;
class PointerEvents;
class RawCircleImage;

namespace Engine {
class Button;
class Image;
class InputField;
class ParticleSystem;
class RawImage;
class ScrollView;
class SizeFitter;
class SkeletonGraphic;
class Toggle;
}  // namespace Engine

namespace Velmor::Behaviour {

/// A script's function and the table that is its first argument. Copies share the two references.
struct LuaEventData {
    /// Nothing once it has been disposed.
    template <class Argument>
    void operator()(const Argument& argument) const {
        if (func) func(self, argument);
    }

    void Dispose() const {
        self.Release();
        func.Release();
    }

    Script::Table self;
    Script::Function func;
};

/// Ties a panel of widgets to the Lua module named like its object, whose "Awake" it calls, and binds the widgets'
/// events to Lua functions. When it is destroyed it releases them, and unloads the bundle named after the object.
///
/// Every operation does nothing for an absent widget, and those that bind do nothing for an absent function.
class LuaBehaviour : public GameBehaviour {
public:
    using Table = Script::Table;
    using Function = Script::Function;

    /// The click guard. With `isFgui` it refuses while the toolkit is hit or a window opens, but for objects tagged
    /// "IngoreFgui".
    static bool CheckCanClickUI(const Engine::Transform& transform, bool isFgui);

    // These replace the widget's earlier binding, with every other listener added to that event at run time.
    void AddClick(Engine::Button* button, Table self, Function luafunc, bool isFgui = false);
    void AddToggleClick(Engine::Toggle* toggle, Table self, Function luafunc);
    void AddPress(ButtonExtension* button, Table self, Function luafunc, bool isFgui = false);
    void AddDown(PointerEvents* button, Table self, Function luafunc, bool isFgui = false, bool bDoScale = true);
    void AddUp(PointerEvents* button, Table self, Function luafunc, bool isFgui = false, bool bDoScale = true);

    /// Of the guard, this asks only whether the toolkit is hit.
    void AddClick(PointerEvents* button, Table self, Function luafunc, bool isFgui = false);

    // These raise for a widget that has a binding.
    void AddInputFieldChangeEdit(Engine::InputField* inputField, Table self, Function luafunc);
    void AddInputFieldEndEdit(Engine::InputField* inputField, Table self, Function luafunc);
    void AddInputFieldChangeEndEdit(Engine::InputField* inputField, Table self, Function changeLuafunc,
                                    Function endLuafunc);
    void AddScrollRectValueChanged(Engine::ScrollView* scrollRect, Table self, Function luafunc);

    void RemoveClick(Engine::Button* button);
    void RemoveClick(PointerEvents* button);
    void RemoveToggleClick(Engine::Toggle* toggle);
    void RemovePress(ButtonExtension* button);
    void RemoveDown(PointerEvents* button);
    void RemoveUp(PointerEvents* button);

    /// Releases the field's binding, of any kind, and removes the listeners of its value-changed event.
    void RemoveInputFieldEndEdit(Engine::InputField* inputField);

    /// Releases every binding for good: to bind afterwards raises.
    void ClearLuaEvent();

    void ChangeContentSizeFitterHorizontalFit(Engine::SizeFitter* contentSizeFitter, int type);
    void ChangeContentSizeFitterVerticalFit(Engine::SizeFitter* contentSizeFitter, int type);
    void ControllerParticleSystemSpeed(Engine::ParticleSystem* particleSystem, float speedNum);

    /// Adds a canvas renderer to the object.
    void AddGameObject(Engine::SceneObject* gameObject);

    void PlaySkeletonGraphic(Engine::SkeletonGraphic* skeletonGraphic, const std::string& skeletonName, bool loop,
                             bool isCleanTracks);

    /// One function for each graphic, which is called after every completed animation, even once this is destroyed.
    void PlaySkeletonGraphicComplete(Engine::SkeletonGraphic* skeletonGraphic, Function complete);
    void RemovePlaySkeletonGraphicComplete(Engine::SkeletonGraphic* skeletonGraphic);

    // These run the routines below on this component. Each download frees the earlier pictures that no image shows.
    void SetImageNetResource(Engine::Ref<Engine::Image> image, std::string url);
    void SetCirCleImageNetResource(RawCircleImage* image, std::string url);
    void SetRawImageNetResource(Engine::Ref<Engine::RawImage> rawImage, std::string url, Function endFun);

    /// The image is invisible from the start until a download for it succeeds.
    static Engine::Routine DownSprite(Engine::Ref<Engine::Image> image, std::string url);
    static Engine::Routine DownCircleSprite(RawCircleImage* image, std::string url);
    static Engine::Routine DownTexture(Engine::Ref<Engine::RawImage> image, std::string url, Function endFun);

private:
    /// A widget's binding goes by its own instance id. That of a pointer component goes by its object's and the
    /// event's suffix, so that two such components on one object share it.
    using Key = std::pair<int, std::string_view>;

    struct Binding {
        Engine::Ref<Engine::Component> widget;
        std::vector<LuaEventData> calls;
    };

    void OnCreate() override;
    void OnDestroy() override;

    void Store(Key key, Engine::Component& widget, std::vector<LuaEventData> calls);
    void Release(Key key);

    template <class... Args>
    void Bind(Engine::Component& widget, Engine::Event<Args...>& event, const LuaEventData& call);

    /// The listener calls with the widget's object when `allows` does, which must hold no reference to the widget.
    void Rebind(Key key, Engine::Component& widget, Engine::Event<>& event, const LuaEventData& call,
                std::function<bool(Engine::Transform&)> allows);

    template <class... Args>
    void Unbind(Key key, Engine::Event<Args...>& event);

    std::optional<std::map<Key, Binding>> luaEvents{std::in_place};

    /// By the graphic's instance id.
    std::map<int, Engine::Delegate<void(const Engine::SkeletonState::TrackEntry&)>> skeletonGraphicEvent;
};

}  // namespace Velmor::Behaviour
