/*
 * Checks the Lua table `C`, whose functions take their values first, then a root transform and a
 * path to the target below it. Most tests list their cases as rows for Check, which calls the
 * function and reads one property back from the target. What does not fit a row, such as refusals,
 * searches and icons that load over time, is written as a plain script. Logged errors are
 * collected with TakeErrors and compared exactly where a test provokes them.
 */
#include "luabridge/facades/FacadeTest.h"

using namespace Engine;
using namespace testing;

namespace {

struct ComponentUtilTest : FacadeTest {
    /// Runs Lua rows of the form {operation, {values}, path, read, expected}, in order. `read` is an expression in
    /// `it`, the target's component of that type.
    void Check(const std::string& type, const std::string& rows) {
        // The root and path are appended to the values, so {"SetTransLocalPosX", {4}, "A/B", ...}
        // becomes C.SetTransLocalPosX(4, root, "A/B"). The component is fetched after the call,
        // which lets a row test a function that creates it. Strings and booleans must match
        // exactly, while numbers and vectors are compared with `near`. The pcall is there to put
        // the operation's name in front of a failure message. `type` is pasted between single
        // quotes and must not contain one.
        Lua("local type_, rows = '" + type + "', {" + rows + R"(}
            for _, row in ipairs(rows) do
                local operation, values, path, read, expected = unpack(row)
                table.insert(values, root); table.insert(values, path)
                C[operation](unpack(values))
                local actual = loadstring("local it = ...; return " .. read)(get(path, type_))
                local exact = type(expected) == "string" or type(expected) == "boolean"
                local ok, why = pcall(exact and equal or near, actual, expected)
                assert(ok, operation .. ": " .. tostring(why))
            end)");
    }
};

TEST_F(ComponentUtilTest, TransformsAndRectangles) {
    // A is turned by 20 degrees and moved by 10 so that local and world values of its child B
    // differ. Three children under `root` make 2 the last sibling index.
    Stage(R"({"name": "A", "position": [10, 0, 0], "rotation": [0, 20, 0], "children": [{"name": "B"}]},
             {"name": "R", "components": [{"type": "RectTransform"}]}, {"name": "Z"})");
    // Rows depend on those before them, as each single-axis setter must keep the other axes. Under
    // A's 20 degrees, a local turn of 30 reads as 50 in the world, and a world turn of 30 reads as
    // 10 locally. SetRTAnchor takes both anchors and then both offsets: (30, 40) minus (1, 2)
    // leaves a size of (29, 38). SetRTWidth changes this to (8, 38), and adding the anchors (0,
    // 0.25) and (0.5, 1) gives (8.5, 39.25).
    Check("Transform", R"(
        {"SetTransLocalPos", {1, 2, 3}, "A/B", "it.localPosition", V3(1, 2, 3)},
        {"SetTransLocalPosX", {4}, "A/B", "it.localPosition", V3(4, 2, 3)},
        {"SetTransLocalPosY", {5}, "A/B", "it.localPosition", V3(4, 5, 3)},
        {"SetTransLocalPosZ", {6}, "A/B", "it.localPosition", V3(4, 5, 6)},
        {"SetTransWorldPos", {7, 8, 9}, "A/B", "it.position", V3(7, 8, 9)},
        {"SetTransLocalScale", {2, 3, 4}, "A/B", "it.localScale", V3(2, 3, 4)},
        {"SetTransLocalRotation", {0, 30, 0}, "A/B", "it.eulerAngles.y", 50},
        {"SetEulerAngles", {0, 30, 0}, "A/B", "it.localEulerAngles.y", 10},
        {"InitTrans", {}, "A/B", "it.localPosition + it.localEulerAngles + it.localScale", V3(1, 1, 1)},
        {"SetAsLastSibling", {}, "A", "it.siblingIndex", 2},
        {"SetSiblingIndex", {1}, "A", "it.siblingIndex", 1},
        {"SetAsFirstSibling", {}, "A", "it.siblingIndex", 0},
        {"SetActive", {false}, "Z", "it.object.activeSelf", false},
        {"SetRTAnchor", {0, 0.25, 0.5, 1, 1, 2, 30, 40}, "R", "it.offsetMin", V2(1, 2)},
        {"SetRTWidth", {8}, "R", "it.sizeDelta + it.anchorMin + it.anchorMax", V2(8.5, 39.25)},
        {"SetRTSize", {5, 6}, "R", "it.sizeDelta", V2(5, 6)},
        {"SetRTHeight", {7}, "R", "it.sizeDelta", V2(5, 7)},
        {"SetAnchorPosition", {1, 2}, "R", "it.anchoredPosition", V2(1, 2)},
        {"SetAnchorPositionX", {3}, "R", "it.anchoredPosition", V2(3, 2)},
        {"SetAnchorPositionY", {4}, "R", "it.anchoredPosition", V2(3, 4)},
        {"SetPivot", {0, 1}, "R", "it.pivot", V2(0, 1)},
        {"SetPivotX", {0.25}, "R", "it.pivot", V2(0.25, 1)},
        {"SetPivotY", {0.75}, "R", "it.pivot", V2(0.25, 0.75)})");

    // The parent comes first and the child second. B keeps its world position of (10, 0, 0) when
    // it leaves A, where keeping the local one would have put it at the origin. Making `root` a
    // child of its own descendant must be refused, with one logged error.
    Lua(R"(local b = root:Find("A/B")
           C.SetParent(root, b); equal(b.parent, root); near(b.position, V3(10, 0, 0))
           C.SetParent(b, root); equal(root.parent, nil))");
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(ComponentUtilTest, MissingTargetsFollowTheErrorLevel) {
    Stage(R"({"name": "Bare"})");
    // At the starting level a missing target is logged and the script goes on. At level 1
    // SetIconAndNativeSize raises, though InitTrans still only logs, and at level 2 SetText says
    // nothing. The level covers only targets that cannot be found by path: a nil root, a target
    // without the needed component or a value of the wrong type raises even at level 2.
    Lua(R"(C.SetActive(true, root, "No")
           C.SetModelColor(0, 0, 0, 0, root, "No")
           C.SetParent(nil, root)
           C.SetErrorLevel(1)
           raises("[Error]:SetIcon trans null：Root  Path：No", C.SetIconAndNativeSize, "a", "b", true, root, "No")
           C.InitTrans(root, "No")
           C.SetErrorLevel(2)
           C.SetText("", root, "No")
           equal(C.GetTrans(root, "No"), nil); equal(C.GetTrans(root, ""), root); equal(C.GetTrans(nil, "No"), nil)
           raises("trans is missing", C.SetActive, true, nil)
           raises("RectTransform", C.SetPivot, 0, 0, root, "Bare")
           raises("TextLabel", C.SetText, "", root, "Bare")
           assert(not pcall(C.SetTransLocalPosX, "far", root))
           assert(not pcall(C.SetModelColor, 0, 0, 0, 0, root), "its path cannot be left out"))");
    // The match is exact, so it also proves that the calls made at level 2 logged nothing.
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre("[Error]:SetActive trans null：Root  Path：No", "[Error]:SetModeColor trans null：Root  Path：No",
                    "[Error]:SetParent parent null：Root  Path：", EndsWith(">InitTrans trans null：Root  Path：No")));
}

TEST_F(ComponentUtilTest, SearchesStayWhereTheyBelong) {
    Stage(R"({"name": "Off", "active": false, "components": [{"type": "Engine.Image"}]}, {"name": "Last"})");
    WriteFile("package/a.txt", "");
    WriteFile("data/b.txt", "");
    // The inactive Image is not found while Off is the first child, but is found once Off is last.
    // As soon as Last has an active Image, that one is returned, although Off still comes after
    // it; asking for Engine.Graphic also shows that a base type matches. IsExist sees the package
    // folder only, and a path that climbs out of it finds nothing.
    Lua(R"(equal(C.GetComponent(root, "Image", true), nil)
           C.SetAsLastSibling(root, "Off")
           equal(C.GetComponent(root, "Image", true), get("Off", "Image"))
           equal(C.GetComponent(root, "Image", false), nil)
           local active = at("Last"):AddComponent(Engine.Image)
           equal(C.GetComponent(root, "Engine.Graphic", true), active)
           assert(C.IsExist("a.txt") and not C.IsExist("b.txt") and not C.IsExist("../data/b.txt")))");
}

TEST_F(ComponentUtilTest, ImagesAndOtherWidgets) {
    for (const char* name : {"UIEffect/ImageGray", "UIEffect/ImageGrayEx", "UIEffect/Bloom"}) AddShader(name);
    Stage(R"({"name": "I", "components": [{"type": "Engine.Image"}, {"type": "Slider"}, {"type": "GridLayout"}]},
             {"name": "J", "components": [{"type": "Engine.Image"}]})");
    Check("Image", R"lua(
        {"SetImgColor", {1, 0.5, 0.25, 0}, "I", "rgba(it.color)", "1 0.5 0.25 0"},
        {"SetGraphicColor", {0, 0.25, 0.5, 1}, "I", "rgba(it.color)", "0 0.25 0.5 1"},
        {"SetGraphicAlpha", {0.75}, "I", "rgba(it.color)", "0 0.25 0.5 0.75"},
        {"SetImageFillAmount", {0.5}, "I", "it.fillAmount", 0.5},
        {"SetRaycastTarget", {false}, "I", "it.raycastTarget", false},
        {"SetImgGrey", {true}, "I", "it.material.shader.name", "UIEffect/ImageGray"},
        {"SetImgGrey", {true}, "J", "it.material == get('I', 'Image').material", true},
        {"SetImgGrey", {false}, "I", "it.material.shader.name", "UI"},
        {"SetImgGreyEx", {true}, "I", "it.material.shader.name", "UIEffect/ImageGrayEx"},
        {"SetImageBloom", {true}, "I", "it.material.shader.name", "UIEffect/Bloom"},
        {"SetSldValue", {0.25}, "I", "get('I', 'Slider').value", 0.25},
        {"SetLayoutConstraintCount", {5}, "I", "get('I', 'GridLayout').constraintCount", 5})lua");
}

TEST_F(ComponentUtilTest, TextsAndStencils) {
    AddShader("Velmor/OutlineCustom");
    BaseBehaviour::shaderMgr()->bHadInit = true;
    Stage(R"({"name": "T", "components": [{"type": "TextLabel"}, {"type": "Engine.Shadow"}, {"type": "OutlineCustom"}],
              "children": [{"name": "U", "components": [{"type": "TextLabel"}, {"type": "OutlineCustom"}]}]},
             {"name": "Font"}, {"name": "Mask"})");
    // The last row changes T without asking for children, so its child U must still read 0. The
    // script further down passes the children flag and expects U to change.
    Check("TextLabel", R"lua(
        {"SetText", {"soup"}, "T", "it.text", "soup"},
        {"SetTextColor", {1, 0.5, 0.25, 0}, "T", "rgba(it.color)", "1 0.5 0.25 0"},
        {"SetTextAlpha", {0.75}, "T", "rgba(it.color)", "1 0.5 0.25 0.75"},
        {"SetOutLineAddColor", {1, 0.5, 0, 1}, "T", "rgba(it.material:GetColor('_FinalAddColor'))", "1 0.5 0 1"},
        {"SetOutLineFinalAlpha", {0.5}, "T", "get('T/U', 'TextLabel').material:GetFloat('_FinalAlpha')", 0})lua");
    Check("Shadow", R"lua(
        {"SetShadowColor", {1, 0.5, 0.25, 0}, "T", "rgba(it.color)", "1 0.5 0.25 0"},
        {"SetShadowAlpha", {0.75}, "T", "rgba(it.color)", "1 0.5 0.25 0.75"})lua");
    Check("OutlineCustom", R"lua(
        {"SetOutLineColor", {1, 0.5, 0.25, 0}, "T", "rgba(it.OutlineColor)", "1 0.5 0.25 0"},
        {"SetOutLineAlpha", {0.75}, "T", "rgba(it.OutlineColor)", "1 0.5 0.25 0.75"},
        {"SetOutLineWidth", {3}, "T", "it.OutlineWidth", 3})lua");
    // With a nil path the call starts at `root`, and the flag carries 0.25 two levels down to U.
    // The stencil strings join comparison, reference and operation, so the arguments 6, 2, 4 read
    // as "624". All three are read after all were applied, which would expose a material shared
    // between them.
    Lua(R"(C.SetOutLineFinalAlpha(0.25, root, nil, true)
           equal(get("T/U", "TextLabel").material:GetFloat("_FinalAlpha"), 0.25)

           local function stencil(graphic)
               local m = graphic.material
               return m:GetFloat("_StencilComp") .. m:GetFloat("_Stencil") .. m:GetFloat("_StencilOp")
           end
           local text = get("T", "TextLabel")
           local font, mask = at("Font"):AddComponent(Engine.Toolkit.TextField), at("Mask"):AddComponent(Engine.Toolkit.Picture)
           C.ApplyToolkitMaskFont(font); C.ApplyToolkitMaskImage(mask); C.ApplyUGUITextStencil(text, 6, 2, 4)
           equal(stencil(font.graphic), "803"); equal(stencil(mask.graphic), "311"); equal(stencil(text), "624")
           C.ApplyUGUIImageStencil(mask.graphic, 5, 7, 2); equal(stencil(mask.graphic), "572"))");
}

