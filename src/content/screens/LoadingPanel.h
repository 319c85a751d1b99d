#pragma once

#include <string>
#include <vector>

#include "core/framework/GameBehaviour.h"

namespace Engine {
class RectTransform;
class TextLabel;
}  // namespace Engine

namespace Velmor::UI::View {

/// The view of the loading screen: a bar that creeps by itself or follows real progress, its label, and rolling tips.
/// The bar moves in the fixed step. Progress runs from 0 to 1.
class LoadingPanel : public GameBehaviour {
public:
    /// Following real progress also sets the bar moving.
    void SetRealLoadingBar(bool isReal);

    /// Reports real progress. Ignored unless `max` is above 0.
    void SetLoadingBar(float currValue, float max, bool resetProgress);

    /// While resources are updated the bar shows each report as it is, with the count of files.
    void SetIsUpdateRes(bool value) { isUpdateRes = value; }
    void SetDownnFileProgress(int completeCount, int totalCount);

    /// Starts or stops the bar.
    void ChangeProgressUpdateState(bool state) { isBeginFixUpdate = state; }

    /// "Loading" and moving points, in place of the percentage.
    void ShowLoadingText(bool state) { isShowLoadingText = state; }

    /// Adds the tips of the host's language, and starts their rotation. Raises for a fault in the client settings.
    void BeginLoadingText();
    void StopLoadingText() { isCountDowning = false; }
    void SetText(std::string_view text);

    /// Runs `close` when the bar has reached its end; at once, when it is stopped.
    void LoadToEndAndClose(Engine::Action close);

private:
    void OnAwake() override;
    void OnFixedUpdate() override;

    void Step();
    void Advance();
    void ShowBar();
    void ShowLabels();
    void RunLoadToEnd();

    void SetLoadingRockTexts();
    Engine::Routine RollTexts();

    Engine::Ref<Engine::RectTransform> slider_loadingBar;
    Engine::Ref<Engine::SceneObject> loadingBarBg;
    Engine::Ref<Engine::TextLabel> txt_status;
    Engine::Ref<Engine::TextLabel> txt_progress;
    Engine::Ref<Engine::TextLabel> txt_progressPoint;

    std::string progressText;
    unsigned updateIndex = 0;  ///< Counts the steps that refreshed the labels.
    bool isShowLoadingText = false;
    bool isCountDowning = false;  ///< The labels are refreshed.
    bool isBeginFixUpdate = false;
    bool isRealLoading = false;

    float updateResProgress = 0;
    float realBarProgress = 0;
    float curBarProgress = 0;  ///< What is shown.
    float maxValue = 1;
    Engine::Action loadToEndCb;

    std::vector<std::string> rollingTexts;
    int curIndex = -1;
    int rollingCDTime = 0;  ///< Seconds.
    Engine::Routine rolling;

    bool isUpdateRes = false;
    int allFileCount = 1;
    int completeFileCount = 0;
};

}  // namespace Velmor::UI::View
