/*
 * Pins down the edge cases of the small helpers for numbers, text, maps, scene trees and images.
 * Conversions are checked by value or by the error they raise. The tree and image tests build live
 * scene objects and read the state back after the helper has changed it.
 */
#include "core/extensions/AppExtensions.h"
#include "core/extensions/HashMap.h"
#include "core/extensions/ImageExtensions.h"
#include "core/extensions/TransformExtensions.h"
#include "engine/scene/Layers.h"
#include "engine/widgets/Image.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Velmor::Extensions;
using testing::ElementsAre;

class ExtensionsTest : public Support::EngineTest {};

TEST_F(ExtensionsTest, ConversionsRoundToEvenAndRaiseForWhatDoesNotFit) {
    namespace App = AppExtensions;
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. `ToIntStr`
    // below cuts toward zero instead, so 2.7 gives 2.
    EXPECT_EQ(App::ToVec3Int(Vec3{2.5f, 3.5f, -2.5f}), (Vec3Int{2, 4, -2}));
    EXPECT_EQ(App::ToIntStr({2.7f, -2.7f, 0}, "_"), "2_-2_0");
    EXPECT_EQ(App::ToStr({0.99f, -2, 0}, ", "), "0.99, -2, 0");
    // Parts beyond the second are not parsed, or the "x" would raise.
    EXPECT_EQ(App::ToVec2("1.5|2|x", '|'), (Vec2{1.5f, 2}));
    EXPECT_THAT(App::ToList<int>("1,2,3", ','), testing::Optional(ElementsAre(1, 2, 3)));
    EXPECT_FALSE(App::ToList<std::string>("", ','));
    EXPECT_EQ(App::FirstCharToUpper("éaB"), "ÉaB");
    EXPECT_EQ(App::FirstCharToLower(""), "");
    // The tolerance is inclusive: the difference is exactly 0.5.
    EXPECT_TRUE(App::Near(1.5f, 1, 0.5f));

    EXPECT_RAISES(App::ToVec3("1,2", ','), "out of range");
    EXPECT_RAISES(App::ToInt("1.5"), "1.5");
    EXPECT_RAISES(App::ToUint(-1.0), "out of range");
}

TEST_F(ExtensionsTest, GettingAnAbsentKeyDoesNotAddIt) {
    HashMap<std::string, int> map;
    map.Put("b", 1);
    map.Put("a", 2);
    // A second put under "b" replaces the value but keeps the key's first place, so the order
    // stays b, a.
    map.Put("b", 3);
    EXPECT_EQ(map.Get("c"), 0);
    EXPECT_THAT(map.GetKeyList(), ElementsAre("b", "a"));
    EXPECT_THAT(map.GetValueList(), ElementsAre(3, 2));
}

TEST_F(ExtensionsTest, ChildrenAreFoundLayeredAndClearedWhenInactiveToo) {
    using namespace TransformExtensions;
    Transform& root = SceneObject::Create("root").GetTransform();
    SceneObject& a = SceneObject::Create("a", &root);
    SceneObject& leaf = SceneObject::Create("leaf", &a.GetTransform());
    const SceneObject& b = SceneObject::Create("b", &root);
    a.SetActive(false);

    // The path starts at the parent of `b`, and the inactive `a` does not stop the search.
    EXPECT_EQ(GetPeer(b.GetTransform(), "a/leaf"), &leaf);
    EXPECT_EQ(GetChild<Transform>(&a, "leaf"), &leaf.GetTransform());
    // A bare name matches direct children, so a grandchild is not found from the root.
    EXPECT_EQ(GetChild<Transform>(&root, "leaf"), nullptr);

    SetLayer(&root, "UI");
    // An unknown layer name logs one error and leaves the layers as they were.
    SetLayer(&root, "unknown");
    EXPECT_EQ(leaf.GetLayer(), Layers::ui);
    EXPECT_EQ(TakeErrors().size(), 1u);

    ClearChild(&root);
    // The count is read after a frame, so the test does not depend on the children going at once.
    Step();
    EXPECT_EQ(root.GetChildCount(), 0);
}

TEST_F(ExtensionsTest, AnImageKeepsItsTintButNotItsSpriteWhileHidden) {
    Image& image = SceneObject::Create("image").AddComponent<Image>();
    image.SetSprite(&Create<Sprite>());
    image.SetColor({1, 0.5f, 0, 0.5f});
    ImageExtensions::Disable(&image);
    EXPECT_EQ(image.GetColor().a, 0);
    ImageExtensions::Enable(&image);
    // Enabling sets the alpha to 1 and does not bring back the earlier 0.5.
    EXPECT_EQ(image.GetColor(), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(image.GetSprite(), nullptr);
}
