#include "content/downloads/Admission.h"
#include "engine/assets/BundleFile.h"
#include "engine/base/Files.h"
#include "engine/base/Md5.h"
#include "engine/base/Text.h"
#include "engine/base/Zip.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace testing;

namespace {

struct AdmissionTest : Support::EngineTest {};

TEST_F(AdmissionTest, ABodyIsAdmittedByItsListedDigestOrElseOnlyAsWhatItsNameSays) {
    const std::string portal = "\n <HTML><body>Sign in</body></HTML>", archive = Zip::Pack({{"a", "1"}});
    const std::string bundle = BundleFile{.name = "b", .listed = {"B.txt"}, .files = {{"B.txt", "b"}}}.Pack();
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
        const std::size_t warned = Lines(LogKind::Warning).size();
        const auto admission = Admission::OfFile(WriteFile("data/arrived", each.body), target, {each.target, each.md5});
        ASSERT_TRUE(StepUntil([&] { return admission->IsDone(); }));
        EXPECT_EQ(admission->Admitted(), each.admitted);
        if (each.admitted) admission->Store();
        if (!each.admitted) EXPECT_THROW(admission->Store(), Error);
        EXPECT_EQ(Files::Read(target), each.admitted ? each.body : "good");
        const std::vector<std::string> warnings = Lines(LogKind::Warning);
        if (each.admitted) EXPECT_THAT(warnings, SizeIs(warned));
        if (!each.admitted) EXPECT_THAT(warnings.back(), AllOf(StartsWith(each.target), EndsWith("and is not kept")));
    }
}

}  // namespace
