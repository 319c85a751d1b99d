#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"

namespace Engine {

/// A control for one of several texts. A click opens a list of them, which a choice or a press elsewhere closes.
class Dropdown : public Control, public ClickHandler {
public:
    const std::vector<std::string>& GetOptions() const { return options; }

    /// The value stays where it is, as far as it can, and no change is reported.
    void SetOptions(std::vector<std::string> texts);
    void AddOption(std::string text);
    void ClearOptions() { SetOptions({}); }

    /// The index of the chosen option, from 0. Clamped.
    int GetValue() const { return value; }
    void SetValue(int index);

    bool IsOpen() const { return list != nullptr; }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent&) override;

    Ref<TextLabel> caption;
    Ref<Button> item;  ///< An inactive row with a label in it. The list is a copy of it for each option.
    WidgetEvent<int> onValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddRow(int index);
    void ShowValue();

    std::vector<std::string> options;
    int value = 0;
    Ref<SceneObject> list;
    Delegate<void(const PointerEvent&)> pressListener;
};

}  // namespace Engine
