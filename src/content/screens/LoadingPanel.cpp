/*
 * Moves the loading bar and writes its labels. Reports from outside mostly set targets and flags;
 * each fixed step then lets `Advance` choose the next value, `ShowBar` turn it into a width and
 * `ShowLabels` write the text. A pending close action runs from the step that finds the bar at
 * exactly 1. The rolling tips are a separate routine that writes only the status label.
 */
#include "content/screens/LoadingPanel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "content/screens/Screens.h"
#include "content/update/Road.h"
#include "core/framework/BaseBehaviour.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/TextLabel.h"
#include "tables/TableManager.h"

namespace Velmor::UI::View {

using namespace Engine;

namespace {

constexpr float fullWidth = 764;
constexpr float leastWidth = 30;  // Below this the bar's round ends would overlap.
// Both speeds are per step, not per second: from 0 to 1 takes about 67 steps at this one, and
// about 134 at the creeping one.
constexpr float realSpeed = 0.015f;
constexpr float creepingSpeed = 0.0075f;

// Label refreshes for each frame of the points; with four frames the pattern repeats every 40
// refreshes.
constexpr unsigned updateInterval = 10;
constexpr std::array pointFrames = {"", ".  ", ".. ", "..."};

// Picks the lookup method of the table as a member pointer. The simplified names are tested before
// the general "zh-", which would match "zh-CN" as well.
auto TextsOf(std::string_view language) {
    if (Text::Contains(language, "zh-CN") || Text::Contains(language, "zh-Hans"))
        return &TableManager::GetChineseTextByCode;
    if (Text::Contains(language, "zh-")) return &TableManager::GetChineseTCTextByCode;
    return Text::Contains(language, "de") ? &TableManager::GetDeTextByCode : &TableManager::GetEnglishTextByCode;
}

}  // namespace

void LoadingPanel::OnAwake() {
    slider_loadingBar = Screens::Part<RectTransform>(GetObject(), "progress");
    loadingBarBg = Screens::Part(GetObject(), "loadingBarBg");
    txt_status = Screens::Part<TextLabel>(GetObject(), "#txt_status");
    txt_progress = Screens::Part<TextLabel>(GetObject(), "#txt_content");
    txt_progressPoint = Screens::Part<TextLabel>(GetObject(), "#txt_content/text");

    loadingBarBg->SetActive(false);
    txt_progress->SetStyle<&TextStyle::alignment>(Alignment::MiddleCenter);
    SetText("Loading");
    isCountDowning = true;
}

// Passing false only returns the bar to creeping; it does not stop the steps.
void LoadingPanel::SetRealLoadingBar(bool isReal) {
    if (isReal) isBeginFixUpdate = true;
    isRealLoading = isReal;
}

void LoadingPanel::SetLoadingBar(float currValue, float max, bool resetProgress) {
    // A `max` that is zero, negative or not finite gives NaN, so the next line drops the report
    // before any state has changed.
    const float progress = max > 0 && std::isfinite(max) ? currValue / max : NAN;
    if (!std::isfinite(progress)) return;

    txt_progress->SetStyle<&TextStyle::alignment>(resetProgress ? Alignment::MiddleRight : Alignment::MiddleCenter);
    loadingBarBg->SetActive(true);
    maxValue = max;
    realBarProgress = progress;
    if (isUpdateRes) {
        updateResProgress = progress;
        // Other reports wait in `updateResProgress` until a step copies them; a reset or a full
        // bar takes effect at once.
        if (resetProgress || progress == 1) curBarProgress = progress;
        if (resetProgress) ShowBar();
    } else if (progress == 0 || progress == 1) {
        curBarProgress = progress;
        // Stepping here shows a start or an end even while the bar is stopped, and at 1 it also
        // runs a pending close action.
        Step();
    }
}

void LoadingPanel::SetDownnFileProgress(int completeCount, int totalCount) {
    completeFileCount = completeCount;
    allFileCount = totalCount;
    txt_progressPoint->SetText("");
}

void LoadingPanel::SetText(std::string_view text) { txt_status->SetText(text); }

void LoadingPanel::LoadToEndAndClose(Action close) {
    // Gives a bar that follows real progress its end as the target; a creeping bar gets there by
    // itself.
    realBarProgress = 1;
    loadToEndCb = std::move(close);
    // A stopped bar gets no fixed steps that could run the action later.
    if (!isBeginFixUpdate) RunLoadToEnd();
}

void LoadingPanel::RunLoadToEnd() {
    // The member is emptied before the call, so the action runs once, and a new one that it sets
    // is not lost.
    if (const Action close = std::exchange(loadToEndCb, nullptr)) close();
}

void LoadingPanel::OnFixedUpdate() {
    if (isBeginFixUpdate) Step();
}

void LoadingPanel::Step() {
    // Tested before advancing, so the full bar is shown for a step before the action runs. The
    // exact comparison works because `Advance` and the clamp below land on 1 itself.
    if (curBarProgress == 1 && loadToEndCb) return RunLoadToEnd();

    const float lastBarProgress = curBarProgress;
    Advance();
    // Overshooting stops at 1 first and wraps to 0 only on the following step: 0.9975 + 0.0075
    // becomes 1, then 0. Without that stop a creeping bar could miss the test for the end.
    if (curBarProgress > 1) curBarProgress = lastBarProgress < 1 ? 1 : 0;
    ShowBar();
    if (isCountDowning || isUpdateRes) ShowLabels();
    if (curBarProgress == 0 && !isShowLoadingText) progressText.clear();
}

void LoadingPanel::Advance() {
    if (!isRealLoading) {
        curBarProgress += creepingSpeed;
        progressText = fmt::format("{}%", std::min(CeilToInt(curBarProgress * 100), 100));
    } else if (isUpdateRes) {
        curBarProgress = updateResProgress;
    } else if (realBarProgress >= curBarProgress) {
        // Reached only when the target is not behind the bar, so a lower report does not pull it
        // back. The minimum lands on the target: from 0.5 towards 0.51 the bar gets 0.51, not
        // 0.515.
        curBarProgress = std::min(curBarProgress + realSpeed, realBarProgress);
        // The percentage counts whole units of `maxValue`: with a maximum of 3 and the bar at 0.5,
        // 1.5 becomes 1, and a third is shown as 34%.
        const float reached = std::floor(maxValue * curBarProgress);
        progressText = fmt::format("{}%", CeilToInt(reached * 10000 / maxValue / 100));
    }
}

void LoadingPanel::ShowBar() {
    const float width = curBarProgress * fullWidth;
    // Progress 0.03 would be about 23 wide and is drawn as 0; 0.04 gives about 31 and is drawn.
    // The height stays as it is.
    slider_loadingBar->SetSizeDelta({width < leastWidth ? 0 : width, slider_loadingBar->GetSizeDelta().y});
    if (isUpdateRes)
        progressText = fmt::format("{}%({}/{})", RoundToInt(curBarProgress * 100), completeFileCount, allFileCount);
}

void LoadingPanel::ShowLabels() {
    // Refreshes 1 to 9 show the first frame, 10 to 19 the second. The counter is unsigned, so even
    // after wrapping round the index stays in range.
    const char* points = pointFrames[++updateIndex / updateInterval % pointFrames.size()];
    txt_progress->SetText(isShowLoadingText ? "Loading" : progressText);
    txt_progressPoint->SetText(isShowLoadingText ? points : "");
}

void LoadingPanel::BeginLoadingText() {
    isCountDowning = true;
    // Comes first, because the tips are looked up in the language tables.
    BaseBehaviour::tableMgr()->PreloadLanTable();
    SetLoadingRockTexts();
    // Ends the rotation of an earlier call; otherwise two routines would write to the same label.
    rolling.Stop();
    rolling = StartRoutine(RollTexts());
}

void LoadingPanel::SetLoadingRockTexts() {
    const TableManager& tables = *BaseBehaviour::tableMgr();
    const std::string cycleTime = tables.GetClientConfigValue("LoadingCycleTime").value_or("");
    const auto ids = Text::Split(tables.GetClientConfigValue("LoadingTextID").value_or(""), ',');
    const std::string language = Road::AskHost(SDK::Scripts::Plat::platActionID::actionLangugang);
    Log::Info("本地语言:{}", language);
    Log::Info("随机文本个数:{}", ids.size());

    for (const std::string& id : ids)
        rollingTexts.push_back((tables.*TextsOf(language))(Text::Parse<int>(id)).value_or(""));
    // Shuffles in place from the back. The cast comes before the subtraction, so an empty list
    // starts at -1 and skips the loop instead of wrapping to a huge index.
    for (int i = static_cast<int>(rollingTexts.size()) - 1; i > 0; --i)
        std::swap(At(rollingTexts, i), At(rollingTexts, Random::Range(0, i)));
    rollingCDTime = Text::ParseOr<int>(cycleTime);
}

Routine LoadingPanel::RollTexts() {
    // An empty list ends the routine at once, which also keeps the remainder below from dividing
    // by zero. `curIndex` starts at -1, so the first tip shown is number 0.
    while (!rollingTexts.empty()) {
        curIndex = (curIndex + 1) % static_cast<int>(rollingTexts.size());
        SetText(At(rollingTexts, curIndex));
        co_await Seconds(static_cast<float>(rollingCDTime));
    }
}

}  // namespace Velmor::UI::View
