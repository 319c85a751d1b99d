/*
 * Opens bundle files asynchronously and checks that a failure is called damage only when the bytes
 * themselves are wrong. A table of intact and spoilt contents is written to one path in turn, and
 * each request is stepped until it is done. A missing file and a lack of free file handles must
 * fail without that verdict, since the bytes are not to blame.
 */
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleFile.h"
#include "engine/base/Zip.h"
#include "support/EngineTest.h"
#include "support/FileHandles.h"

namespace Engine {
namespace {

using BundleTest = Support::EngineTest;

TEST_F(BundleTest, AnOpenThatFailsSaysWhetherTheBytesAreAtFault) {
    const std::string sound = BundleFile{"b", {"a.txt"}, {{"a.txt", std::string(1000, 'a')}}}.Pack();
    std::string spoilt = sound;
    spoilt[spoilt.find("PK\x01\x02") + 16] ^= 1;  // The CRC of "a.txt".
    const struct {
        const char* what;
        std::string bytes;
        bool opens, damaged;
    } cases[] = {
        {"a bundle", sound, true, false},
        {"a page", "<html>Sign in to the hotel network</html>", false, true},
        {"nothing", "", false, true},
        {"half a bundle", sound.substr(0, sound.size() / 2), false, true},
        {"a wrong CRC", spoilt, false, true},
        {"no index", Zip::Pack({{"a.txt", "a"}}), false, true},
        {"an index that is no JSON", Zip::Pack({{"bundle.json", "{"}}), false, true},
        {"an index of a missing file", Zip::Pack({{"bundle.json", R"({"name": "b", "assets": ["a.txt"]})"}}), false,
         true},
    };
    for (const auto& test : cases) {
        const auto request = Bundle::OpenFileAsync(WriteFile("b.kelbund", test.bytes));
        ASSERT_TRUE(StepUntil([&] { return request->IsDone(); })) << test.what;
        EXPECT_EQ(request->GetAsset<Bundle>() != nullptr, test.opens) << test.what;
        EXPECT_EQ(request->IsDamaged(), test.damaged) << test.what;
    }

    const auto missing = Bundle::OpenFileAsync(Path("missing.kelbund"));
    ASSERT_TRUE(StepUntil([&] { return missing->IsDone(); }));
    EXPECT_FALSE(missing->IsDamaged());

    // The rest needs a platform on which the test may use up the file handles.
    if (!Support::fileHandlesMayRunOut) return;
    const std::string file = WriteFile("b.kelbund", sound);
    std::shared_ptr<AssetRequest> crowded;
    {
        // Holds the handles only inside this block. The request has to finish before the block
        // ends, or it would find a free handle and succeed.
        const Support::NoFreeFileHandle taken;
        crowded = Bundle::OpenFileAsync(file);
        ASSERT_TRUE(StepUntil([&] { return crowded->IsDone(); }));
    }
    EXPECT_FALSE(crowded->GetAsset<Bundle>());
    EXPECT_FALSE(crowded->IsDamaged());
}

}  // namespace
}  // namespace Engine
