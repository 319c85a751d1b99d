/*
 * Pins down how the platform's helpers treat odd input: logging, the call queue, number and JSON
 * reading, masking, the factory and file work. The fixture adds a log sink that collects lines in
 * `sdkLines`, so a test can check a result together with what was logged for it. The file tests
 * work on paths below the test's own folder and compare what is left on disk.
 */
#include <nlohmann/json.hpp>

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Zip.h"
#include "engine/types/Describer.h"
#include "platform/utils/Common.h"
#include "platform/utils/Factory.h"
#include "platform/utils/FileUtil.h"
#include "platform/utils/Mask.h"
#include "platform/utils/Timer.h"
#include "platform/utils/Util.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace SDK::Scripts::Utils;
using namespace testing;

namespace {

struct SdkUtils : Support::EngineTest {
    SdkUtils() {
        // A line is kept as its method and text, such as "logError c", so a test also sees which
        // level wrote it.
        Debuger::AddSink([this](std::string_view method, std::string_view text) {
            sdkLines.push_back(fmt::format("{} {}", method, text));
        });
    }

    std::vector<std::string> sdkLines;
};

// At the starting level `Log` passes and `LogDebug` does not; `debug` lets both through, and
// `error` stops warnings. The sink that throws must neither disturb the caller nor keep lines from
// the recording sink.
TEST_F(SdkUtils, TheLevelFiltersLinesAndAFailingSinkIsSwallowed) {
    Debuger::AddSink([](std::string_view, std::string_view) { throw Error("sink"); });
    Debuger::LogDebug("hidden");
    Debuger::Log("a");
    Debuger::SetLogType(Debuger::LogType::debug);
    Debuger::LogDebug("b");
    Debuger::SetLogType(Debuger::LogType::error);
    Debuger::LogWarning("hidden");
    Debuger::LogError("c");
    EXPECT_THAT(sdkLines, ElementsAre("log a", "logDebug b", "logError c"));
}

// One drain runs at most five calls. The first runs a to e, and `a` queues `z` behind `g`. The
// second runs `f` and then raises at `!`, which is used up all the same, so the third goes on with
// `g` and `z`.
TEST_F(SdkUtils, ADrainRunsFiveInOrderAndStopsAtAnError) {
    std::string ran;
    // `name` is captured by value because the calls run after the loop variable has gone.
    for (const char name : std::string("abcdef!g"))
        Common::ChildThreadCall([&, name] {
            if (name == '!') throw Error("queued");
            if (name == 'a') Common::ChildThreadCall([&] { ran += 'z'; });
            ran += name;
        });
    Common::SendMessageByMainThread();
    EXPECT_EQ(ran, "abcde");
    EXPECT_RAISES(Common::SendMessageByMainThread(), "queued");
    EXPECT_EQ(ran, "abcdef");
    Common::SendMessageByMainThread();
    EXPECT_EQ(ran, "abcdefgz");
}

// The same helper gives the class and method of its caller here, but a text that starts with the
// stack marker when it runs inside `SafeCall`.
TEST_F(SdkUtils, AFunctionIsNamedByItsTypeOrInASafeCallByTheStack) {
    EXPECT_THAT(Common::GetFunctionName("x"), EndsWith("_Test.TestBody------>>x"));
    std::string name;
    Common::SafeCall([&] { name = Common::GetFunctionName("x"); });
    EXPECT_THAT(name, AllOf(StartsWith("堆栈:"), EndsWith("------>>x")));
}

TEST_F(SdkUtils, SecondsRoundHalfToEven) {
    // 100.5 goes down to 100 and 101.5 up to 102, the even neighbour both times. 100.501 is past
    // the half and gives 101.
    for (const auto [milliseconds, seconds] : {std::pair{100'500, 100}, {101'500, 102}, {100'501, 101}}) {
        Clock::SetUnixMilliseconds(milliseconds);
        EXPECT_EQ(Timer::GetTimeStamp(false), seconds);
    }
}

TEST_F(SdkUtils, IntegersAreReadLenientlyAndRealsStrictly) {
    const JsonValue object = Json::Parse(R"({"number":1,"text":"1","bad":"12a","list":[2]})");
    EXPECT_EQ(Util::JsonData<int>(object, "number"), 1);
    EXPECT_EQ(Util::JsonData<int>(object, "text"), 1);
    EXPECT_EQ(Util::JsonData<int>(object, "absent"), 0);
    EXPECT_EQ(Util::JsonData<int>(nullptr, "number"), 0);
    EXPECT_EQ(Util::JsonData<int>(object, "bad"), 0);
    // A missing key and a null object give 0 without a line; the unreadable "12a" is the one case
    // that is logged.
    EXPECT_THAT(sdkLines, ElementsAre("logError string2int error str = 12a"));
    EXPECT_EQ(Util::JsonData<JsonValue>(object, "list").size(), 1);
    EXPECT_RAISES(Util::JsonData<JsonValue>(object, "text"), "no object or array");
    EXPECT_RAISES(Util::string2float("12a"), "12a");
}

// The text is well formed, but copying a JSON value recurses once per level, and 200,000 levels
// could exhaust the stack. So the parser has to answer null instead.
TEST_F(SdkUtils, JsonTooDeepToCopyIsNoJson) {
    EXPECT_TRUE(Json::Parse(std::string(200'000, '[') + std::string(200'000, ']')).is_null());
}

TEST_F(SdkUtils, MaskHidesSecretsAndNothingElse) {
    // Pairs of input and expected output. Escaped quotes do not end a value, a comma belongs to a
    // query value, and a value that is cut short is hidden up to the end. Quotes around a value
    // stay, a number gets none, and `redKey`, `tokens` and a "token" that is a value rather than a
    // name are left as they are.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"token" : "a\"b\\", "password":12,"id":1})", R"({"token" : "***", "password":***,"id":1})"},
        {"?pwd=a,b&extractKey=c&redKey=d&key=e&token=&t=1", "?pwd=***&extractKey=***&redKey=d&key=***&token=&t=1"},
        {R"({"url":"https://h/?token=a\/b","n":1})", R"({"url":"https://h/?token=***","n":1})"},
        {R"(cut short: {"token":"abc)", R"(cut short: {"token":"***)"},
        {"{token: abc, 'password':'d e'}", "{token: ***, 'password':'***'}"},
        {R"({"tokens":3,"kind":"token","x":"key"})", R"({"tokens":3,"kind":"token","x":"key"})"},
        {"token", "token"},
    };
    for (const auto& [text, masked] : cases) EXPECT_EQ(Mask(text), masked);

    // Each round wraps the text as a string in another JSON object, so the backslashes before an
    // inner quote grow from 0 to 1, 3 and 7. The password holds `","`, which looks like the end of
    // a value if the escaping is miscounted.
    std::string secret = JsonValue{{"password", "a\",\"b\\"}, {"token", "\\\""}, {"id", 1}}.dump();
    std::string masked = R"({"password":"***","token":"***","id":1})";
    for (int depth = 0; depth < 4; ++depth) {
        EXPECT_EQ(Mask(secret), masked);
        secret = JsonValue{{"msg", secret}}.dump();
        masked = JsonValue{{"msg", masked}}.dump();
    }
}

struct Tool {
    explicit Tool(int size = 0) : size(size) {}
    virtual ~Tool() = default;
    int size;
};
// Constructors are not inherited without a using declaration, so a `Saw` cannot be made from a
// size, and the factory call with 3 below has to fail.
struct Saw : Tool {};
struct FretSaw : Saw {};

TEST_F(SdkUtils, TheFactoryMakesDescribedClassesByName) {
    Engine::Types types;
    types.Class<Tool>("Shed.Tool");
    types.Class<Saw, Tool>("Shed.Saw");
    types.Class<FretSaw, Saw>("Shed.FretSaw");

    EXPECT_TRUE(std::dynamic_pointer_cast<FretSaw>(Factory::Create<Tool>("Shed.FretSaw")));
    EXPECT_EQ(Factory::Create<Tool>("Shed.Tool", 3)->size, 3);
    // A class of the wrong kind raises, while an unknown name or unfitting arguments give null and
    // a log line.
    EXPECT_RAISES(Factory::Create<Saw>("Shed.Tool"), "invalid cast");
    EXPECT_FALSE(Factory::Create<Tool>("Shed.Axe"));
    EXPECT_FALSE(Factory::Create<Tool>("Shed.Saw", 3));
    EXPECT_THAT(sdkLines, ElementsAre(HasSubstr("load type error Shed.Axe ==> "), StartsWith("logError type error ")));
    // `_Create` takes the name without its prefix. It finds `Saw`, a direct child of `Tool`, but
    // not the grandchild `FretSaw`.
    EXPECT_TRUE(Factory::_Create<Tool>("Saw"));
    EXPECT_FALSE(Factory::_Create<Tool>("FretSaw"));
}

TEST_F(SdkUtils, MovingOrCopyingAFileOntoItselfKeepsIt) {
    const std::string file = WriteFile("a/file", "kept");
    // The two paths differ as text but name one file, so comparing strings would not be enough to
    // notice it.
    EXPECT_TRUE(FileUtil::CopyTo(file, Path("a/../a/file"), true));
    EXPECT_TRUE(FileUtil::MoveTo(file, Path("a/./file")));
    // Without permission to overwrite, the copy reports success and leaves the old content.
    EXPECT_TRUE(FileUtil::CopyTo(WriteFile("other", "new"), file, false));
    EXPECT_EQ(Files::Read(file), "kept");

    EXPECT_TRUE(FileUtil::MoveTo(file, Path("b/c/file")));
    EXPECT_EQ(Files::Read(Path("b/c/file")), "kept");
    EXPECT_FALSE(FileUtil::MoveTo(file, Path("gone")));
}

TEST_F(SdkUtils, AFolderCopyGoesOnAfterAFailureAndReportsIt) {
    // The folder `to/a.txt` stands where a file has to go, so copying `a.txt` fails while `b.lua`
    // must still arrive. `deep/d.txt` is copied in neither call, as subfolders are not entered.
    for (const char* name : {"from/a.txt", "from/b.lua", "from/c.png", "from/deep/d.txt", "to/a.txt/blocker"})
        WriteFile(name, "x");
    EXPECT_FALSE(FileUtil::CopyToByDirectory(Path("from"), Path("to/"), true, ".txt;.lua", ';'));
    EXPECT_THAT(Files::ListRecursively(Path("to")), ElementsAre("a.txt/blocker", "b.lua"));
    EXPECT_TRUE(FileUtil::CopyToByDirectory(Path("from"), Path("all/"), true, "", ';'));
    EXPECT_THAT(Files::ListRecursively(Path("all")), ElementsAre("a.txt", "b.lua", "c.png"));
}

TEST_F(SdkUtils, TextIsWrittenOnlyToAFileThatExists) {
    const std::string file = Path("file");
    // The text overload creates no file, so the append and the read after it fail. The overload
    // for bytes further down does create it.
    FileUtil::WriteToFile(file, "text");
    EXPECT_FALSE(FileUtil::WriteToFileAppend(file, "text"));
    EXPECT_RAISES(FileUtil::ReadFile(file, false), "ReadFile Exception : readfile faild :");

    FileUtil::WriteToFile(file, std::vector<std::uint8_t>{'a', 'b'});
    // With `true` the first three bytes are dropped, the length of a byte order mark, whatever
    // they hold: "ab" gives nothing, and "abcd" gives "d".
    EXPECT_EQ(FileUtil::ReadFile(file, true), "");
    EXPECT_TRUE(FileUtil::WriteToFileAppend(file, "cd"));
    EXPECT_EQ(FileUtil::ReadFile(file, true), "d");
    EXPECT_FALSE(FileUtil::HasBom("\xEF\xBB\xBF"));
}

TEST_F(SdkUtils, UnzippingSkipsTheRootAndRefusesToLeaveTheFolder) {
    // `res.txt` lies in the root and is skipped both times, and `lua/res` does not start with the
    // wanted folder. The last entry would land in `to/out/evil`, inside the listed folder, so an
    // escape would show in the listing.
    const std::string archive =
        WriteFile("a.zip", Zip::Pack({{"res.txt", "1"}, {"res/a", "2"}, {"lua/res", "3"}, {"../out/evil", "4"}}));
    FileUtil::UnZipFile(archive, Path("to/some/"), "res");
    EXPECT_RAISES(FileUtil::UnZipFile(archive, Path("to/all/"), ""), "evil");
    EXPECT_THAT(Files::ListRecursively(Path("to")), ElementsAre("all/lua/res", "all/res/a", "some/res/a"));
}

}  // namespace
