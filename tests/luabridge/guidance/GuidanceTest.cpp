/*
 * Checks how a mask with a hole leads touches to a target, and how elements are fitted and ordered
 * on a canvas of 1080 by 1920. The guidance tests look at the hole in two ways: as numbers written
 * to the mask's material, and as what raycasts at the two targets strike. The two can differ, as
 * the circle shows after a change of target.
 */
#include "engine/render/Material.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Image.h"
#include "luabridge/guidance/CircleGuidanceController.h"
#include "luabridge/guidance/RectGuidanceController.h"
#include "support/Touches.h"
#include "support/game/GameTest.h"

namespace {

using namespace Engine;
using namespace Support;

class GuidanceTest : public GameTest {
public:
    // The mask's default size of 100, scaled by 20, spans 2000 units and covers both targets, so a
    // touch reaches a target just where the hole is.
    SceneObject& ShowMask(const std::string& controller) {
        SceneObject& root = SpawnCanvas(*this, R"(
            {"name": "a", "position": [100, 0, 0], "components": [{"type": "RectTransform", "sizeDelta": [60, 80]}, {"type": "Image"}]},
            {"name": "b", "position": [0, 300, 0], "components": [{"type": "Image"}]},
            {"name": "mask", "scale": [20, 20, 1], "components": [{"type": "Image"}, {"type": ")" +
                                                   controller + R"(", "target": "#a"}]})");
        Part<Image>(root, "mask").SetMaterial(&material);
        return root;
    }

    /// What touches at the two targets hit.
    static std::string Hits() {
        return EventSystem::Raycast(FromCentre(100, 0))->GetName() + " " +
               EventSystem::Raycast(FromCentre(0, 300))->GetName();
    }

    Material& material = Create<Material>();
};

TEST_F(GuidanceTest, TheCircleShrinksOntoItsTargetAndKeepsItsFirstHole) {
    SceneObject& root = ShowMask("CircleGuidanceController");
    Step();
    // From the target at (100, 0) the farthest corner is 540 + 100 = 640 across and 960 up. The
    // margin leaves room for the shrinking in the first step.
    EXPECT_NEAR(material.GetFloat("_Slider"), std::hypot(640, 960), 5);
    StepSeconds(4);
    // Half of 60 by 80 is 30 by 40, whose diagonal is 50.
    EXPECT_NEAR(material.GetFloat("_Slider"), 50, 0.1);
    EXPECT_EQ(material.GetVector("_Center"), (Vec4{100, 0, 0, 0}));

    Part<CircleGuidanceController>(root, "mask").SetTarget(&Part<RectTransform>(root, "b"));
    EXPECT_EQ(material.GetVector("_Center"), (Vec4{0, 300, 0, 0}));
    // The drawn centre has moved, but touches still pass at the first target and stop at the
    // second.
    EXPECT_EQ(Hits(), "a mask");
}

TEST_F(GuidanceTest, TheRectangleTakesItsHoleAlong) {
    SceneObject& root = ShowMask("RectGuidanceController");
    auto& mask = Part<RectGuidanceController>(root, "mask");
    mask.SetTarget(&Part<RectTransform>(root, "b"));
    EXPECT_EQ(Hits(), "mask b");
    mask.SetTarget(&Part<RectTransform>(root, "a"));
    EXPECT_EQ(Hits(), "a mask");
    // Each slider is half a side of the target, and is there without a step in between.
    EXPECT_EQ((Vec2{material.GetFloat("_SliderX"), material.GetFloat("_SliderY")}), (Vec2{30, 40}));
    EXPECT_RAISES(mask.SetTarget(nullptr), "RectTransform");
}

TEST_F(GuidanceTest, AnElementReachesDownToItsParentsBottomAndADepthLiftsIt) {
    SceneObject& root = SpawnCanvas(*this, R"(
        {"name": "a", "components": [{"type": "Image"}, {"type": "AdjustScreen", "offsetY": 20}, {"type": "UIDepth", "order": 1},
            {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -100]}]},
        {"name": "b", "components": [{"type": "Image"}, {"type": "AdjustScreen"}, {"type": "RectTransform", "anchorMax": [0.5, 0.75]}]})");
    Step();
    // A width of 100 around 540 starts at 490. The top stays at 1920 - 100 = 1820 and the bottom
    // comes down to the offset of 20, which leaves 1800.
    EXPECT_EQ(Part<RectTransform>(root, "a").GetScreenRect(nullptr), (Rect{490, 20, 100, 1800}));
    EXPECT_EQ(Part<RectTransform>(root, "b").GetSizeDelta().y, 100);
    // `b` spans 910 to 1490 and is the later sibling, so it would take this touch at 960 if `a`
    // had no depth.
    EXPECT_EQ(EventSystem::Raycast(FromCentre(0, 0))->GetName(), "a");
}

}  // namespace
