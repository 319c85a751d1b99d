#pragma once

#include <optional>
#include <string>

#include "core/framework/GameBehaviour.h"

namespace Engine {
class Button;
class TextLabel;
}  // namespace Engine

namespace Engine::Toolkit {
class Element;
}

namespace Velmor::UI::View {

/// The view of the network-error screens. The dialog is its own; the tip belongs to the toolkit, and all views share
/// it.
class NetErrorPanel : public GameBehaviour {
public:
    static void HideTip();

    /// Shows the tip or the dialog, by the types of `NetErrorUI`.
    void ShowInfo(int type, const std::optional<std::string>& tips,
                  const std::optional<std::string>& title = std::nullopt);

    Engine::Ref<Engine::Button> okButton;

private:
    void OnAwake() override;
    void OnUpdate() override;

    static void CreateTip();
    static void ShowTip();

    static inline Engine::Ref<Engine::Toolkit::Element> NetErrorTips;

    Engine::Ref<Engine::SceneObject> rotateTrans;
    Engine::Ref<Engine::SceneObject> prefab1;  ///< The spinner's group.
    Engine::Ref<Engine::SceneObject> prefab2;  ///< The dialog.
    Engine::Ref<Engine::TextLabel> reconnectTip;
    Engine::Ref<Engine::TextLabel> titleText;  ///< The dialog's, where its view has one.
};

}  // namespace Velmor::UI::View
