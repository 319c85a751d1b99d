#pragma once

#include "core/framework/BaseBehaviour.h"

namespace Velmor::UI {

namespace View {
class LoadingPanel;
}

/// The loading screen. But for `Open` and `Close`, its operations are those of its view, and do nothing without one.
class LoadingUI : public BaseBehaviour {
public:
    static LoadingUI& Instance();

    /// Does nothing, not even run `execOK`, while the screen is open.
    void Open(const Engine::Action& execOK = nullptr);

    /// Lets a moving bar reach its end first. `action` runs just before the screen goes.
    void Close(const Engine::Action& action = nullptr);

    void SetRealLoadingBar(bool isReal);
    void UpdateLoadingProgress(float currValue, float maxValue, bool resetProgress = false);
    void SetIsUpdateRes(bool isUpdateRes);
    void SetDownnFileProgress(int completeCount = 0, int totalCount = 1);
    void ChangeProgressUpdateState(bool state = false);
    void ShowLoadingText(bool state = false);
    void ChangeLoadingUIShowState(bool state);
    void BeginRollingText();

    static inline bool isOpen = false;

private:
    Engine::Ref<View::LoadingPanel> panel;
};

}  // namespace Velmor::UI
