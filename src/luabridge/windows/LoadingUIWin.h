#pragma once

#include <optional>
#include <string>

#include "engine/types/Object.h"

namespace Engine::Toolkit {
class Element;
}

namespace Fgui {

/// The one loading overlay, which shows for as long as a window's load or a load of widgets wants it.
/// Before `init` nothing shows it.
class LoadingUIWin {
public:
    static void init();

    static void ShowUI(const std::optional<std::string>& /*info*/) { Want(bFguiLoad); }
    static void ShowUguiUI() { Want(bUguiLoad); }
    static void Hide() { Withdraw(bFguiLoad); }
    static void HideUguiUI() { Withdraw(bUguiLoad); }
    static bool IsOpen();

    static inline Engine::Ref<Engine::Toolkit::Element> win;
    static inline bool bFguiLoad = false;
    static inline bool bUguiLoad = false;

private:
    static void Want(bool& flag);
    static void Withdraw(bool& flag);
};

}  // namespace Fgui
