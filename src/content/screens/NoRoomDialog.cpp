#include "content/screens/NoRoomDialog.h"

#include "content/screens/NetErrorUI.h"
#include "platform/bridge/GameSDK.h"
#include "platform/bridge/platActionID.h"

namespace Velmor::UI {

using namespace Engine;

NoRoomDialog::NoRoomDialog() : listening([this](const std::string&) { Show(); }, [this] { Hide(); }) {}

void NoRoomDialog::Show() {
    // The tables that hold the game's texts may be what there is no room for, so the texts are here, in the two
    // languages that the host tells apart.
    const bool isChinese = SDK::Scripts::App::GameSDK::GamePlat().DoAction(
                               SDK::Scripts::Plat::platActionID::actionLangugang, "") == "中文";
    const char* title = isChinese ? "空间不足" : "No room left";
    const char* message =
        isChinese ? "设备上没有空间存放游戏内容了。请清理出一些空间，然后重试。"
                  : "There is no room left on this device for the game's content. Free some space, then try again.";
    *shown = true;
    NetErrorUI::Instance().Open(
        NetErrorUI::dialog, message,
        [shown = shown] {
            *shown = false;
            // A network dialog of later must show its own texts.
            NetErrorUI::Instance().DestroyPanel();
            Room::TryAgain();
        },
        title);
}

void NoRoomDialog::Hide() {
    if (std::exchange(*shown, false)) NetErrorUI::Instance().DestroyPanel();
}

}  // namespace Velmor::UI
