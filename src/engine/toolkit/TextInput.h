#pragma once

#include "engine/toolkit/TextField.h"

namespace Engine {
class InputField;
}

namespace Engine::Toolkit {

/// A text that the user edits after a click on it.
class TextInput : public TextField {
public:
    std::string GetText() const override;
    void SetText(std::string_view text) override;

    /// What does the editing: its limit, and whether it hides a password.
    InputField& GetField() const;

    /// Shown faintly while the text is empty.
    std::string GetPrompt() const { return prompt->GetText(); }
    void SetPrompt(std::string_view text) { prompt->SetText(text); }

    Signal onChanged, onEndEdit;

private:
    void OnAttach() override;
    void OnEnable() override;

    Ref<InputField> field;
    Ref<TextLabel> prompt;
};

}  // namespace Engine::Toolkit
