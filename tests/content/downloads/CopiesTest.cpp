/*
 * Runs tools/check-copies on a folder that holds one made-up source file and takes exit status 0
 * as a pass, showing that the same opening code is refused under content/dynamic but accepted in
 * AssetBundleLoading.cpp and engine/assets/Bundle.cpp.
 */
#include <cstdlib>

#include "engine/base/Files.h"
#include "support/EngineTest.h"
#include "support/Sources.h"

using namespace Engine;

namespace {

struct CopiesTest : Support::EngineTest {
    /// Whether the check passes sources that hold only this file.
    bool CheckPasses(const std::string& file, const std::string& code) const {
        // The counter gives each run a folder of its own, because a refused file left by an
        // earlier run would make the next check fail too.
        const std::string root = Path("sources/" + std::to_string(++runs));
        Files::Write(root + "/" + file, code);
        const std::string command = Support::SourcePath("tools/check-copies") + " " + root + " 2>/dev/null";
        return std::system(command.c_str()) == 0;  // NOLINT(cert-env33-c): our own script, on our own folder.
    }

    mutable int runs = 0;
};

TEST_F(CopiesTest, TheCheckRefusesARoadThatChoosesACopyByItself) {
    const std::string open = "auto open = Bundle::OpenFileAsync(Util::DataPath() + \"res/\" + name);\n",
                      hash = "if (Md5::HexOfFile(file) == listed) return file;\n";
    EXPECT_FALSE(CheckPasses("content/dynamic/NewRoad.cpp", open));
    EXPECT_FALSE(CheckPasses("luabridge/windows/NewWindow.cpp", hash));
    EXPECT_FALSE(CheckPasses("content/dynamic/Digests.h", "return KnownDigests::Of(file);\n"));
    EXPECT_TRUE(CheckPasses("content/bundles/AssetBundleLoading.cpp", open));
    EXPECT_TRUE(CheckPasses("content/dynamic/NewRoad.cpp", "const auto copy = Copies::Current(file);\n"));
    EXPECT_TRUE(CheckPasses("engine/assets/Bundle.cpp", open));
}

}  // namespace
