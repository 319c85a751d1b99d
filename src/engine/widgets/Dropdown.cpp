/*
 * Builds its list from copies of a template button, on a canvas of its own below the control.
 * Changing the options closes the list first, because each row keeps an index into them. ShowValue
 * clamps the value and refreshes the caption without reporting; SetValue compares the values
 * around it and raises the event.
 */
#include "engine/widgets/Dropdown.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/GraphicRaycaster.h"

namespace Engine {
namespace {

constexpr int listSortingOrder = 30000;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> texts) {
    Close();
    options = std::move(texts);
    ShowValue();
}

void Dropdown::AddOption(std::string text) {
    Close();
    options.push_back(std::move(text));
    ShowValue();
}

void Dropdown::SetValue(int index) {
    // Compared after clamping: with three options and a value of 2, asking for 9 gives 2 again and
    // reports nothing.
    const int before = std::exchange(value, index);
    ShowValue();
    if (value != before) onValueChanged(value);
}

void Dropdown::ShowValue() {
    value = Clamp(value, 0, std::max(static_cast<int>(options.size()) - 1, 0));
    if (caption) caption->SetText(options.empty() ? "" : At(options, value));
}

void Dropdown::Open() {
    if (IsOpen() || !TakesInput() || !item) return;
    list = SceneObject::Create("List", &GetTransform());
    list->SetLayer(GetObject().GetLayer());
    Canvas& canvas = list->AddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = listSortingOrder;
    canvas.GetRectTransform().Stretch();
    list->AddComponent<GraphicRaycaster>();

    // The list hangs below this object, so a press on a row still hovers the dropdown and leaves
    // that row in place for its click.
    pressListener = EventSystem::AnyPress().Add([self = Ref(*this)](const PointerEvent& event) {
        if (self && !event.IsHovering(self->GetObject())) self->Close();
    });
    for (int index = 0; list && index < static_cast<int>(options.size()); ++index) AddRow(index);
}

void Dropdown::AddRow(int index) {
    SceneObject& row = item->GetObject().CloneUnder(&list->GetTransform());
    RectTransform& place = RectTransform::On(row);
    const float height = item->GetRectTransform().GetRect().height;
    place.SetAnchorMin({0, 0});
    place.SetAnchorMax({1, 0});
    // Measured from the bottom edge of the list, which covers the control, so rows hang below it:
    // at a height of 20, row 1 spans -40 to -20.
    place.SetOffsetMin({0, -height * static_cast<float>(index + 1)});
    place.SetOffsetMax({0, -height * static_cast<float>(index)});

    if (auto* text = row.GetComponentInChildren<TextLabel>()) text->SetText(At(options, index));
    row.RequireComponent<Button>().onClick.Add([self = Ref(*this), index] {
        // Closed before the value is set, so listeners to the change run after the list has been
        // dismissed.
        if (self) self->Close();
        if (self) self->SetValue(index);
    });
    row.SetActive(true);
}

void Dropdown::Close() {
    EventSystem::AnyPress().Remove(std::exchange(pressListener, nullptr));
    Destroy(list);
}

void Dropdown::OnPointerClick(const PointerEvent&) { IsOpen() ? Close() : Open(); }

void Dropdown::OnEnable() {
    Control::OnEnable();
    ShowValue();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

}  // namespace Engine
