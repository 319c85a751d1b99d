/*
 * Keeps one panel and the action of its button. `Open` stores the action, makes the panel when
 * there is none and shows it; a click takes the action out, hides the panel and runs it. `Close`
 * only hides, so the panel is used again, whereas `DestroyPanel` gives it up.
 */
#include "content/screens/NetErrorUI.h"

#include <utility>

#include "content/screens/NetErrorPanel.h"
#include "content/screens/Screens.h"
#include "engine/base/Lasting.h"
#include "engine/widgets/Button.h"

namespace Velmor::UI {

using namespace Engine;

NetErrorUI& NetErrorUI::Instance() { return Lasting<NetErrorUI>(); }

void NetErrorUI::Open(int type, const std::optional<std::string>& tips, const Action& callback,
                      const std::optional<std::string>& title) {
    Log::Info("打开提示type={}", type);
    if (callback) clickCb = callback;
    if (!panel) CreatePanel();
    if (!panel) return;

    Log::Info("打开提示ShowInfotype={}", type);
    panel->GetObject().SetActive(true);
    panel->ShowInfo(type, tips, title);
}

void NetErrorUI::CreatePanel() {
    SceneObject* screen = Screens::CreateStretched("NetErrorPanel");
    if (!screen) return;
    if (const Transform* canvas = Screens::Canvas())
        if (SceneObject* backdrop = Screens::Part(canvas->GetObject(), "Image")) backdrop->SetActive(true);

    panel = screen->AddComponent<View::NetErrorPanel>();
    if (panel->okButton) panel->okButton->onClick.Add([this] { OnOkClick(); });
}

void NetErrorUI::OnOkClick() {
    // A retry that fails at once opens the dialog again, with an action of its own.
    const Action retry = std::exchange(clickCb, nullptr);
    // With no action stored, a click leaves the dialog open.
    if (!retry) return;
    // Hiding comes before the retry; the other way round, it would hide a dialog that the retry
    // has just opened.
    Close();
    retry();
}

void NetErrorUI::Close() {
    View::NetErrorPanel::HideTip();
    if (panel) panel->GetObject().SetActive(false);
}

void NetErrorUI::DestroyPanel() {
    if (!panel) return;
    panel->GetObject().SetActive(false);
    Screens::Release(panel->GetObject());
    // The released screen lives on for a moment, so the reference is dropped here to keep the next
    // `Open` from reusing it.
    panel = nullptr;
}

}  // namespace Velmor::UI
