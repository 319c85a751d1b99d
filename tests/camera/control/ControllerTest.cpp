/*
 * Puts the two touch controllers and their mouse counterparts through drags, pinches, taps and
 * borders, and compares the camera's position with values worked out by hand. ClassicTest and
 * CenterPointTest pin down the motion of one controller each, while EitherControllerTest runs what
 * both must do alike. Those go through the manager, which updates its controller as frames pass.
 * MouseTest instead attaches a controller itself and has to call LateUpdate after each frame.
 */
#include "camera/Town.h"
#include "camera/control/PlayerInputPC.h"
#include "camera/control/PlayerInputPC_B.h"
#include "engine/base/Random.h"
#include "engine/toolkit/Graph.h"
#include "engine/toolkit/Root.h"

using namespace Engine;
using testing::Contains;

namespace {

/// Pixels for one unit along the ground's east-west line in the middle of the screen.
const float pixelsPerUnit = 960 / (std::tan(pi / 6) * 20 * std::sqrt(2.0f));

struct ClassicTest : Town {
    ClassicTest() { SwitchOn(false); }

    // A finger moving left takes the camera east. ToPan(1) lies about 59 pixels left of the
    // middle.
    static Vec2 ToPan(float east) { return middle - Vec2{east * pixelsPerUnit, 0}; }

