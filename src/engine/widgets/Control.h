#pragma once

#include "engine/widgets/Graphic.h"
#include "engine/widgets/PointerEvent.h"

namespace Engine {

/// The base of the widgets that the user works. It shows its state as the tint of a graphic.
class Control : public Widget, public PressHandler, public HoverHandler {
public:
    /// Its own switch, whatever the groups above it say.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);

    /// Active, interactable, and under no group that forbids it.
    bool TakesInput() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    Ref<Graphic> targetGraphic;  ///< That of its own object when there is none.
    Color normalTint;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

protected:
    void OnEnable() override { ShowState(); }
    void OnDisable() override;

private:
    void ShowState() const;

    bool interactable = true;
    bool held = false;
    bool hovered = false;
};

}  // namespace Engine
