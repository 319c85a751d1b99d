/*
 * Registers rectangles, canvases, graphics, labels, layouts, the skeleton graphic and the event
 * system under the names that content and scripts use. DescribeWidgetTypes is the way in and runs
 * one function for each group, with base types before the types that derive from them. The label
 * and the grid each keep their settings in one struct, so two templates turn single struct members
 * into properties.
 */
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Describer.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/CanvasRenderer.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/GraphicRaycaster.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/RectMask.h"
#include "engine/widgets/Shadow.h"
#include "engine/widgets/SizeFitter.h"
#include "engine/widgets/SkeletonGraphic.h"
#include "engine/widgets/TextLabel.h"

namespace Engine {

// Defined in controlTypes.cpp and declared here by hand, so a change of signature has to be made
// in both places or linking fails. It must stay outside the unnamed namespace below, where it
// would name another function.
void DescribeControlTypes(Types& types);

namespace {

// For members that are stored in content and open to scripts as well. Entries without it, such as
// scaleFactor, are left with the describer's default.
constexpr auto both = Authored | Scripted;

// An empty type that gives the static functions of EventSystem something to be described under.
struct EventSystemScope {};

void DescribeRectangles(Types& types) {
    using R = RectTransform;
    // The offsets can be set but are not authored, so content places a rectangle through the five
    // members flagged with both. The nullptr after a method's name is the value of its last
    // argument when the caller leaves it out; for ScreenToLocal that is the camera.
    types.Component<R, Transform>("Engine.RectTransform")
        .Property<&R::GetAnchorMin, &R::SetAnchorMin>("anchorMin", both)
        .Property<&R::GetAnchorMax, &R::SetAnchorMax>("anchorMax", both)
        .Property<&R::GetPivot, &R::SetPivot>("pivot", both)
        .Property<&R::GetSizeDelta, &R::SetSizeDelta>("sizeDelta", both)
        .Property<&R::GetAnchoredPosition, &R::SetAnchoredPosition>("anchoredPosition", both)
        .Property<&R::GetOffsetMin, &R::SetOffsetMin>("offsetMin")
        .Property<&R::GetOffsetMax, &R::SetOffsetMax>("offsetMax")
        .Property<&R::GetRect>("rect")
        .Method<&R::SetSize>("SetSize")
        .Method<&R::Stretch>("Stretch")
        .Method<&R::ScreenToLocal>("ScreenToLocal", nullptr)
        .Method<&R::ContainsScreenPoint>("ContainsScreenPoint", nullptr)
        .Method<&R::GetScreenRect>("GetScreenRect", nullptr);

    // FlushLayouts lets a script change a text and read the fitted size at once, instead of
    // waiting for the layout phase.
    types.Component<Widget>("Engine.Widget")
        .Property<&Widget::GetRectTransform>("rectTransform")
        .Property<&Widget::GetCanvas>("canvas")
        .Static<&Widget::FlushLayouts>("FlushLayouts");
    // Leaves the bare base type without a function that creates an object. It stands after the
    // call that describes the type, so that call cannot overwrite it.
    TypeOf<Widget>().createObject = nullptr;
    types.Component<RectMask, Widget>("Engine.RectMask");
}

void DescribeCanvases(Types& types) {
    types.Enum<RenderMode>("Engine.RenderMode", {{"Overlay", RenderMode::Overlay},
                                                 {"ScreenSpace", RenderMode::ScreenSpace},
                                                 {"WorldSpace", RenderMode::WorldSpace}});
    // The enum above comes first because renderMode is of that type. The scale factor and the
    // event camera have getters only, so a script can read but not replace them.
    types.Component<Canvas, Widget>("Engine.Canvas")
        .Field<&Canvas::renderMode>("renderMode", both)
        .Field<&Canvas::worldCamera>("worldCamera", both)
        .Field<&Canvas::planeDistance>("planeDistance", both)
        .Field<&Canvas::referenceResolution>("referenceResolution", both)
        .Field<&Canvas::match>("match", both)
        .Field<&Canvas::overrideSorting>("overrideSorting", both)
        .Field<&Canvas::sortingOrder>("sortingOrder", both)
        .Field<&Canvas::sortingLayer>("sortingLayer", both)
        .Field<&Canvas::shaderChannels>("shaderChannels", both)
        .Field<&Canvas::pixelPerfect>("pixelPerfect", both)
        .Property<&Canvas::GetScaleFactor>("scaleFactor")
        .Property<&Canvas::GetEventCamera>("eventCamera");

    // This and the two types after it are described without Widget as their base, so they offer no
    // rectTransform or canvas of their own.
    types.Component<CanvasGroup>("Engine.CanvasGroup")
        .Field<&CanvasGroup::alpha>("alpha", both)
        .Field<&CanvasGroup::interactable>("interactable", both)
        .Field<&CanvasGroup::blocksRaycasts>("blocksRaycasts", both);
    // Neither member carries the Authored flag, unlike the alpha of a CanvasGroup, so they are for
    // changes at run time.
    types.Component<CanvasRenderer>("Engine.CanvasRenderer")
        .Field<&CanvasRenderer::tint>("tint")
        .Field<&CanvasRenderer::alpha>("alpha");
    types.Component<GraphicRaycaster>("Engine.GraphicRaycaster").Method<&GraphicRaycaster::Raycast>("Raycast");
}

void DescribeImages(Types& types) {
    // SetVerticesDirty is the call that a label makes after a change of its text, offered here to
    // scripts too.
    types.Component<Graphic, Widget>("Engine.Graphic")
        .Property<&Graphic::GetColor, &Graphic::SetColor>("color", both)
        .Property<&Graphic::GetMaterial, &Graphic::SetMaterial>("material", both)
        .Field<&Graphic::raycastTarget>("raycastTarget", both)
        .Method<&Graphic::SetVerticesDirty>("SetVerticesDirty");

    types.Enum<ImageType>("Engine.ImageType", {{"Simple", ImageType::Simple},
                                               {"Sliced", ImageType::Sliced},
                                               {"Tiled", ImageType::Tiled},
                                               {"Filled", ImageType::Filled}});
    types.Enum<FillMethod>(
        "Engine.FillMethod",
        {{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}, {"Radial", FillMethod::Radial}});
    // The override sprite is not authored: content names the sprite, and code may put the override
    // on top while running.
    types.Component<Image, Graphic>("Engine.Image")
        .Property<&Image::GetSprite, &Image::SetSprite>("sprite", both)
        .Property<&Image::GetOverrideSprite, &Image::SetOverrideSprite>("overrideSprite")
        .Property<&Image::GetImageType, &Image::SetImageType>("imageType", both)
        .Property<&Image::PreservesAspect, &Image::SetPreserveAspect>("preserveAspect", both)
        .Property<&Image::GetFillAmount, &Image::SetFillAmount>("fillAmount", both)
        .Property<&Image::GetFillMethod, &Image::SetFillMethod>("fillMethod", both)
        .Property<&Image::IsFillReversed, &Image::SetFillReversed>("fillReversed", both)
        .Method<&Image::SetNativeSize>("SetNativeSize");

    // The texture is written straight to its field, while a new uvRect passes through its setter.
    types.Component<RawImage, Graphic>("Engine.RawImage")
        .Field<&RawImage::texture>("texture", both)
        .Property<&RawImage::GetUvRect, &RawImage::SetUvRect>("uvRect", both);

    // Scripts get the vertex count alone; the vertices and indices have no entry here.
    types.Class<VertexStream>("Engine.VertexStream").Property<&VertexStream::GetVertexCount>("vertexCount");
    types.Component<MeshEffect>("Engine.MeshEffect");
    types.Component<Shadow, MeshEffect>("Engine.Shadow")
        .Property<&Shadow::GetColor, &Shadow::SetColor>("color", both)
        .Property<&Shadow::GetDistance, &Shadow::SetDistance>("distance", both)
        .Property<&Shadow::IsAllRound, &Shadow::SetAllRound>("allRound", both);
}

// Makes a property of one member of the label's style. Reading takes the member from GetStyle;
// writing goes through SetStyle<member>, which copies the style, changes that member and stores
// the whole, so setting fontSize leaves bold and the rest as they were.
template <auto member>
void DescribeStyle(Describer<TextLabel>& label, std::string_view name) {
    // The accessors are template arguments, so the lambdas must capture nothing; they know the
    // member from the enclosing template.
    label.Property<[](TextLabel& self) { return self.GetStyle().*member; },
                   [](TextLabel& self, auto value) { self.SetStyle<member>(value); }>(name, both);
}

void DescribeLabel(Types& types) {
    auto label = types.Component<TextLabel, Graphic>("Engine.TextLabel");
    // The preferred sizes have no setter, since each read measures the text afresh. The width
    // ignores wrapping, but the height depends on the rectangle's present width.
    label.Property<&TextLabel::GetText, &TextLabel::SetText>("text", both)
        .Property<&TextLabel::GetFont, &TextLabel::SetFont>("font", both)
        .Property<&TextLabel::GetPreferredWidth>("preferredWidth")
        .Property<&TextLabel::GetPreferredHeight>("preferredHeight");
    // Unlike SetText, these setters do not skip an equal value: each write dirties the vertices
    // and requests a layout. Several writes in a row still queue a widget only once.
    DescribeStyle<&TextStyle::size>(label, "fontSize");
    DescribeStyle<&TextStyle::bold>(label, "bold");
    DescribeStyle<&TextStyle::italic>(label, "italic");
    DescribeStyle<&TextStyle::alignment>(label, "alignment");
    DescribeStyle<&TextStyle::lineSpacing>(label, "lineSpacing");
    DescribeStyle<&TextStyle::letterSpacing>(label, "letterSpacing");
    DescribeStyle<&TextStyle::richText>(label, "richText");
    DescribeStyle<&TextStyle::wraps>(label, "wraps");
    DescribeStyle<&TextStyle::truncates>(label, "truncates");
}

// Does for the grid's settings what DescribeStyle does for a label, but the setter makes the
// changed copy itself.
template <auto member>
void DescribeSetting(Describer<GridLayout>& grid, std::string_view name) {
    grid.Property<[](GridLayout& self) { return self.GetSettings().*member; },
                  [](GridLayout& self, auto value) {
                      // The change is made on a copy and handed back whole, so that SetSettings
                      // learns of it.
                      GridLayout::Settings settings = self.GetSettings();
                      settings.*member = value;
                      self.SetSettings(settings);
                  }>(name, both);
}

void DescribeLayouts(Types& types) {
    types.Enum<GridConstraint>("Engine.GridConstraint", {{"Flexible", GridConstraint::Flexible},
                                                         {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                                         {"FixedRowCount", GridConstraint::FixedRowCount}});
    auto grid = types.Component<GridLayout, Widget>("Engine.GridLayout");
    grid.Method<&GridLayout::Arrange>("Arrange");
    // Each property stores the settings separately, so SetSettings can see a mix on the way, such
    // as a new constraint with the old count.
    DescribeSetting<&GridLayout::Settings::padding>(grid, "padding");
    DescribeSetting<&GridLayout::Settings::cellSize>(grid, "cellSize");
    DescribeSetting<&GridLayout::Settings::spacing>(grid, "spacing");
    DescribeSetting<&GridLayout::Settings::constraint>(grid, "constraint");
    DescribeSetting<&GridLayout::Settings::constraintCount>(grid, "constraintCount");
    DescribeSetting<&GridLayout::Settings::childAlignment>(grid, "childAlignment");

    types.Enum<FitMode>("Engine.FitMode", {{"Unconstrained", FitMode::Unconstrained},
                                           {"MinSize", FitMode::MinSize},
                                           {"PreferredSize", FitMode::PreferredSize}});
    // Both setters request a layout, so a mode changed on an active fitter takes effect in the
    // layout phase, or sooner through FlushLayouts.
    types.Component<SizeFitter, Widget>("Engine.SizeFitter")
        .Property<&SizeFitter::GetHorizontalFit, &SizeFitter::SetHorizontalFit>("horizontalFit", both)
        .Property<&SizeFitter::GetVerticalFit, &SizeFitter::SetVerticalFit>("verticalFit", both);
}

void DescribeSkeleton(Types& types) {
    // The initial skin and the starting animation are read only by Initialize, so writing them
    // once the state exists does nothing until it is called again, which also replaces the state
    // and its listeners. The time scale is read at every advance. Even reading state or skin runs
    // Initialize if there is no state yet.
    types.Component<SkeletonGraphic, Graphic>("Engine.SkeletonGraphic")
        .Field<&SkeletonGraphic::data>("data", both)
        .Field<&SkeletonGraphic::initialSkin>("initialSkin", both)
        .Field<&SkeletonGraphic::startingAnimation>("startingAnimation", both)
        .Field<&SkeletonGraphic::startingLoop>("startingLoop", both)
        .Field<&SkeletonGraphic::timeScale>("timeScale", both)
        .Property<&SkeletonGraphic::GetState>("state")
        .Property<&SkeletonGraphic::GetSkin, &SkeletonGraphic::SetSkin>("skin")
        .Method<&SkeletonGraphic::Initialize>("Initialize");
}

void DescribeEventSystem(Types& types) {
    // The constructor without arguments lets a script make an event of its own and fill in the
    // fields.
    types.Class<PointerEvent>("Engine.PointerEvent")
        .Constructor<>()
        .Field<&PointerEvent::pointerId>("pointerId")
        .Field<&PointerEvent::position>("position")
        .Field<&PointerEvent::delta>("delta")
        .Field<&PointerEvent::pressPosition>("pressPosition")
        .Field<&PointerEvent::wheel>("wheel")
        .Field<&PointerEvent::dragging>("dragging")
        .Field<&PointerEvent::over>("over")
        .Field<&PointerEvent::pressCamera>("pressCamera");

    types.Enum<Surface>("Engine.Surface", {{"Widgets", Surface::Widgets}, {"Toolkit", Surface::Toolkit}});
    // Scripts see the name EventSystem rather than the tag type. IsPointerOver asks about the
    // widgets when the caller names no surface.
    types.Class<EventSystemScope>("Engine.EventSystem")
        .Static<&EventSystem::Raycast>("Raycast", nullptr)
        .Static<&EventSystem::IsPointerOver>("IsPointerOver", Surface::Widgets);
}

}  // namespace

void DescribeWidgetTypes(Types& types) {
    // Widget is described with the rectangles and Graphic with the images, ahead of the label, the
    // skeleton and the controls that build on them. A new group belongs after the one that holds
    // its base.
    for (const auto describe : {DescribeRectangles, DescribeCanvases, DescribeImages, DescribeLabel, DescribeSkeleton,
                                DescribeLayouts, DescribeEventSystem, DescribeControlTypes})
        describe(types);
}

}  // namespace Engine
