/*
 * Checks how a downloaded body is judged before it may replace a good file: by its digest when the
 * list gives one, otherwise by the kind of content that the target should hold. Static assertions
 * make sure at compile time that a caller cannot leave the kind out. The tests run tables of
 * bodies through BodyKind alone and through Admission, which is created over an arrived file,
 * stepped until it is done, asked whether it admits the body and then told to store it. A refused
 * body must make Store throw, leave a warning and leave the target as it was.
 */
#include "content/downloads/Admission.h"
#include "content/downloads/MultiDownMgr.h"
#include "content/downloads/Room.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/Texture.h"
#include "engine/base/Files.h"
#include "engine/base/Md5.h"
#include "engine/base/Text.h"
#include "engine/base/Zip.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace testing;

namespace {

struct AdmissionTest : Support::EngineTest {};

// A road cannot ask for a body to be stored without naming what its target is: it has no kind by default.
template <class... Arguments>
concept AdmitsReply = requires(Arguments... arguments) { Admission::OfReply(arguments...); };
// A call that does not compile makes a concept false instead of stopping the build, which is what
// allows the assertions below to demand that a call be impossible.
template <class... Arguments>
concept AdmitsFile = requires(Arguments... arguments) { Admission::OfFile(arguments...); };
template <class... Arguments>
concept Keeps = requires(Arguments... arguments) { Room::Keep(arguments...); };
template <class... Arguments>
concept Expects = requires(MultiDownMgr& downloader, Arguments... arguments) { downloader.ExpectDigest(arguments...); };
using Reply = std::shared_ptr<const WebRequest>;
static_assert(!std::is_default_constructible_v<BodyKind>);
// Each pair also asserts the full call. Without that half, a renamed function or a changed
// parameter would make both concepts false, and the refusal would hold for the wrong reason.
static_assert(AdmitsReply<Reply, std::string, ListedFile, BodyKind> && !AdmitsReply<Reply, std::string, ListedFile>);
static_assert(AdmitsFile<std::string, std::string, ListedFile, BodyKind> &&
              !AdmitsFile<std::string, std::string, ListedFile>);
// Here the kind is missing from the middle, so the callback moves into its place and must not
// convert to a kind.
static_assert(Keeps<Reply, std::string, ListedFile, BodyKind, Engine::Action, std::nullptr_t> &&
              !Keeps<Reply, std::string, ListedFile, Engine::Action, std::nullptr_t>);
static_assert(Expects<std::string, ListedFile, BodyKind> && !Expects<std::string, ListedFile>);

// What portals, proxies and servers have answered with status 200 in the place of a good file.
const std::string wifi = "<head><title>Wi-Fi</title></head><body>Sign in</body>";
// The page opens with an XML declaration, so a check that looks for html only at the very start of
// a body would miss it.
const std::string xmlPage = R"(<?xml version="1.0"?><html xmlns="http://www.w3.org/1999/xhtml"><p>Sign in</p></html>)";
const std::string unavailable = "Service Unavailable";

// No case has a digest, so the kind alone decides. Each body is judged in memory, as a file and
// through an Admission, and the three answers must agree.
TEST_F(AdmissionTest, WithoutADigestABodyIsAdmittedOnlyAsTheKindItsRoadDeclares) {
    using enum BodyKind::Of;
    // Mixes what a valid list may contain: both styles of line break, an empty digest, a blank
    // line and an entry outside "res/".
    const std::string list =
        "res/res|0CC175B9C0F1B6A831C399E269772661|0\r\nres/far/gate.kelbund||0\n\nScripts_1.zip|a|1\n";
    const std::string bundle = BundleFile{.name = "b", .listed = {"B.txt"}, .files = {{"B.txt", "b"}}}.Pack();
    const std::string archive = Zip::Pack({{"a", "1"}});
    Texture& texture = Create<Texture>(2, 2);
    // One case cuts this picture in half. The half keeps the right opening bytes, so a check of
    // the signature alone would wrongly admit it.
    const std::string picture = texture.EncodePng();
    // A plain enumerator converts to a kind that refuses an empty body; the pair with Empty::Valid
    // accepts one but still refuses a page. For lists, a bar is not proof enough: "Service
    // Unavailable | try again later" has two fields and is refused. A stray line of text before
    // good entries is tolerated, a line of markup after them is not.
    const struct {
        BodyKind kind;
        std::string body;
        bool admitted;
    } cases[] = {
        {FileList, list, true},
        {FileList, "", false},
        {FileList, "\n \n", false},
        {FileList, wifi, false},
        {FileList, xmlPage, false},
        {FileList, unavailable, false},
        {FileList, "<title>Wi-Fi | Sign in</title>", false},
        {FileList, "Service Unavailable | try again later", false},
        {FileList, "a line that readers pass over\n" + list, true},
        {FileList, list + "<p>Sign in | Hotel</p>\n", false},
        {{FileList, BodyKind::Empty::Valid}, "", true},
        {{FileList, BodyKind::Empty::Valid}, wifi, false},
        {Versions, "1.01.001-1.10.001\n", true},
        {Versions, "1.01.001", false},
        {Versions, unavailable, false},
        {Json, R"(["cfg_1.zip"])", true},
        {Json, "", false},
        {Json, unavailable, false},
        {Json, wifi, false},
        {Bundle, bundle, true},
        {Bundle, archive, false},
        {Bundle, unavailable, false},
        {Bundle, "", false},
        {Archive, archive, true},
        {Archive, xmlPage, false},
        {Archive, "", false},
        {Picture, picture, true},
        {Picture, picture.substr(0, picture.size() / 2), false},
        {Picture, wifi, false},
        {Page, wifi, true},
        {Page, "", false},
        {Unknown, "-- a script's own notes, which mention <html> in passing", true},
        {Unknown, unavailable, true},  // Nothing tells it from text of a name that says nothing.
        {Unknown, wifi, false},
        {Unknown, xmlPage, false},
        {Unknown, "\xEF\xBB\xBF\n<!-- portal -->\n<!DOCTYPE HTML>", false},
        {Unknown, "", false},
    };
    const std::string target = Path("data/target");
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} with {:?}", each.kind.Name(), each.body.substr(0, 24)));
        // Refusal returns the reason as text, so an empty string means that the body is admitted.
        EXPECT_EQ(each.kind.Refusal(each.body).empty(), each.admitted);
        EXPECT_EQ(each.kind.RefusalOfFile(WriteFile("data/body", each.body)).empty(), each.admitted);