    // Asks for 12 units, of which the border at 10 lets the camera have the rest up to x = 10, and
    // waits until nothing moves any more.
    void GoOntoTheBorder() {
        Down(middle);
        Move(ToPan(12));
        Up();
        Settle();
    }
};

TEST_F(ClassicTest, TheGroundFollowsTheFingerOneFrameLateAndGlidesOn) {
    // TouchMove and Step are used in place of Move, whose second frame would hide the delay.
    Down(middle);
    Inject::TouchMove(ToPan(1));
    Step();
    EXPECT_THAT(Position(), IsAt(0, 20, -20));
    Step();
    EXPECT_THAT(Position(), IsAt(1, 20, -20));

    Up();
    Step();
    // The glide aims 5 units further and covers 5 * 0.02 = a tenth of the rest per frame, so its
    // first frame adds 0.5. It comes to rest at 6.
    EXPECT_THAT(Position(), IsAt(1 + 5 * 0.02f * 5, 20, -20));
    Settle();
    EXPECT_THAT(Position(), IsAt(6, 20, -20));

    // A point off the centre has to stay under the finger as well, to a tenth of a pixel, without
    // the camera changing height.
    const Vec3 held{4, 0, 3};
    Down(OnScreen(held));
    Move({700, 900});
    EXPECT_LT(Distance(OnScreen(held), Vec2{700, 900}), 0.1);
    EXPECT_NEAR(Position().y, 20, 1e-3);
}

TEST_F(ClassicTest, TheDiceTrayTakesTheGroundsPlaceAsTheAnchor) {
    // The box is 20 high around the origin, so its top is at 10 and the camera hangs 10 above it,
    // not 20. A drag worth 2 units on the ground is worth 1 here.
    Spawn(R"({"name": "diceGroup", "components": [{"type": "BoxCollider", "size": [90, 20, 50]}]})");
    Down(middle);
    Move(ToPan(2));
    EXPECT_THAT(Position(), IsAt(1, 20, -20));  // Its top is half as far away.
}

TEST_F(ClassicTest, ADragStopsOnTheBorderAndOneFromThereSpringsBack) {
    GoOntoTheBorder();
    EXPECT_THAT(Position(), IsAt(10, 20, -20, 1e-4f));

    // From the border, a finger 1.5 units away moves nothing, while one 0.95 away takes the camera
    // beyond it.
    Down(middle);
    Move(ToPan(1.5f));
    EXPECT_THAT(Position(), IsAt(10, 20, -20));
    Move(ToPan(0.95f));
    EXPECT_THAT(Position(), IsAt(10.95f, 20, -20));
    Up();

    Down(middle);  // Ignored.
    // The overshoot shrinks by a tenth per frame: 0.855, then 0.77, then 0.69. The last is below
    // 0.707, so the camera snaps onto the border.
    EXPECT_THAT(Position(), IsAt(10 + 0.95f * 0.9f, 20, -20));
    Step(2);  // Now within the square root of 0.5.
    EXPECT_THAT(Position(), IsAt(10, 20, -20));
}

TEST_F(ClassicTest, AScriptedMoveAroundASpringBackDoesNotLockTouchesOut) {
    // Touches are ignored during a spring-back. The scripted move changes the position it started
    // from, either just before or just after the release, and the last drag shows that touches are
    // accepted again afterwards.
    for (const bool beforeRelease : {false, true}) {
        GoOntoTheBorder();
        Down(middle);
        Move(ToPan(0.95f));
        if (beforeRelease) manager.MoveToPos2({15, 20, -20}, false);
        Up();
        if (!beforeRelease) manager.MoveToPos2({0, 20, -20}, false);
        Settle();

        const float before = Position().x;
        Down(middle);
        Move(ToPan(-1));
        EXPECT_THAT(Position(), IsAt(before - 1, 20, -20));
        Up();
    }
}

TEST_F(ClassicTest, APinchZoomsAlongTheViewWithinTheHeightsAndBlocksTheDrag) {
    const float step = 400 * 1080 / 1920.0f, diagonal = std::sqrt(0.5f);
    manager.SetZoomSpeedParam(0.5f);
    Inject::Pinch(middle, 100, 100 + 2 * step, 1);  // Counts as one step.
    Settle();
    // This comes to 0.375 units along the view. The camera looks 45 degrees down, so height and
    // depth each change by 0.375 * 0.707 = 0.27.
    const float eased = 7.5f * 0.5f * 0.02f * 5;  // For one frame: fingers that rest aim at where the camera is.
    EXPECT_THAT(Position(), IsAt(0, 20 - eased * diagonal, -20 + eased * diagonal));

    // A damping of 50 times a frame of 0.02 s is 1, so the whole distance is covered in one frame
    // and the heights 14 and 24 from ZoomCfg cut it off. The view line runs through the origin,
    // which keeps z at minus the height.
    manager.SetInertiaDampingParam(50);
    manager.SetZoomSpeedParam(1.2f);
    Inject::Pinch(middle, 100, 100 + step, 1);
    Settle();
    EXPECT_THAT(Position(), IsAt(0, 14, -14));
    Inject::Pinch(middle, 100 + 2 * step, 100, 1);
    Settle();
    EXPECT_THAT(Position(), IsAt(0, 24, -24));

    // Once a second finger has touched, the first one no longer drags, even after the second has
    // left.
    Down(middle);
    Down({100, 100}, 1);
    Up(1);
    Move(ToPan(3));
    EXPECT_THAT(Position(), IsAt(0, 24, -24));
}

TEST_F(ClassicTest, ALevelCameraOutsideTheHeightsKeepsItsPlace) {
    // Height 5 is below the allowed 14, but a level view does not change the height, so the zoom
    // goes ahead without lifting the camera. A spread of 9 pixels is 0.04 of a step of 225: 60 *
    // 0.04 = 2.4 units, of which one frame covers a tenth, 0.24.
    manager.MoveAndRotateToPos2({0, 5, -20}, {0, 0, 0}, false);
    Inject::Pinch(middle, 100, 109, 1);
    Settle();
    EXPECT_THAT(Position(), IsAt(0, 5, -20 + 0.02f * 5 * 60 * 9 / 225));
}

struct CenterPointTest : Town {
    CenterPointTest() { SwitchOn(true); }
};

TEST_F(CenterPointTest, FortyPixelsAreAUnitAlongTheCenterPointsAxesAndTheGlideIsOneStepMore) {
    // Turned by 90 degrees, the center point's right is south and its forward is east. A finger
    // going 40 right and 80 up therefore moves the camera 1 north and 2 west, against the finger.
    // The release repeats that step once, and the camera keeps facing the center point. A pinch
    // has no effect on this controller.
    Find("CenterPoint").SetEulerAngles({0, 90, 0});
    Down(middle);
    Move(middle + Vec2{40, 80});
    EXPECT_THAT(Position(), IsAt(-2, 20, -19));
    EXPECT_THAT(Eye().GetForward(), IsWithin(1e-4, Normalized(-Position())));
    Up();
    Settle();
    EXPECT_THAT(Position(), IsAt(-4, 20, -18));
    EXPECT_THAT(Lines(), Contains("本次操作是否可以移出边界:True"));
    EXPECT_THAT(Lines(), Contains("是否可回调True,isMoveMap=True"));

    Inject::Pinch(middle, 100, 400);
    Settle();
    EXPECT_THAT(Position(), IsAt(-4, 20, -18));
}

TEST_F(CenterPointTest, ADragEndsTwoUnitsBeyondTheBorderItHeadsForAndIsSentBack) {
    // The drag asks for 15 units north from -20, but the camera is held at -8, 2 beyond the border
    // at -10. The release sends it back by 1.1 times the overshoot, to -10.2, just inside.
    Down(middle);
    Move(middle - Vec2{0, 15 * 40});
    EXPECT_THAT(Position(), IsAt(0, 20, -8));
    Move(middle - Vec2{15 * 40, 15 * 40});  // Outside two borders.
    EXPECT_THAT(Position(), IsAt(0, 20, -8));
    Up();
    Settle();
    EXPECT_THAT(Position(), IsAt(0, 20, -8 - 2 * 1.1f));
}

TEST_F(CenterPointTest, AStepIsCutAtABordersEndAndRefusedAlongTheCuttingPlane) {
    // The step leads from (11, -12) to (7, -8) and crosses the northern border's line at z = -10
    // halfway, so it ends at (9, -10).
    manager.MoveToPos2({11, 20, -12}, false);
    Down(middle);
    Move(middle + Vec2{4 * 40, -4 * 40});
    EXPECT_THAT(Position(), IsAt(9, 20, -10));
    Up();

    // Starting 5 units outside the eastern border, a step parallel to it is refused, and so is one
    // that leans outwards by a fortieth of a unit.
    manager.MoveToPos2({15, 20, -20}, false);
    Down(middle);
    for (const float east : {0.0f, 1.0f}) {
        Move(Input::PointerPosition() + Vec2{-east, 80});
        EXPECT_THAT(Position(), IsAt(15, 20, -20));
    }
}

// The fixture has already set up a working controller. After the failed SetCameraMsg the drag must
// not move the camera through it.
TEST_F(CenterPointTest, ASceneWithoutACenterPointIsRefused) {
    Find("CenterPoint").SetName("Other");
    EXPECT_RAISES(manager.SetCameraMsg(), "CenterPoint");
    Inject::Drag(middle, {0, 0});
    Settle();
    EXPECT_THAT(Position(), IsAt(0, 20, -20));
}

struct EitherControllerTest : Town, testing::WithParamInterface<bool> {
    Vec2 Over(std::string_view building) { return OnScreen(Find(building).GetPosition()); }
    float ScaleOf(std::string_view building) { return Find(building).GetLocalScale().x; }
    std::string Clicks() { return Eval<std::string>("clicks"); }

