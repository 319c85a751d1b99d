/*
 * Joins an input field to the inherited label and a prompt of its own, and passes the field's
 * events on as its signals.
 */
#include "engine/toolkit/TextInput.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/InputField.h"

namespace Engine::Toolkit {

void TextInput::OnAttach() {
    TextField::OnAttach();
    prompt = AddPart("Prompt").AddComponent<TextLabel>();
    prompt->raycastTarget = false;

    field = GetObject().GetOrAddComponent<InputField>();
    field->label = GetGraphic();
    field->placeholder = prompt;
    field->pressedTint = Color::white;
    // Holds a Ref and tests it, so an event after this element is gone raises nothing.
    const auto forward = [self = Ref(*this)](Signal TextInput::* signal) {
        return [=](const std::string&) {
            if (self) Emit((*self).*signal, *self);
        };
    };
    field->onValueChanged.Add(forward(&TextInput::onChanged));
    field->onEndEdit.Add(forward(&TextInput::onEndEdit));
}

void TextInput::OnEnable() {
    constexpr float faint = 0.45f;
    // Copied at each enabling, so a later change of the text's style reaches the prompt only at
    // the next.
    prompt->SetStyle(GetGraphic().GetStyle());
    prompt->SetColor(GetGraphic().GetColor().WithAlpha(faint));
}

// Asks the field, as the label may show a hidden password.
std::string TextInput::GetText() const { return field->GetText(); }

void TextInput::SetText(std::string_view text) { field->SetText(text); }

InputField& TextInput::GetField() const { return *field; }

}  // namespace Engine::Toolkit
