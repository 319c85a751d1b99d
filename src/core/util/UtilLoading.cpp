// Util: the way to the loading screen.

#include "content/screens/LoadingUI.h"
#include "core/util/Util.h"

namespace Velmor::Utility {

namespace {

// Asked for at each call and not kept, so nothing here holds on to an old screen.
UI::LoadingUI& Screen() { return UI::LoadingUI::Instance(); }

// Copies both handles into the action, which may run long after the script's call has returned.
// Whether they are still there is tested when the action runs, not when it is made.
Engine::Action Calling(const Script::Table& self, const Script::Function& luafunc) {
    return [=] {
        if (self && luafunc) luafunc(self);
    };
}

}  // namespace

void Util::BeginRollingText() { Screen().BeginRollingText(); }
void Util::ChangeProgressUpdateState(bool state) { Screen().ChangeProgressUpdateState(state); }
void Util::ChangeLoadingUIShowState(bool state) { Screen().ChangeLoadingUIShowState(state); }
void Util::ShowLoadingText(bool state) { Screen().ShowLoadingText(state); }
void Util::SetIsRealLoadingBar(bool isReal) { Screen().SetRealLoadingBar(isReal); }
void Util::SetIsUpdateRes(bool isUpdateRes) { Screen().SetIsUpdateRes(isUpdateRes); }

void Util::UpdateLoadingProgress(float curr, float max, bool resetProgress) {
    Screen().UpdateLoadingProgress(curr, max, resetProgress);
}

void Util::SetDownnFileProgress(int completeCount, int totalCount) {
    Screen().SetDownnFileProgress(completeCount, totalCount);
}

void Util::OpenLoadingUI(const Script::Table& self, const Script::Function& luafunc) {
    // The screen's action takes no arguments, so `self` has to be bound to the function
    // beforehand.
    Screen().Open(Calling(self, luafunc));
}

void Util::CloseLoadingUI(const Script::Table& self, const Script::Function& luafunc) {
    Screen().Close(Calling(self, luafunc));
}

}  // namespace Velmor::Utility
