#pragma once

#include "engine/assets/TextLayout.h"
#include "engine/widgets/Graphic.h"

namespace Engine {

/// Shows a text.
class TextLabel : public Graphic, public LayoutElement {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    const TextStyle& GetStyle() const { return style; }
    void SetStyle(const TextStyle& value);

    /// Null for the built-in font.
    Font* GetFont() const { return style.font; }
    void SetFont(Ref<Font> font) { SetStyle<&TextStyle::font>(font); }

    int GetFontSize() const { return style.size; }

    /// One member of the style: `label.SetStyle<&TextStyle::bold>(true)`.
    template <auto member>
    void SetStyle(std::remove_cvref_t<decltype(TextStyle().*member)> value) {
        TextStyle changed = style;
        changed.*member = value;
        SetStyle(changed);
    }

    /// With true, the tags of a rich text are shown rather than obeyed: for while it is being edited.
    void SetTagsShown(bool value) { Change(tagsShown, value); }

    /// The text as it stands in the rectangle.
    TextLayout MakeLayout() const;

    Texture* GetMainTexture() const override { return &style.GetFont().GetTexture(); }
    void SetDensity(float pixelsPerUnit) override { Change(density, pixelsPerUnit); }
    float GetPreferredWidth() const override;
    float GetPreferredHeight() const override;

protected:
    void BuildVertices(VertexStream& stream) override;
    bool TakeOutsideChange() override { return atlasGeneration != Font::GetAtlasGeneration(); }

private:
    std::string text;
    TextStyle style;
    bool tagsShown = false;

    // What the vertices were built for.
    float density = 1;
    std::uint32_t atlasGeneration = 0;
};

}  // namespace Engine