        Files::Write(target, "good");
        const auto admission =
            Admission::OfFile(WriteFile("data/arrived", each.body), target, {"target", ""}, each.kind);
        // The verdict is not ready when OfFile returns; the engine has to be stepped until it is.
        ASSERT_TRUE(StepUntil([&] { return admission->IsDone(); }));
        EXPECT_EQ(admission->Admitted(), each.admitted);
        if (!each.admitted) {
            EXPECT_THROW(admission->Store(), Error);
            // The warning starts with the listed name, which is "target" here, and names the kind
            // that was expected.
            EXPECT_THAT(Lines(LogKind::Warning).back(),
                        AllOf(StartsWith(fmt::format("target arrived, but is not {} (", each.kind.Name())),
                              EndsWith("and is not kept")));
        }
        // Holds for admitted bodies too, because this test never stores one: judging a body must
        // not touch the target.
        EXPECT_EQ(Files::Read(target), "good");
    }
}

TEST_F(AdmissionTest, ATargetWhoseNameItsCallerChoseIsOfTheKindItsNameSays) {
    using enum BodyKind::Of;
    // The ending counts in either letter case and needs its dot, so "kelbund" alone says nothing.
    // Lists are known by their whole file name, with or without a folder: "files.txt" is one,
    // "notes.txt" is not.
    const std::pair<const char*, BodyKind::Of> cases[] = {
        {"data/Far@Cart.KELBUND", Bundle},
        {"Patchs/lua_2_1.zip", Archive},
        {"notes/a.json", Json},
        {"head.PNG", Picture},
        {"b.jpg", Picture},
        {"notice.htm", Page},
        {"x/remoteFiles.txt", FileList},
        {"dynamicfiles.txt", FileList},
        {"files.txt", FileList},
        {"notes.txt", Unknown},
        {"kelbund", Unknown},
    };
    for (const auto& [target, kind] : cases) EXPECT_EQ(BodyKind::Named(target), kind) << target;
}

TEST_F(AdmissionTest, ABodyIsAdmittedByItsListedDigestOrElseOnlyAsWhatItsNameSays) {
    // The portal starts with a line break, a space and an upper-case tag, so recognising it takes
    // more than comparing the first bytes with "<html".
    const std::string portal = "\n <HTML><body>Sign in</body></HTML>", archive = Zip::Pack({{"a", "1"}});
    const std::string bundle = BundleFile{.name = "b", .listed = {"B.txt"}, .files = {{"B.txt", "b"}}}.Pack();
    // A digest overrules the kind: a good bundle is refused when the list gives the archive's
    // digest. A padded upper-case digest still matches. The same portal is refused as a bundle but
    // admitted as "notice.html", where a page is what the name promises.
    const struct {
        const char* target;
        std::string body;
        std::string md5;  ///< As the list gives it.
        bool admitted;
    } cases[] = {
        {"far/b.kelbund", bundle, "", true},
        {"far/b.kelbund", portal, "", false},
        {"far/b.kelbund", archive, "", false},
        {"far/b.kelbund", bundle, " " + Text::ToUpper(Md5::Hex(bundle)), true},
        {"far/b.kelbund", bundle, Md5::Hex(archive), false},
        {"lua_1_1.zip", archive, "", true},
        {"lua_1_1.zip", portal, "", false},
        {"remoteFiles.txt", "res/res|0|0\n", "", true},
        {"remoteFiles.txt", portal, "", false},
        {"notice.html", portal, "", true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} with {}", each.target, each.body.substr(0, 8)));
        const std::string target = Path(std::string("data/") + each.target), good = WriteFile("data/good", "good");
        Files::Copy(good, target);
        // Warnings pile up over the cases, so an admitted body is checked by the count staying the
        // same and a refused one by the last entry.
        const std::size_t warned = Lines(LogKind::Warning).size();
        const auto admission = Admission::OfFile(WriteFile("data/arrived", each.body), target, {each.target, each.md5},
                                                 BodyKind::Named(each.target));
        ASSERT_TRUE(StepUntil([&] { return admission->IsDone(); }));
        EXPECT_EQ(admission->Admitted(), each.admitted);
        if (each.admitted) admission->Store();
        if (!each.admitted) EXPECT_THROW(admission->Store(), Error);
        EXPECT_EQ(Files::Read(target), each.admitted ? each.body : "good");
        // Read after Store has run, so a warning given while storing an admitted body would be
        // noticed as well.
        const std::vector<std::string> warnings = Lines(LogKind::Warning);
        if (each.admitted) EXPECT_THAT(warnings, SizeIs(warned));
        if (!each.admitted) EXPECT_THAT(warnings.back(), AllOf(StartsWith(each.target), EndsWith("and is not kept")));
    }
}

}  // namespace
