/*
 * Drives canvas widgets with injected touches, mouse, wheel and keys and checks what they report.
 * A test spawns a canvas from JSON, looks its components up by path and queues input through
 * Inject; PlayInput, Tap or a step then runs that input, so expectations have to come after it.
 * Results are read from a Probe, from listeners on a widget's events, or from the widget itself.
 */
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "support/Touches.h"

namespace Engine {
namespace {

using namespace Support;
using ControlTest = EngineTest;

/// Writes down the pointer events of its object.
struct Probe : Component, PressHandler, ClickHandler, HoverHandler {
    void OnPointerDown(const PointerEvent&) override { seen += "down "; }
    void OnPointerUp(const PointerEvent& event) override {
        // The event tells whether the pointer is still over the object, which separates a release
        // on it from one after the finger slid off.
        seen += event.IsHovering(GetObject()) ? "up " : "up-outside ";
    }
    void OnPointerClick(const PointerEvent&) override { seen += "click "; }
    void OnPointerExit(const PointerEvent&) override { seen += "exit "; }
    std::string Take() { return std::exchange(seen, {}); }

    std::string seen;
};

constexpr const char* scrollView = R"({"name": "view", "components": [{"type": "Image"}, {"type": "RectMask"},
    {"type": "ScrollView", "content": "#view/content", "horizontal": false, "verticalScrollbar": "#bar"}], "children": [
    {"name": "content", "components": [{"type": "RectTransform", "sizeDelta": [100, 500]}, {"type": "Image"}]}]},
    {"name": "bar", "position": [200, 0, 0], "components": [{"type": "Image"}, {"type": "Scrollbar", "vertical": true}]})";

TEST_F(ControlTest, APressGoesToTheNearestHandlerAndItsReleaseFollowsIt) {
    SceneObject& root = SpawnCanvas(*this, R"({"name": "a", "children": [{"components": [{"type": "Image"}]}]})");
    // The probe sits on the parent while the Image that is hit is its child, so the press has to
    // climb to find a handler.
    Probe& probe = Part<Transform>(root, "a").GetObject().AddComponent<Probe>();

    Tap(*this, FromCentre(0, 0));
    EXPECT_EQ(probe.Take(), "down up click exit ");
    Inject::Drag(FromCentre(0, 0), FromCentre(200, 0));
    PlayInput(*this);
    EXPECT_EQ(probe.Take(), "down exit up-outside ");
    // A cancelled touch is released as if outside, though it never moved, and so gives no click.
    Inject::TouchDown(FromCentre(0, 0));
    Inject::TouchCancel();
    PlayInput(*this);
    EXPECT_EQ(probe.Take(), "down up-outside exit ");
    // Unlike a lifted finger, the mouse stays over the object after its button goes up, so no exit
    // follows.
    Inject::MouseMove(FromCentre(0, 0));
    Inject::MouseDown();
    Inject::MouseUp();
    PlayInput(*this);
    EXPECT_EQ(probe.Take(), "down up click ");
}

TEST_F(ControlTest, OnlyTheTopmostGraphicIsHitButEachSurfaceAnswersForItself) {
    // The last three images are passed over, each for its own reason: it is no raycast target, its
    // group blocks no raycasts, or it lies outside its parent's mask. The masked one is moved 300
    // up and 300 back, to the centre.
    SpawnCanvas(*this, R"({"name": "low", "components": [{"type": "Image"}]},
        {"name": "high", "position": [60, 0, 0], "components": [{"type": "Image"}]},
        {"components": [{"type": "Image", "raycastTarget": false}]},
        {"components": [{"type": "Image"}, {"type": "CanvasGroup", "blocksRaycasts": false}]},
        {"position": [0, 300, 0], "components": [{"type": "RectMask"}],
         "children": [{"position": [0, -300, 0], "components": [{"type": "Image"}]}]})");
    EXPECT_EQ(EventSystem::Raycast(FromCentre(0, 0))->GetName(), "low");
    EXPECT_EQ(EventSystem::Raycast(FromCentre(20, 0))->GetName(), "high");

    SpawnCanvas(*this, R"({"name": "window", "components": [{"type": "Image"}]})").RequireComponent<Canvas>().surface =
        Surface::Toolkit;
    EXPECT_EQ(EventSystem::Raycast(FromCentre(0, 0))->GetName(), "window");
    // At 0 both surfaces are hit, at 80 the window is missed but high is still there, and at 300
    // there is nothing.
    for (const auto& [x, widget, toolkit] : {std::tuple{0.0f, true, true}, {80, true, false}, {300, false, false}}) {
        Inject::TouchDown(FromCentre(x, 0));
        PlayInput(*this);
        EXPECT_EQ(EventSystem::IsPointerOver(Surface::Widgets), widget);
        EXPECT_EQ(EventSystem::IsPointerOver(Surface::Toolkit), toolkit);
        Inject::TouchUp();
        Step(2);
        EXPECT_FALSE(EventSystem::IsPointerOver());
    }
}

TEST_F(ControlTest, OnlyAPressThatMissesTheWidgetsReachesACollider) {
    struct Wall : Component {
        void OnColliderPressed() override { ++presses; }
        int presses = 0;
    };
    Spawn(R"({"components": [{"type": "Camera"}]})");
    const Wall& wall =
        Spawn(R"({"position": [0, 0, 10], "scale": [20, 20, 1], "components": [{"type": "BoxCollider"}]})")
            .AddComponent<Wall>();
    SpawnCanvas(*this, R"({"components": [{"type": "Image"}]})");
    Tap(*this, FromCentre(0, 0));
    EXPECT_EQ(wall.presses, 0);
    Tap(*this, FromCentre(200, 0));
    EXPECT_EQ(wall.presses, 1);
}

