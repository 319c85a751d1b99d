/*
 * Covers the utility functions scripts and game code share: text, versions, preferences, time,
 * files, unloading, widget slots and device rating. Many checks go through Lua, so they also cover
 * how values and errors cross the bridge. Expected results are exact strings and numbers, as
 * callers depend on the odd cases. Several tests first set the clock, the device or the files that
 * the function reads.
 */
#include <cstdlib>
#include <ctime>

#include <unistd.h>

#include "core/startup/GameManager.h"
#include "core/util/CommonUtil.h"
#include "core/util/Util.h"
#include "engine/assets/Font.h"
#include "engine/base/Clock.h"
#include "engine/base/Device.h"
#include "engine/base/Files.h"
#include "engine/base/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/TextLabel.h"
#include "support/game/GameTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsSupersetOf;
using Velmor::Utility::Util;

class UtilTest : public Support::GameTest {};

TEST_F(UtilTest, ScriptsReachTheTextAndVersionServices) {
    // Lengths count UTF-16 units: 1 for the first character and 2 for the emoji, so 3. Cutting at
    // 2 splits the emoji, and the lone half comes out as the three bytes of the replacement
    // character. `IsNumber` accepts empty text and ASCII digits, while `IsNumeric` takes other
    // Unicode numerals but no empty text. For whole numbers the upper bound of `Random` is
    // excluded, so 4 is the one result possible.
    Lua(R"(
        local Util = Velmor.Utility.Util
        equal(Util.LuaPath('a'), Util.DataPath .. 'lua/a.lua')
        equal(Util.LuaPath('a.lua'), Util.LuaPath() .. 'a.lua')
        equal(Util.Decode(Util.Encode('面')), '面')
        raises('md5file() fail, error:', Util.md5file, Util.DataPath .. 'missing')

        assert(Util.IsNumber('') and not Util.IsNumber('1a') and not Util.IsNumber('１'))
        assert(Util.IsNumeric('1２½Ⅷ') and not Util.IsNumeric('1a') and not Util.IsNumeric('') and not Util.IsNumeric(nil))
        equal(Util.GetStringLen('面😀'), 3)
        equal(Util.GetSubString('面😀', 3), '面😀')
        equal(Util.GetSubString('面😀', 2), '面\239\191\189')
        raises('out of range', Util.GetSubString, 'ab', 3)
        raises('out of range', Util.GetSubString, 'ab', -1)

        local version = Util.InitVersionInfo('1.21.005\n')
        equal(version:ToString(), '1.21.005\n')
        equal(version:GetMainPrimaryVer(), '121')
        assert(not Util.InitVersionInfo('1.21') and not Util.InitVersionInfo(nil) and not Util.GetVersionInfo('/none'))

        equal(Util.Random(4, 5), 4)
        assert(Util.Random(4.25, 4.75) % 1 ~= 0)
        Util.speed6 = 'fast'
        assert(Util._speed6 == 'fast' and Util.speed5 == nil)
        function Main.Swap(a, b) return b, a end
        equal(Util.CallLuaMethod('Swap', 1, 2)[1], 2))");
}

TEST_F(UtilTest, OnlyThePrefixedKeyIsStored) {
    Util::SetString("coins", "many");
    // Both setters share one prefixed entry, so the number replaces the text, and reading it as
    // text then gives "".
    Util::SetInt("coins", 7);
    EXPECT_EQ(Preferences::GetInt("Tessary__coins"), 7);
    EXPECT_EQ(Util::GetString("coins"), "");
    EXPECT_FALSE(Preferences::HasKey("coins"));
    Util::RemoveData("coins");
    EXPECT_FALSE(Util::HasKey("coins"));
}

