#pragma once

#include <optional>

#include "core/framework/BaseBehaviour.h"

namespace Velmor::UI {

namespace View {
class NetErrorPanel;
}

/// The network-error screens: a small tip, or a dialog whose button retries.
class NetErrorUI : public BaseBehaviour {
public:
    // The types. Any but `tip` is the dialog.
    static constexpr int tip = 1;
    static constexpr int dialog = 2;

    static NetErrorUI& Instance();

    /// Without `tips` the dialog keeps its text, and without `callback` its button keeps the action that it has;
    /// without `title`, its title too.
    void Open(int type, const std::optional<std::string>& tips, const Engine::Action& callback,
              const std::optional<std::string>& title = std::nullopt);
    void Close();

    /// The next `Open` makes a new view.
    void DestroyPanel();

private:
    void CreatePanel();
    void OnOkClick();

    Engine::Ref<View::NetErrorPanel> panel;
    Engine::Action clickCb;
};

}  // namespace Velmor::UI