TEST_F(ComponentUtilTest, ModelsAndParticles) {
    WriteFile("content/a.clip.json", "{}");
    WriteFile("content/a.skeleton.json", R"({"animations": {"wave": 1}})");
    // The clip does not play by itself, so a playing state can only come from PlayAnimation. P has
    // one active and one inactive child to show which of them an order change reaches.
    Stage(R"({"name": "M", "components": [{"type": "SkinnedMeshRenderer"},
                                          {"type": "ClipPlayer", "clip": "a.clip.json", "playAutomatically": false}]},
             {"name": "F", "components": [{"type": "SkeletonGraphic", "data": "a.skeleton.json"}]},
             {"name": "P", "components": [{"type": "ParticleRenderer"}], "children": [
                 {"name": "On", "components": [{"type": "ParticleRenderer"}]},
                 {"name": "Off", "active": false, "components": [{"type": "ParticleRenderer"}]}]})");
    Lua(R"(get("M", "Renderer").material = Engine.Material.New(Engine.Shader.Find("Lit")))");
    // No object starts with a ModelOutline; the first call on each one creates it. Made by
    // SetModelOutline it has mode 1, made by SetModelOutlineWidth it has mode 0, so 5 + 0 gives 5.
    // Enabling it again must keep the mode 4 chosen in between.
    Check("ModelOutline", R"lua(
        {"SetModelOutline", {false}, "M", "tostring(it.enabled) .. it.mode:ToInt()", "false1"},
        {"SetModelOutlineMode", {4}, "M", "it.mode:ToInt()", 4},
        {"SetModelOutline", {true}, "M", "tostring(it.enabled) .. it.mode:ToInt()", "true4"},
        {"SetModelOutlineWidth", {5}, "P", "it.width + it.mode:ToInt()", 5},
        {"SetModelOutlineColor", {1, 0.5, 0.25, 0}, "P", "rgba(it.color)", "1 0.5 0.25 0"},
        {"SetModelFade", {false}, "M", "get('M', 'ModelFade').enabled", false},
        {"SetModelColor", {1, 0.5, 0, 1}, "M", "rgba(get('M', 'Renderer').material.color)", "1 0.5 0 1"},
        {"PlayAnimation", {}, "M", "get('M', 'ClipPlayer').isPlaying", true},
        {"StopAnimation", {}, "M", "get('M', 'ClipPlayer').isPlaying", false})lua");
    // `orders` is global because Check compiles its expressions apart from this script. It joins
    // the sorting orders of P, On and Off into three digits. PlaySpineAni on M, which has no
    // skeleton, must pass without an error.
    Lua(R"(function orders()
               local function of(path) return get(path, "Renderer").sortingOrder end
               return of("P") .. of("P/On") .. of("P/Off")
           end
           C.PlaySpineAni(root, "M", "wave", true)
           C.PlaySpineAni(root, "F", "wave", true); equal(get("F", "SkeletonGraphic").state:GetAnimation(0), "wave"))");
    // The first call changes P alone, giving "100". With false, the inactive child is skipped and
    // keeps its 0, giving "220"; with true it is included, giving "333".
    Check("Renderer", R"lua(
        {"SetParticleOrder", {1}, "P", "orders()", "100"},
        {"SetParticleOrderInChildren", {2, false}, "P", "orders()", "220"},
        {"SetParticleOrderInChildren", {3, true}, "P", "orders()", "333"})lua");
}

