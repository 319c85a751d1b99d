/*
 * Turns clicks, typed text and keys into edits of one text and shows the result in a label.
 * SetText, Insert and most keys end in Store, which sets text and caret together, redraws and then
 * reports a change. All fields share one Focus, which names the field being edited, and OnFrame
 * does nothing for the others. The caret counts UTF-32 characters, so an edit converts the text,
 * changes it and converts it back.
 */
#include "engine/widgets/InputField.h"

#include "engine/base/Lasting.h"
#include "engine/base/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/EventSystem.h"

namespace Engine {
namespace {

constexpr float caretWidth = 2;

/// The one field that takes the keyboard.
struct Focus {
    Focus() {
        EventSystem::AnyPress().Add([this](const PointerEvent& event) {
            if (field && !event.IsHovering(field->GetObject())) field->EndEditing();
        });
    }

    Ref<InputField> field;
};

}  // namespace

void InputField::SetText(std::string_view value) {
    // The new text replaces the old one, so nothing counts as already there and the whole limit is
    // free.
    const std::u32string characters = Filter(value, 0);
    Store(characters, characters.size());
}

bool InputField::IsEditing() const { return Lasting<Focus>().field == this; }

void InputField::BeginEditing() {
    if (IsEditing() || !TakesInput()) return;
    Ref<InputField>& field = Lasting<Focus>().field;
    // The other field must end while the focus still names it, since EndEditing returns at once
    // for a field that is not being edited.
    if (field) Guarded([&] { field->EndEditing(); });
    field = this;
    caret = Text::ToUtf32(text).size();
    Show();
}

void InputField::EndEditing() {
    if (!IsEditing()) return;
    // Cleared before Show, which then takes the caret away, and before the listeners, for whom
    // IsEditing is already false.
    Lasting<Focus>().field = nullptr;
    Show();
    onEndEdit(text);
}

void InputField::OnPointerClick(const PointerEvent&) { BeginEditing(); }

void InputField::OnEnable() {
    Control::OnEnable();
    Show();
}

void InputField::OnDisable() {
    Control::OnDisable();
    EndEditing();
}

void InputField::OnFrame() {
    if (!IsEditing()) return;
    if (!TakesInput()) return EndEditing();
    if (!Input::TypedText().empty()) Insert(Input::TypedText());
    // A key or a listener may end the editing midway; the keys after it are then ignored.
    for (const Key key : Input::PressedKeys())
        if (IsEditing()) Obey(key);
}

void InputField::Insert(std::string_view typed) {
    std::u32string characters = Text::ToUtf32(text);
    const std::u32string added = Filter(typed, characters.size());
    // With "abcd" and the caret at 2, typing "xy" gives "abxycd" and puts the caret at 4.
    Store(characters.insert(caret, added), caret + added.size());
}

void InputField::Obey(Key key) {
    std::u32string characters = Text::ToUtf32(text);
    // At the start this equals the caret, so Backspace erases nothing and Left stays put. Right
    // may ask for one place too many, which Store cuts back.
    const std::size_t before = caret > 0 ? caret - 1 : 0;
    switch (key) {
        case Key::Backspace: return Store(characters.erase(before, caret - before), before);
        case Key::Delete: return Store(characters.erase(caret, 1), caret);
        case Key::Left: return Store(characters, before);
        case Key::Right: return Store(characters, caret + 1);
        case Key::Home: return Store(characters, 0);
        case Key::End: return Store(characters, characters.size());
        case Key::Enter: return multiline ? Insert("\n") : EndEditing();
        case Key::Escape: return EndEditing();
    }
}

std::u32string InputField::Filter(std::string_view typed, std::size_t alreadyThere) const {
    std::u32string characters = Text::ToUtf32(typed);
    std::erase_if(characters, [this](char32_t code) { return code < U' ' && !(multiline && code == U'\n'); });
    if (characterLimit <= 0) return characters;
    const auto limit = static_cast<std::size_t>(characterLimit);
    // The inner minimum keeps the unsigned difference from wrapping: a limit of 5 leaves 2 places
    // after 3 characters, and 0 after 8.
    return characters.substr(0, limit - std::min(alreadyThere, limit));
}

void InputField::Store(const std::u32string& characters, std::size_t newCaret) {
    const std::string before = std::exchange(text, Text::FromUtf32(characters));
    caret = std::min(newCaret, characters.size());
    Show();
    // Comes last, when text, caret and label agree, and is skipped when only the caret moved.
    if (text != before) onValueChanged(text);
}

void InputField::Show() {
    if (placeholder) placeholder->SetEnabled(text.empty());
    if (!label) return;
    // Tags are shown as typed while they can be edited, so that the caret stands where it acts.
    label->SetTagsShown(IsEditing());
    // One asterisk for each character, not each byte, so that the caret's index fits the masked
    // text too.
    label->SetText(password ? std::string(Text::ToUtf32(text).size(), '*') : text);
    ShowCaret();
}

void InputField::ShowCaret() {
    if (!IsEditing()) return Destroy(caretMark ? &caretMark->GetObject() : nullptr);
    if (!caretMark) caretMark = SceneObject::Create("Caret", &label->GetTransform()).AddComponent<Graphic>();
    const Rect line = label->MakeLayout().GetCaret(caret);
    caretMark->raycastTarget = false;
    caretMark->SetColor(label->GetColor());
    caretMark->GetRectTransform().SetSize({caretWidth, line.height});
    caretMark->GetTransform().SetLocalPosition(ToVec3(line.Center()));
}

}  // namespace Engine
