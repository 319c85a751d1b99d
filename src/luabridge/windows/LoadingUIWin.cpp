/*
 * Makes one hidden overlay from its package and shows it while either of two flags is set.
 */
#include "luabridge/windows/LoadingUIWin.h"

#include "engine/toolkit/Root.h"
#include "engine/toolkit/UiPackage.h"

using namespace Engine::Toolkit;

namespace Fgui {

void LoadingUIWin::init() {
    UiPackage::Add("Fairy/NetErrorTips");
    if (win) return;
    win = UiPackage::CreateObject("NetErrorTips", "LoadingUIWin");
    if (win) win->SetVisible(false);
}

bool LoadingUIWin::IsOpen() { return win && win->IsVisible(); }

void LoadingUIWin::Want(bool& flag) {
    if (!win) return;
    flag = true;
    win->SetVisible(true);
    Root::Instance().AddChild(*win);
}

void LoadingUIWin::Withdraw(bool& flag) {
    if (!win) return;
    flag = false;
    // If both flags are set, the first withdrawal leaves the overlay up and the second hides it.
    if (!bFguiLoad && !bUguiLoad) win->SetVisible(false);
}

}  // namespace Fgui