    // Twenty pixels are about a third of a unit for the classic controller and half a unit for the
    // other, both well above 0.1. Because it waits for the camera to settle, a glide left over
    // from before counts as movement too.
    bool DragMovesTheCamera() {
        const Vec3 before = Position();
        Inject::Drag(middle, middle + Vec2{20, 0}, 2);
        Settle();
        return Distance(before, Position()) > 0.1f;
    }
};

INSTANTIATE_TEST_SUITE_P(, EitherControllerTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "CenterPoint" : "Classic"; });

TEST_P(EitherControllerTest, ATapShrinksABuildingAndReachesTheScriptsOnceItHasGrownBack) {
    SwitchOn(GetParam());
    // Taps depend on SetNeedClick and still work while the camera itself may not move.
    manager.SetCameraCanMove(false);
    manager.SetNeedClick(true);
    Down(Over("Bakery"));
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(ScaleOf("Bakery"), 1.6f * 0.8f);
    Up();
    // The click is held back until the building has grown to full size again, between 0.16 and
    // 0.24 s after the release.
    StepSeconds(0.16);
    EXPECT_EQ(Clicks(), "");
    StepSeconds(0.08);
    EXPECT_EQ(Clicks(), "41 ");
    EXPECT_FLOAT_EQ(ScaleOf("Bakery"), 1.6f);

    Inject::Tap(Over("Mail"));
    Settle();
    // After SetVisible(true), neither the tap on the bakery nor the drag gets through, so clicks
    // gains nothing more.
    manager.SetVisible(true);
    Inject::Tap(Over("Bakery"));
    EXPECT_FALSE(DragMovesTheCamera());
    EXPECT_EQ(Clicks(), "41 Mail ");
}

