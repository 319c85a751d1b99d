/*
 * Switches between a dialog made of the panel's own parts and a tip from the toolkit. On waking,
 * the panel finds its parts, makes the tip if there is none and starts as a dialog; from then on
 * `ShowInfo` shows one and hides the other. The reference to the tip is static, so `HideTip` works
 * without a panel.
 */
#include "content/screens/NetErrorPanel.h"

#include "content/screens/NetErrorUI.h"
#include "content/screens/Screens.h"
#include "engine/toolkit/Root.h"
#include "engine/toolkit/UiPackage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"

namespace Velmor::UI::View {

using namespace Engine;

void NetErrorPanel::OnAwake() {
    rotateTrans = Screens::Part(GetObject(), "prefab/1/Image/img");
    prefab1 = Screens::Part(GetObject(), "prefab/1");
    prefab2 = Screens::Part(GetObject(), "prefab/2");
    okButton = Screens::Part<Button>(GetObject(), "prefab/2/btn_quit");
    reconnectTip = Screens::Part<TextLabel>(GetObject(), "prefab/2/Image/Text");
    titleText = Screens::Part<TextLabel>(GetObject(), "prefab/2/Image/Image/Text");
    CreateTip();
    // Must come last: it uses the parts found above and hides the tip.
    ShowInfo(NetErrorUI::dialog, std::nullopt);
}

void NetErrorPanel::OnUpdate() {
    constexpr float degreesPerFrame = -8;
    // The turn is per frame, so its speed follows the frame rate: 45 frames make a full circle.
    if (rotateTrans && prefab1 && prefab1->IsActiveSelf()) rotateTrans->GetTransform().Rotate({0, 0, degreesPerFrame});
}

void NetErrorPanel::HideTip() {
    if (NetErrorTips) NetErrorTips->SetVisible(false);
}

void NetErrorPanel::CreateTip() {
    Toolkit::UiPackage::Add("Fairy/NetErrorTips");
    if (!NetErrorTips) NetErrorTips = Toolkit::UiPackage::CreateObject("NetErrorTips", "NetErrorTipsWin");
}

void NetErrorPanel::ShowTip() {
    if (!NetErrorTips) return;
    NetErrorTips->SetVisible(true);
    Toolkit::Root::Instance().AddChild(*NetErrorTips);
}

void NetErrorPanel::ShowInfo(int type, const std::optional<std::string>& tips,
                             const std::optional<std::string>& title) {
    Log::Info("prefab2={}", prefab2 ? prefab2->GetName() : "");
    Log::Info("type={}", type);
    // Without the dialog part nothing is switched, not even the tip.
    if (!prefab2) return Log::Error("NetErrorPanel. prefab2 == null");

    if (prefab1) prefab1->SetActive(false);
    prefab2->SetActive(type != NetErrorUI::tip);
    if (type == NetErrorUI::tip) return ShowTip();
    HideTip();
    // An absent text keeps what the label shows, while an empty string would blank it.
    if (tips) reconnectTip->SetText(*tips);
    if (title && titleText) titleText->SetText(*title);
}

}  // namespace Velmor::UI::View
