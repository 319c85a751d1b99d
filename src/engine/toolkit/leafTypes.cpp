/*
 * Describes the toolkit's leaf elements to the type registry: texts, pictures, loaders and graphs.
 * Much of what they offer belongs to an inner object, such as the graphic, its text style or the
 * input field. The DescribeOf templates build a getter and a setter that reach through the element
 * to that object, so the property appears as the element's own. DescribeDrawn makes the common
 * start for elements with a graphic, and the functions after it add what is particular to each
 * type.
 */
#include "engine/scene/SceneObject.h"
#include "engine/toolkit/Graph.h"
#include "engine/toolkit/Loader.h"
#include "engine/toolkit/ModelView.h"
#include "engine/toolkit/TextInput.h"
#include "engine/types/Describer.h"
#include "engine/widgets/InputField.h"

namespace Engine::Toolkit {
namespace {

/// A property of the graphic that an element draws with, as the element's own.
template <auto get, auto set, class Leaf>
void DescribeOfGraphic(Describer<Leaf>& leaf, std::string_view name) {
    // Neither lambda captures anything, so both can be passed on as template arguments. The
    // setter's parameter type is taken from what the getter returns, which keeps the two in step.
    // The member pointers have to fit the type that the leaf's GetGraphic returns.
    constexpr auto read = [](Leaf& self) { return (self.GetGraphic().*get)(); };
    using Value = std::invoke_result_t<decltype(read), Leaf&>;
    constexpr auto write = [](Leaf& self, Value value) { (self.GetGraphic().*set)(value); };
    leaf.template Property<read, write>(name, Authored | Scripted);
}

template <auto member>
void DescribeOfStyle(Describer<TextField>& text, std::string_view name) {
    // Reading copies one member out of the style, while writing goes through SetStyle, which is
    // told at compile time which member to change.
    constexpr auto read = [](TextField& self) { return self.GetGraphic().GetStyle().*member; };
    using Value = std::invoke_result_t<decltype(read), TextField&>;
    constexpr auto write = [](TextField& self, Value value) { self.GetGraphic().SetStyle<member>(value); };
    text.Property<read, write>(name, Authored | Scripted);
}

template <auto member>
void DescribeOfField(Describer<TextInput>& input, std::string_view name) {
    constexpr auto read = [](TextInput& self) { return self.GetField().*member; };
    using Value = std::invoke_result_t<decltype(read), TextInput&>;
    // This assigns straight to the field's member; no setter runs.
    constexpr auto write = [](TextInput& self, Value value) { self.GetField().*member = value; };
    input.Property<read, write>(name, Authored | Scripted);
}

template <class Leaf>
Describer<Leaf> DescribeDrawn(Types& types, std::string_view name) {
    auto leaf = types.Component<Leaf, Element>(name);
    // There is no setter, so the graphic can be changed but not replaced through this property.
    // The describer is returned so that the caller can add to the same type.
    leaf.template Property<&Leaf::GetGraphic>("graphic");
    DescribeOfGraphic<&Graphic::GetColor, &Graphic::SetColor>(leaf, "color");
    return leaf;
}

void DescribeTexts(Types& types) {
    auto text = DescribeDrawn<TextField>(types, "Engine.Toolkit.TextField");
    text.Property<&TextField::GetFontName, &TextField::SetFontName>("font", Authored | Scripted)
        .Property<&TextField::GetOutlineWidth, &TextField::SetOutlineWidth>("outline", Authored | Scripted)
        .Property<&TextField::GetOutlineColor, &TextField::SetOutlineColor>("outlineColor", Authored | Scripted);
    // The names offered here need not match the members: fontSize stands for the style's size.
    DescribeOfStyle<&TextStyle::size>(text, "fontSize");
    DescribeOfStyle<&TextStyle::bold>(text, "bold");
    DescribeOfStyle<&TextStyle::italic>(text, "italic");
    DescribeOfStyle<&TextStyle::alignment>(text, "alignment");
    DescribeOfStyle<&TextStyle::wraps>(text, "wraps");
    DescribeOfStyle<&TextStyle::richText>(text, "richText");

    // TextField is the base, so the font, outline and style properties are described once above
    // and not repeated here.
    auto input = types.Component<TextInput, TextField>("Engine.Toolkit.TextInput");
    input.Property<&TextInput::GetPrompt, &TextInput::SetPrompt>("prompt", Authored | Scripted)
        .Field<&TextInput::onChanged>("onChanged", ReadOnly)
        .Field<&TextInput::onEndEdit>("onEndEdit", ReadOnly);
    DescribeOfField<&InputField::characterLimit>(input, "characterLimit");
    DescribeOfField<&InputField::multiline>(input, "multiline");
    DescribeOfField<&InputField::password>(input, "password");
}

void DescribePictures(Types& types) {
    auto picture = DescribeDrawn<Picture>(types, "Engine.Toolkit.Picture");
    picture.Property<&Picture::GetSprite, &Picture::SetSprite>("sprite", Authored | Scripted)
        .Property<&Picture::GetTexture, &Picture::SetTexture>("texture");
    // These accessors belong to Image, the graphic that a picture draws with, while sprite and
    // texture above go through Picture itself.
    DescribeOfGraphic<&Image::GetImageType, &Image::SetImageType>(picture, "imageType");
    DescribeOfGraphic<&Image::GetFillMethod, &Image::SetFillMethod>(picture, "fillMethod");
    DescribeOfGraphic<&Image::GetFillAmount, &Image::SetFillAmount>(picture, "fillAmount");

    // A loader starts from Element rather than DescribeDrawn, so it gets no graphic or color
    // property here. Its texture is read from the inner picture but set through the loader.
    types.Component<Loader, Element>("Engine.Toolkit.Loader")
        .Property<&Loader::GetUrl, &Loader::SetUrl>("url", Authored | Scripted)
        .Property<&Loader::GetPicture>("picture")
        .Property<[](Loader& loader) { return loader.GetPicture().GetTexture(); }, &Loader::SetTexture>("texture");
}

void DescribeGraph(Types& types) {
    auto graph = DescribeDrawn<Graph>(types, "Engine.Toolkit.Graph");
    graph.Method<&Graph::DrawRect>("DrawRect").Property<&Graph::GetHosted, &Graph::Host>("hosted");
    // Radius, line and lineColor reach the RoundedBox behind the graph. That type is described
    // below with Graphic as its base.
    DescribeOfGraphic<&RoundedBox::GetCornerRadius, &RoundedBox::SetCornerRadius>(graph, "radius");
    DescribeOfGraphic<&RoundedBox::GetLineWidth, &RoundedBox::SetLineWidth>(graph, "line");
    DescribeOfGraphic<&RoundedBox::GetLineColor, &RoundedBox::SetLineColor>(graph, "lineColor");
    types.Component<RoundedBox, Graphic>("Engine.Toolkit.RoundedBox").Unlisted();
}

}  // namespace

void DescribeLeafTypes(Types& types) {
    DescribeTexts(types);
    DescribePictures(types);
    DescribeGraph(types);
}

}  // namespace Engine::Toolkit
