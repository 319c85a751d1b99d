#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/WidgetEvent.h"

namespace Engine {

enum class Key;

/// A control for a text that the user types. A click begins the editing; Enter, Escape or a press elsewhere ends it.
class InputField : public Control, public ClickHandler {
public:
    const std::string& GetText() const { return text; }

    /// Cut to `characterLimit`, and without line breaks unless `multiline`.
    void SetText(std::string_view value);

    bool IsEditing() const;

    /// Ends the editing of any other field.
    void BeginEditing();
    void EndEditing();

    void OnPointerClick(const PointerEvent&) override;

    Ref<TextLabel> label;
    Ref<Graphic> placeholder;  ///< Enabled while the text is empty.
    int characterLimit = 0;    ///< 0 for none.
    bool multiline = false;
    bool password = false;  ///< Shows an asterisk for each character.
    WidgetEvent<std::string> onValueChanged, onEndEdit;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFrame() override;

    void Insert(std::string_view typed);
    void Obey(Key key);
    std::u32string Filter(std::string_view typed, std::size_t alreadyThere) const;
    void Store(const std::u32string& characters, std::size_t newCaret);
    void Show();
    void ShowCaret();

    std::string text;
    std::size_t caret = 0;  ///< In characters.
    Ref<Graphic> caretMark;
};

}  // namespace Engine