TEST_P(EitherControllerTest, APressedBuildingGrowsBackHoweverThePressEnds) {
    SwitchOn(GetParam());
    manager.SetCameraCanMove(false);
    manager.SetNeedClick(true);
    // The press is cancelled, slid onto another building, or joined by a second finger. Only the
    // slide produces a click, and it goes to the building under the finger at the release, not to
    // the one first pressed.
    const std::function<void()> endings[] = {[&] { Inject::TouchCancel(); }, [&] { Move(Over("Mail")), Up(); },
                                             [&] { Down(middle, 1); }};
    for (const auto& end : endings) {
        Down(Over("Bakery"));
        StepSeconds(0.3);
        EXPECT_LT(ScaleOf("Bakery"), 1.3);
        end();
        StepSeconds(0.3);
        EXPECT_FLOAT_EQ(ScaleOf("Bakery"), 1.6f);
    }
    EXPECT_EQ(Clicks(), "Mail ");
}

TEST_P(EitherControllerTest, ATouchOnTheUserInterfaceDoesNothingAndFreezesAGlide) {
    SwitchOn(GetParam());
    // The release starts a glide just before the canvas appears. The next drag check would notice
    // it if it went on underneath.
    Down(middle);
    Move(middle + Vec2{40, 0});
    Up();
    SceneObject& ui = Spawn(R"({"components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}], "children": [
        {"components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]}, {"type": "Image"}]}]})");
    Inject::Tap(Over("Bakery"));
    EXPECT_FALSE(DragMovesTheCamera());
    EXPECT_EQ(Clicks(), "");

    ui.SetActive(false);
    auto& cover = Toolkit::Element::Make<Toolkit::Graph>();
    const Vec2 screen = Toolkit::Root::Instance().GetSize();
    // The rectangle is drawn in clear colours, yet it stops touches like a visible one.
    cover.DrawRect(screen.x, screen.y, 0, Color::clear, Color::white);
    Toolkit::Root::Instance().AddChild(cover);
    EXPECT_FALSE(DragMovesTheCamera());

    cover.GetObject().SetActive(false);
    EXPECT_TRUE(DragMovesTheCamera());
}

TEST_P(EitherControllerTest, NothingHappensWithoutCameraDataOrOnceItsSceneHasGone) {
    AppConst::bNewVersion = GetParam();
    manager.SetCameraCanMove(true);
    EXPECT_FALSE(DragMovesTheCamera());

    manager.SetCameraMsg();
    // The scene goes while the bakery is pressed and the finger is down, so the release finds its
    // building and camera gone. The new scene has the same names but stays unresponsive until
    // SetCameraMsg has been called for it.
    Down(Over("Bakery"));
    Move({0, 960});
    Destroy(scene);
    BuildScene();
    Up();
    EXPECT_FALSE(DragMovesTheCamera());
    manager.SetCameraMsg();
    EXPECT_TRUE(DragMovesTheCamera());
}

