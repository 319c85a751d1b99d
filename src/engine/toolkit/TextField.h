/*
 * Declares an element that hands its text to a label, and keeps the font's name and the outline's
 * settings itself.
 */
#pragma once

#include "engine/toolkit/Element.h"
#include "engine/widgets/TextLabel.h"

namespace Engine::Toolkit {

/// Shows a text.
class TextField : public Element {
public:
    std::string GetText() const override { return label->GetText(); }
    void SetText(std::string_view text) override { label->SetText(text); }

    /// What it draws with: its style, colour and material.
    TextLabel& GetGraphic() const { return *label; }

    // The name last given to SetFontName, whatever font was found for it; empty before that.
    const std::string& GetFontName() const { return fontName; }
    void SetFontName(std::string_view name);

    /// 0 for none.
    float GetOutlineWidth() const { return outlineWidth; }
    void SetOutlineWidth(float width);
    Color GetOutlineColor() const { return outlineColor; }
    void SetOutlineColor(Color color);

protected:
    void OnAttach() override;

private:
    // Set in OnAttach; the text, font and outline setters need it.
    Ref<TextLabel> label;
    std::string fontName;
    float outlineWidth = 0;
    Color outlineColor = Color::black;
};

}  // namespace Engine::Toolkit
