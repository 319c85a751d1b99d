/*
 * Holds the current loading view and passes calls on to it. `Open` makes the view; `Close` hands
 * it a closing action, which the view runs when its bar has ended, or at once when the bar is
 * stopped. `isOpen` stays true until that action has run, so an `Open` during the last stretch of
 * the bar is ignored.
 */
#include "content/screens/LoadingUI.h"

#include "content/screens/LoadingPanel.h"
#include "content/screens/Screens.h"
#include "engine/base/Lasting.h"

namespace Velmor::UI {

using namespace Engine;

LoadingUI& LoadingUI::Instance() { return Lasting<LoadingUI>(); }

void LoadingUI::Open(const Action& execOK) {
    if (isOpen) return;
    if (SceneObject* screen = Screens::CreateStretched("LoadingPanel"))
        panel = screen->AddComponent<View::LoadingPanel>();

    isOpen = true;  // First, because `execOK` may close it again.
    if (execOK) execOK();
}

void LoadingUI::Close(const Action& action) {
    Log::Info("Close启动加载页ui");
    if (!panel) {
        if (action) action();
        return;
    }
    // The view is captured beside `this`, so the action closes the view it was given to, even if
    // `panel` has come to mean another.
    panel->LoadToEndAndClose([this, action, view = panel] {
        if (action) Guarded(action);
        // Tested only now, since the caller's action has run in between and may have destroyed the
        // view.
        if (view) {
            view->StopLoadingText();
            view->ChangeProgressUpdateState(false);  // Hidden, it takes no more steps: a late `Close` must not wait.
            view->GetObject().SetActive(false);
            Screens::Release(view->GetObject());
        }
        // If `panel` is another view by now, the flag belongs to that one and stays set.
        if (panel == view) isOpen = false;
    });
}

void LoadingUI::SetRealLoadingBar(bool isReal) {
    if (panel) panel->SetRealLoadingBar(isReal);
}

void LoadingUI::UpdateLoadingProgress(float currValue, float maxValue, bool resetProgress) {
    if (panel) panel->SetLoadingBar(currValue, maxValue, resetProgress);
}

void LoadingUI::SetIsUpdateRes(bool isUpdateRes) {
    if (panel) panel->SetIsUpdateRes(isUpdateRes);
}

void LoadingUI::SetDownnFileProgress(int completeCount, int totalCount) {
    if (panel) panel->SetDownnFileProgress(completeCount, totalCount);
}

void LoadingUI::ChangeProgressUpdateState(bool state) {
    if (panel) panel->ChangeProgressUpdateState(state);
}

void LoadingUI::ShowLoadingText(bool state) {
    if (panel) panel->ShowLoadingText(state);
}

// Changes visibility only: the view, its progress and `isOpen` remain, so the same screen can be
// shown again.
void LoadingUI::ChangeLoadingUIShowState(bool state) {
    if (panel) panel->GetObject().SetActive(state);
}

void LoadingUI::BeginRollingText() {
    if (panel) panel->BeginLoadingText();
}

}  // namespace Velmor::UI