TEST_F(UtilTest, TimesAreLocalAndPadded) {
    ::setenv("TZ", "CST-8", 1);
    ::tzset();
    // In the zone text "CST-8" the sign is reversed, so local time is UTC plus 8 hours: 01:03:05
    // becomes 09:03:05. The 999 milliseconds are cut off, not rounded up.
    Clock::SetUnixMilliseconds(1'709'773'385'999);
    EXPECT_EQ(Util::GetTime(), 1'709'773'385);
    EXPECT_EQ(Util::RandomTime(), "20240307090305");
    // The step is set before the frame runs, since the warning is prefixed with the time that has
    // passed, here 0.25.
    Clock::SetStep(0.25);
    Step();
    Lua("LogUtil.LogWarning(12)");
    EXPECT_THAT(Lines(LogKind::Warning), ElementsAre("0.25>12"));
}

TEST_F(UtilTest, CopyDirFiltersOnlyTheTopAndNeverCopiesItself) {
    // `a.meta` lies at the top and is filtered out, while `b.meta` two folders down is copied.
    for (const char* file : {"src/a.txt", "src/a.meta", "src/x/y/b.meta"}) WriteFile(file, "new");
    // The target lies inside the source and already holds an older file, which must be
    // overwritten. Copying the target into itself would nest it without end.
    WriteFile("src/copy/a.txt", "old");
    // The link leads back to the source, so following it would loop. It must not appear in the
    // copy either.
    ASSERT_EQ(::symlink(Path("src").c_str(), Path("src/x/loop").c_str()), 0);

    Util::CopyDir(Path("src/"), Path("src/copy/"), ".meta");
    EXPECT_THAT(Files::ListRecursively(Path("src/copy")), ElementsAre("a.txt", "x/y/b.meta"));
    EXPECT_EQ(Files::Read(Path("src/copy/a.txt")), "new");

    Util::CopyDir(Path("missing"), Path("never"));
    EXPECT_FALSE(Files::FolderExists(Path("never")));
}

TEST_F(UtilTest, UnloadingDropsTheDataOfActiveWidgetsAndKeepsEveryHandle) {
    SceneObject& root = SceneObject::Create("root");
    // Returns a handle to the texture, so the test can look at its pixels after the unload.
    const auto addImage = [&](bool active) -> Ref<Texture> {
        SceneObject& child = SceneObject::Create("image", &root.GetTransform());
        Texture& texture = Create<Texture>(2, 2);
        child.AddComponent<Image>().SetSprite(&Create<Sprite>(texture));
        child.SetActive(active);
        return texture;
    };
    const Ref<Texture> shown = addImage(true), hidden = addImage(false);
    SceneObject::Create("without a sprite", &root.GetTransform()).AddComponent<Image>();
    const Ref<Font> font = Create<Font>();
    root.AddComponent<TextLabel>().SetFont(font);
    // The rectangle is kept by value, as unloading resets the font's texture. The next glyph,
    // though another letter, must then land at the same x.
    const Rect first = font->GetGlyph(U'a', 20).pixels;

    Lua("Velmor.Utility.Util.UnloadAsset(nil) Velmor.Utility.Util.UnloadAsset(Engine.SceneObject.Find('root'))");
    EXPECT_TRUE(shown->Pixels().empty());
    EXPECT_FALSE(hidden->Pixels().empty());
    EXPECT_EQ(font->GetGlyph(U'b', 20).pixels.x, first.x) << "The font's texture did not start afresh.";
    // Frames run once more with the pixels gone, as the widgets still hold their handles.
    Step(2);
}

TEST_F(UtilTest, SlotsLetGoOfDestroyedWidgetsAndTheHalfWidthNeedsACamera) {
    SceneObject& object = SceneObject::Create("field");
    SetGlobal("field", &object.AddComponent<InputField>());
    Lua("Util = Velmor.Utility.Util; Util.inputField2 = field; equal(Util._inputField2, field)");
    Destroy(&object);
    // A destroyed widget reads as nil from its slot, not as a dead handle.
    Lua("equal(Util.inputField2, nil) raises('main camera', Util.CameraHalfWidth)");

    SceneObject& eye = SceneObject::Create("eye");
    eye.SetTag(Camera::mainTag);
    eye.AddComponent<Camera>().orthographicSize = 16;
    // The half width is the half height times the screen's aspect: 16 * 9 / 16 = 9.
    EXPECT_EQ(Util::CameraHalfWidth(), 9);
}

TEST_F(UtilTest, OnlyWholeGroupsOfItsCharactersLookLikeBase64) {
    // Just the characters and a length in whole groups of four count, so "=+/9" passes although
    // its padding comes first.
    for (const char* text : {"e30=", "=+/9"}) EXPECT_TRUE(CommonUtil::isBase64(text)) << text;
    for (const char* text : {"", "    ", " e30", "e30", "{\"a}"}) EXPECT_FALSE(CommonUtil::isBase64(text)) << text;
}

TEST_F(UtilTest, TheDeviceIsRatedOncePerPreferenceStore) {
    // The first three rows fail by one property each: the vendor, 4 processors or 1023 of graphics
    // memory. The last two differ just in system memory, where 8000 is the first value rated High.
    const struct {
        int vendor, processors, graphicsMemory, systemMemory;
        std::string level;
        int sceneGraphics;
    } cases[] = {
        {0x8086, 8, 9000, 9000, "Terrible", 1}, {0, 4, 9000, 9000, "Terrible", 1}, {0, 5, 1023, 9000, "Terrible", 1},
        {0, 5, 2000, 5999, "Low", 1},           {0, 8, 6000, 7999, "Mid", 2},      {0, 8, 6000, 8000, "High", 2},
    };
    Device& device = Device::Current();
    for (const auto& test : cases) {
        device.graphicsVendorId = test.vendor;
        device.processorCount = test.processors;
        device.graphicsMemory = test.graphicsMemory;
        device.systemMemory = test.systemMemory;
        Lua("equal(DevicePerformanceUtil.GetDevicePerformanceLevel(), DevicePerformanceLevel." + test.level + ")");

        Preferences::DeleteAll();
        Velmor::Manager::GameManager::InitSceneGraphics();
        // The second call must keep the stored rating, although one processor would now rate the
        // device Terrible. The next row sets the count again.
        device.processorCount = 1;
        Velmor::Manager::GameManager::InitSceneGraphics();
        EXPECT_EQ(Preferences::GetInt("SceneGraphics"), test.sceneGraphics) << test.level;
        EXPECT_EQ(Preferences::HasKey("TerribleMachine"), test.level == "Terrible") << test.level;
    }

    device.screenHeight = 2400;
    Lua("assert(DevicePerformanceUtil.isNewiOSDevice())");
    // 1080 / 2400 = 0.45.
    EXPECT_EQ(Lines().back(), "分辨率————1080 * 2400  宽高比:0.45");
}

TEST_F(UtilTest, TheSmallManagersMeasureAndShare) {
    // The log shows `a` as the single byte 1100001. The emoji is split into halves first, so a
    // half is measured as the three-byte replacement character instead of the emoji's own four
    // bytes. Writes to the shared head object are seen through `headObj`, so both names lead to
    // the same object.
    Lua(R"(
        local measure, data = BaseBehaviour.checkTextLengthMgr, BaseBehaviour.dataMgr
        equal(measure:SplitNameByGB('一二三'), 3)
        equal(measure:SplitNameByUTF8('a😀'), 3)

        local shared, object = data:GetHeadObj(), Engine.SceneObject.Find('MainGame')
        equal(#shared, 0)
        shared.object, shared.text = object, 'x'
        assert(data.headObj.object == object and data.headObj.text == 'x')
        data:SetHeadObj(nil)
        equal(data:GetHeadObj(), nil))");
    EXPECT_THAT(Lines(),
                IsSupersetOf({"[a😀]1100001  ", "字节数=1", "[a😀]11101111  10111111  10111101  ", "字节数=3"}));
}