TEST_F(ControlTest, AButtonKeepsItsAuthoredCallsAndMayBeDestroyedByItsClick) {
    const Ref<SceneObject> root = SpawnCanvas(*this, R"({"name": "tip", "active": false},
        {"name": "a", "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"target": "#tip", "active": true}]}]})");
    auto& button = Part<Button>(*root, "a");
    button.onClick.Add([] { ADD_FAILURE(); });
    button.SetInteractable(false);
    Tap(*this, FromCentre(0, 0));

    button.SetInteractable(true);
    // Clear drops the failing listener but not the authored call, which still activates tip before
    // the next listener looks for it.
    button.onClick.Clear();
    button.onClick.Add([&] {
        EXPECT_TRUE(SceneObject::Find("tip"));
        // This destroys the button while its click is still being raised, so button must not be
        // used after the tap.
        Destroy(root);
    });
    Tap(*this, FromCentre(0, 0));
    EXPECT_FALSE(root);
}

TEST_F(ControlTest, ADragTakesThePressFromAButtonAndTheViewSpringsBack) {
    SceneObject& root = SpawnCanvas(*this, scrollView);
    auto& view = Part<ScrollView>(root, "view");
    Probe& probe = view.content->GetObject().AddComponent<Probe>();
    Vec2 reported;
    view.onValueChanged.Add([&](Vec2 position) { reported = position; });

    // Up by 80 and across by 30: the release is still over the content, yet no click comes, as the
    // drag has taken the press.
    Inject::Drag(FromCentre(0, -40), FromCentre(30, 40), 4);
    PlayInput(*this);
    EXPECT_EQ(probe.Take(), "down up exit ");
    const float released = view.GetVerticalPosition();
    EXPECT_LT(released, 0.4f);
    Step(5);
    EXPECT_LT(view.GetVerticalPosition(), released);
    StepSeconds(3);
    EXPECT_NEAR(reported.y, 0, 0.001);
    EXPECT_EQ(view.content->GetAnchoredPosition().x, 0);

    // The content is 500 high and the view 100, so the handle fills 100 / 500 of the bar.
    EXPECT_FLOAT_EQ(view.verticalScrollbar->GetSize(), 0.2f);
    // On a bar 100 high the handle is 20 high and its centre travels 80, from -40 to 40. Centred
    // on 20 it has gone 60 of those 80, which is 0.75.
    Tap(*this, FromCentre(200, 20));
    EXPECT_NEAR(view.GetVerticalPosition(), 0.75, 0.001);
    Inject::MouseMove(FromCentre(0, 0));
    Inject::Wheel(10);
    PlayInput(*this);
    EXPECT_NEAR(view.verticalScrollbar->GetValue(), 1, 0.001);
}

TEST_F(ControlTest, AFieldEditsWholeCharactersUntilAPressElsewhere) {
    SceneObject& root = SpawnCanvas(*this, R"({"name": "a", "components": [{"type": "TextLabel"},
        {"type": "InputField", "label": "#a", "characterLimit": 3}]},
        {"name": "b", "position": [200, 0, 0], "components": [{"type": "Image"}, {"type": "Toggle"}]})");
    auto& field = Part<InputField>(root, "a");
    std::string seen;
    field.onValueChanged.Add([&](const std::string& text) { seen += text + " "; });
    field.onEndEdit.Add([&](const std::string& text) { seen += "end:" + text; });

    Inject::Type("lost");
    Inject::EndFrame();
    Inject::Tap(FromCentre(0, 0));
    // The limit counts characters, not bytes: of the four typed, b is dropped and 小店a stays. Left
    // and Backspace then remove 店, and the new b goes in before a.
    Inject::Type("小店ab");
    Inject::Press(Key::Left);
    Inject::Press(Key::Backspace);
    Inject::Type("b");
    Inject::EndFrame();
    Tap(*this, FromCentre(200, 0));
    EXPECT_EQ(seen, "小店a 小a 小ba end:小ba");
    EXPECT_EQ(field.label->GetText(), "小ba");
    EXPECT_TRUE(Part<Toggle>(root, "b").IsOn());
}

TEST_F(ControlTest, ADropdownListsItsOptionsAndClosesOnAChoiceOrAPressElsewhere) {
    SceneObject& root = SpawnCanvas(*this, R"({"name": "a", "components": [{"type": "TextLabel"},
        {"type": "Dropdown", "caption": "#a", "item": "#a/row", "options": ["tea", "rice"]}], "children": [
        {"name": "row", "active": false, "components": [{"type": "TextLabel"}, {"type": "Button"}]}]})");
    auto& dropdown = Part<Dropdown>(root, "a");
    // The first point misses the list and leaves the choice at tea; the second falls on the row of
    // rice.
    for (const auto& [point, caption] : {std::pair{FromCentre(300, 0), "tea"}, {FromCentre(0, -200), "rice"}}) {
        Tap(*this, FromCentre(0, 0));
        EXPECT_TRUE(dropdown.IsOpen());
        Tap(*this, point);
        EXPECT_FALSE(dropdown.IsOpen());
        EXPECT_EQ(dropdown.caption->GetText(), caption);
    }
}

}  // namespace
}  // namespace Engine
