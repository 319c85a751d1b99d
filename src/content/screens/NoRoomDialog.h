#pragma once

#include <memory>

#include "content/downloads/Room.h"

namespace Velmor::UI {

/// While it lives, the network-error dialog tells the player, whenever a road waits for room (`Room`), that the device
/// has no room left for the game's content; it goes once room is back. Its button has every road that waits for room
/// try again at once.
class NoRoomDialog {
public:
    NoRoomDialog();

private:
    void Show();
    void Hide();

    std::shared_ptr<bool> shown = std::make_shared<bool>(false);  ///< Outlives this, in the button's action.
    Room::Listening listening;
};

}  // namespace Velmor::UI