TEST_F(ComponentUtilTest, TheLatestIconWins) {
    const auto atlas = [](const std::string& name) {
        return R"({"texture": "Bundles/Sheet.png", "sprites": [{"name": ")" + name + R"(", "rect": [0, 0, 3, 5]}]})";
    };
    // Both atlases cut one sprite of 3 by 5 from the same sheet. Lone has a picture but no atlas,
    // so it can be loaded as a sprite and must fail as an atlas.
    OpenBundles({{"Bundles/Sheet.png", Support::Png(8, 8)},
                 {"Bundles/Fast.atlas.json", atlas("a")},
                 {"Bundles/Slow.atlas.json", atlas("b")},
                 {"Bundles/Lone.png", Support::Png()}});
    Stage(R"({"name": "I", "components": [{"type": "Engine.Image"}]},
             {"name": "S", "components": [{"type": "SpriteRenderer"}]})");
    // Fast is loaded beforehand, so its icons appear at once, while an icon still loading hides
    // its image. In every pair the later request must win, even if the earlier load ends after it;
    // the one-second wait in `shows` gives a late result time to do damage. Bundle names are found
    // in either letter case. Lua's `error` is passed as the callback for the failing atlas, so
    // calling it would raise. The image is destroyed at the end with a request just made, which
    // must not cause an error.
    Play(R"lua(local image = get("I", "Image")
            local function shows(name)
                Engine.WaitSeconds(1)
                equal(image.sprite.name, name); assert(image.object.activeSelf)
            end
            local fast
            C.LoadAtlas("fast", {}, function(atlas) fast = atlas end)
            Engine.WaitUntil(function() return fast end)

            C.SetIcon("Slow", "b", root, "I"); assert(not image.object.activeSelf)
            C.SetIconAndNativeSize("fast", "a", true, root, "I")
            shows("a(Clone)"); near(image.transform.sizeDelta, V2(3, 5))

            C.SetIcon("slow", "b", root, "I"); C.SetIcon("fast", "a", root, "I")
            assert(image.object.activeSelf); shows("a(Clone)")

            C.SetIconAndNativeSizeBySprite("lone", false, root, "I"); shows("Lone")
            C.SetIcon("slow", "b", root, "I"); C.SetIconAndNativeSize2(fast, "a", false, root, "I"); shows("a(Clone)")

            C.SetIcon("slow", "b", root, "S"); C.SetIcon("lone", "b", root, "I"); C.LoadAtlas("lone", {}, error)
            Engine.WaitSeconds(1)
            equal(get("S", "SpriteRenderer").sprite.name, "b(Clone)"); assert(not image.object.activeSelf)

            C.SetIcon("slow", "b", root, "I"); Engine.Object.Destroy(image.object); Engine.WaitSeconds(1))lua");
    // Only the two attempts to use Lone as an atlas may log, one line each. The request for the
    // destroyed image adds nothing.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[Error]:Load SpriteAtlas Fail：lone", "[Error]:LoadAtlas.Load SpriteAtlas Fail：lone"));
}

}  // namespace