TEST_P(EitherControllerTest, NoStreamOfTouchesAndMovesLosesTheCameraOrLocksItUp) {
    SwitchOn(GetParam());
    const auto anywhere = [] { return Vec2{Random::Range(0.0f, 1080.0f), Random::Range(0.0f, 1920.0f)}; };
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 1000; ++i) {
            // Draws of 6 and 7 give finger 1 and lower ones finger 0, so a second finger joins in
            // now and then. Values of dice from 88 up inject nothing and just let a frame pass.
            const int finger = Random::Range(0, 8) / 6, dice = Random::Range(0, 100);
            const Vec2 axis = Random::Value() < 0.5f ? Vec2{1, 0} : Vec2{0, 1};
            if (dice < 15)
                Inject::TouchDown(anywhere(), finger);
            else if (dice < 30)
                Inject::TouchMove(anywhere(), finger);
            else if (dice < 70)
                Inject::TouchMove(Input::PointerPosition() + axis * Random::Range(-90.0f, 90.0f), finger);
            else if (dice < 82)
                Inject::TouchUp(Random::Range(0, 2));
            else if (dice < 86)
                Inject::TouchCancel(Random::Range(0, 2));
            else if (dice < 88)
                manager.MoveToPos2(Vec3{0, 20, -20} + RandomInUnitSphere() * 14, dice == 86);
            Step();
            ASSERT_LT(Length(Position()), 1000) << round << " " << i;
        }
        // Both fingers are lifted and the tween is killed before the camera is put back, or a
        // remaining motion could carry it off again. The drag at the end shows that no round left
        // the controller locked.
        Up(0);
        Up(1);
        Inject::Tap({1, 1});  // Thaws whatever is frozen.
        Settle();
        manager.killMainCameraTween();
        Eye().SetPosition({0, 20, -20});
        Eye().SetEulerAngles({45, 0, 0});
        Inject::Tap({1, 1});
        Step(3);
        ASSERT_TRUE(DragMovesTheCamera()) << round;
    }
    // Each also accepts an empty list: the message may appear any number of times, but no other
    // error may.
    EXPECT_THAT(TakeErrors(), testing::Each("错误:镜头与镜头不齐平"));
}

struct MouseTest : Town {
    // The controller is borrowed from the test's local variable. It is given the camera first and
    // the kitchen's camera data second, the step that SetCameraMsg stands for in the other
    // fixtures.
    void Attach(CameraController& given) {
        controller = &given;
        controller->Initialize(Camera::Main());
        controller->SetCameraData(*BaseBehaviour::kitchenManager()->GetCameraCfg());
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) Step(), controller->LateUpdate(frameTime);
    }

    CameraController* controller = nullptr;
};

TEST_F(MouseTest, TheClassicOneDragsAndItsWheelZooms) {
    PlayerInputPC mouse;
    Attach(mouse);
    Inject::MouseMove(middle);
    Inject::MouseDown();
    Inject::MouseMove(middle - Vec2{pixelsPerUnit, 0});
    Run(4);
    EXPECT_THAT(Position(), IsAt(1, 20, -20));
    Inject::MouseUp();
    // Closes the frame of the release without a LateUpdate. The camera then stays at x = 1 with no
    // glide, so the following frames show the wheel's effect alone.
    Inject::EndFrame();
    Inject::Wheel(1);
    Run(200);
    // One notch is worth 6 units along the view, which lowers the camera by 4.24 to 15.76, still
    // above the limit of 14. The wider tolerance allows for an approach that ends slightly short.
    EXPECT_THAT(Position(), IsAt(1, 20 - 6 * std::sqrt(0.5f), -20 + 6 * std::sqrt(0.5f), 0.011f));
}

TEST_F(MouseTest, TheCenterPointOneDragsAndIgnoresTheWheel) {
    PlayerInputPC_B mouse;
    Attach(mouse);
    Inject::MouseMove(middle);
    Inject::MouseDown();
    // Eighty pixels are 2 units at 40 pixels each.
    Inject::MouseMove(middle - Vec2{80, 0});
    Run(4);
    Inject::MouseUp();
    Inject::EndFrame();
    Inject::Wheel(1);
    Run(200);
    EXPECT_THAT(Position(), IsAt(2, 20, -20));
}

}  // namespace
