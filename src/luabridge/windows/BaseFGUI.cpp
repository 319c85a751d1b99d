/*
 * Takes a window through showing, release and timers. `OpenShow` presents content that is ready,
 * or starts the loading chain through `OnInit`; both ways end in `DoShowAnimation`. `Dispose` sets
 * `isDispose`, which makes the next `OpenShow` load again.
 */
#include "luabridge/windows/BaseFGUI.h"

#include <algorithm>

#include "core/config/AppConst.h"
#include "engine/toolkit/Timers.h"
#include "luabridge/windows/FUIMgr.h"

using namespace Engine;
using namespace Engine::Toolkit;
using Fgui::FUIMgr;

void BaseFGUI::SetUIPath(const OptionalText& package, const OptionalText& component) {
    uiName = component;
    packName = package && !package->empty() ? *package : "Component";
}

void BaseFGUI::SetUI(Container* content) {
    ui = content;
    isInit = true;
    // `Select` may have been called before the content existed, when there was no mark to switch,
    // so the stored choice is applied now.
    Select(m_select);
    InitUI();
}

void BaseFGUI::Select(bool value) {
    m_select = value;
    if (Element* mark = GetGObject("select", nullptr)) mark->SetVisible(value);
}

void BaseFGUI::ShowData(Script::Value value, Action comFun) {
    showComFun = std::move(comFun);
    data = std::move(value);
    Show();
}

void BaseFGUI::FixPaths() {
    // The paths are worked out once; changing `isDynamic` after that has no effect on them.
    if (FguiPackPath) return;
    std::string folder;
    if (!AppConst::UpdateMode || (!isDynamic && AppConst::DebugMode))
        folder = "Assets/" + (isDynamic ? FUIMgr::DynamicResPath : FUIMgr::ResPath);
    FguiPrefabPath = folder + FUIMgr::PrefabsPath;
    FguiPackPath = folder + FUIMgr::FguiPath;
}

void BaseFGUI::OpenShow() {
    FixPaths();
    if (isInit && showAddPackList.empty()) {
        Present();
        return DoShowAnimation();
    }
    const bool wasDisposed = isDispose;
    const unsigned before = requests;
    // `OnInit` raises `requests`. If the number was 4 and is still 4 after `Present`, `OnInit` has
    // not run and is called here.
    Present();
    // The very first show has run it already.
    if (wasDisposed && requests == before) OnInit();
}

void BaseFGUI::DoShowAnimation() {
    OnShown();
    // Emptied before the call, so an action that shows the window again can store a new one
    // without losing it.
    if (const Action once = std::exchange(showComFun, nullptr)) once();
}

void BaseFGUI::Dispose() {
    StopTimers();
    isDispose = true;
    // During a load the counts and both list indexes stay as they are, which lets the next show
    // resume.
    if (!std::exchange(isInit, false)) return;
    if (Container* content = std::exchange(ui, nullptr)) content->Discard();
    showAddPackList.clear();
    ReleaseCounts();
}

void BaseFGUI::Dismantle() {
    StopTimers();
    // Also gives back the counts of an unfinished load, which `Dispose` would keep.
    ReleaseCounts();
    Window::Dismantle();
}

void BaseFGUI::AddTimer(float interval, int repeat, const Action& callback) {
    if (std::ranges::count(timerMap, callback) == 0) timerMap.push_back(callback);
    Timers::Add(interval, repeat, callback);
}

void BaseFGUI::SetTimerOut(float interval, const Action& callback) { Timers::Add(interval, 1, callback); }

void BaseFGUI::RemoveTimer(const Action& callback) {
    std::erase(timerMap, callback);
    Timers::Remove(callback);
}

void BaseFGUI::StopTimers() {
    for (const Action& callback : std::exchange(timerMap, {})) Timers::Remove(callback);
}
