/*
 * Puts MultiDownMgr in front of a local server that cuts, stalls or replaces its answers, and
 * checks both the stored files and the requests made for them. Request serves a file, queues its
 * download and notes the arrival; Begun reads the order of starts from the log, and Ranges shows
 * where each attempt resumed. The tests cover resuming and digests, the stall limit, the eviction
 * of lower levels by high ones, and the sharing of one transfer. The downloader is a single
 * instance, so a digest is told to it before the request that needs it.
 */
#include "content/downloads/MultiDownMgr.h"
#include "content/store/DataStore.h"
#include "engine/base/Files.h"
#include "engine/base/Loop.h"
#include "engine/base/Md5.h"
#include "support/LocalServices.h"
#include "support/game/GameTest.h"

using namespace Engine;
using namespace testing;
using Services::Fault;

namespace {

struct DownloaderTest : Support::GameTest {
    DownloaderTest() {
        // Joins the decimal numbers from 0 up until there are at least 5000 bytes. The numbers to
        // 999 give 2890 and 528 more of four digits give 5002, so the partial of 9000 bytes used
        // below is longer than the file.
        for (int i = 0; content.size() < 5000; ++i) content += std::to_string(i);
    }

    void Request(const std::string& name, DownLevel level = DownLevel::Middle, const std::string& query = "?v=1") {
        if (!Files::Exists(Path("server/" + name))) WriteFile("server/" + name, content);
        // The callback copies the name and the query, since it may run after Request has returned.
        downloader.CsRequest(services.web.Url("/" + name + query), Target(name), level,
                             [=, this] { arrived.push_back(name + query); });
    }

    std::string Target(const std::string& name) const { return Path("data/res/" + name); }
    bool AwaitArrivals(std::size_t count) {
        return StepUntil([=, this] { return arrived.size() >= count; }, 200);
    }

    /// The files whose transfers have begun, in order.
    std::vector<std::string> Begun() const {
        std::vector<std::string> names;
        // Keeps the two characters after the last slash, so an address ending in /m0?v=1 gives m0.
        // Tests that compare names must therefore use names of two characters.
        for (const std::string& line : Lines())
            if (line.starts_with("请求下载")) names.push_back(line.substr(line.rfind('/') + 1, 2));
        return names;
    }

    std::vector<std::string> Ranges(const std::string& name) const {
        std::vector<std::string> ranges;
        for (const auto& request : services.web.Requests(name)) ranges.push_back(request.headers.Get("range"));
        return ranges;
    }

    Support::LocalServices services{*this};
    MultiDownMgr& downloader = MultiDownMgr::Instance();
    std::string content;
    std::vector<std::string> arrived;
};

TEST_F(DownloaderTest, WhateverTheServerDoesTheFileIsTheServers) {
    const std::string portal = "<html>Sign in to the hotel network</html>";
    const struct {
        const char* name;
        // The bytes an earlier transfer left behind. In the stale case there are 17, so the first
        // request asks for bytes=17-; the joined file then fails its digest, and the second
        // request starts at 0.
        std::string partial;
        Fault fault;
        std::vector<std::string> ranges;
    } cases[] = {
        {"resumed", content.substr(0, 1000), {}, {"bytes=1000-"}},
        {"cut", "", {.kind = Fault::CutShort, .offset = 700}, {"bytes=0-", "bytes=700-"}},
        {"ignored", content.substr(0, 1000), {.kind = Fault::IgnoreRange}, {"bytes=1000-"}},
        {"busy", content.substr(0, 10), {.kind = Fault::Status, .status = 503}, {"bytes=10-", "bytes=10-"}},
        {"longer", std::string(9000, 'x'), {}, {"bytes=9000-", "bytes=0-"}},
        {"empty", "", {.kind = Fault::ReplaceBody}, {"bytes=0-", "bytes=0-"}},
        {"stale", "an older revision", {}, {"bytes=17-", "bytes=0-"}},
        {"portal", "", {.kind = Fault::ReplaceBody, .body = portal}, {"bytes=0-", "bytes=0-"}},
    };
    // A copy and not a reference, because the fault is completed here: it is tied to the case's
    // name and to the first request, so that a retry gets the real file.
    for (auto [name, partial, fault, ranges] : cases) {
        fault.path = name;
        fault.nth = 1;
        services.web.AddFault(fault);
        Files::Write(Target(name), "good until replaced");
        if (!partial.empty()) Files::Write(DataStore::PartialOf(Target(name)), partial);
        // The digest must be known before the transfer ends, because it is what exposes a stale
        // beginning or a foreign page that arrived in full.
        downloader.ExpectDigest(Target(name), {name, Md5::Hex(content)}, BodyKind::Unknown);
        Request(name, DownLevel::Low);
    }
    // The targets are read at every step, so a half-written file under the final name would be
    // caught even if the end result were right.
    ASSERT_TRUE(StepUntil([&] {
        for (const auto& each : cases)
            EXPECT_THAT(Files::Read(Target(each.name)), AnyOf("good until replaced", content));
        return arrived.size() == std::size(cases);
    }));
    for (const auto& each : cases) {
        EXPECT_EQ(Files::Read(Target(each.name)), content) << each.name;
        EXPECT_EQ(Ranges(each.name), each.ranges) << each.name;
        EXPECT_FALSE(Files::Exists(DataStore::PartialOf(Target(each.name))));
    }
    // Only the empty body is logged as an error; the other cases recover without one.
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("下载完成但是字节为0:")));
    EXPECT_THAT(Lines(LogKind::Warning),
                Contains(fmt::format("portal arrived with the digest {} instead of {}, and is not kept",
                                     Md5::Hex(portal), Md5::Hex(content))));
}

TEST_F(DownloaderTest, StalledTransferRestartsWhereItStopped) {
    services.web.AddFault({.kind = Fault::Stall, .nth = 1, .offset = 300});
    Request("a");
    // Waits until the 300 bytes are on disk, so the stall has begun before the time is counted.
    ASSERT_TRUE(StepUntil([&] { return Files::Read(DataStore::PartialOf(Target("a"))).size() == 300; }));
    IoInFlight::SetPatience(0);
    // After 15 seconds there must still be one start, and the second must follow within the limit
    // of 2 below, which brackets the stall limit from both sides.
    StepSeconds(15);
    EXPECT_EQ(Begun().size(), 1);
    ASSERT_TRUE(StepUntil([&] { return Begun().size() == 2; }, 2));
    IoInFlight::SetPatience(0.02);
    ASSERT_TRUE(AwaitArrivals(1));
    EXPECT_THAT(Ranges("a"), ElementsAre("bytes=0-", "bytes=300-"));
    EXPECT_EQ(Files::Read(Target("a")), content);
}

TEST_F(DownloaderTest, HighEvictsTheOldestLowThenMiddleAndTheEvictedResumes) {
    services.web.AddFault({.kind = Fault::Stall, .offset = 300});
    // Ten transfers fit at once. Only three of the four middle requests start, and seven low ones
    // fill the rest, which leaves m3 and l7 waiting.
    for (int i = 0; i < 4; ++i) Request(fmt::format("m{}", i));
    for (int i = 0; i < 8; ++i) Request(fmt::format("l{}", i), DownLevel::Low);
    EXPECT_THAT(Begun(), ElementsAre("m0", "m1", "m2", "l0", "l1", "l2", "l3", "l4", "l5", "l6"));
    ASSERT_TRUE(StepUntil([&] { return Files::Read(DataStore::PartialOf(Target("l0"))).size() == 300; }));

    // Ten of the eleven high requests push out the ten running transfers, which makes 20 starts,
    // and ha has to wait. Hexadecimal keeps the names to two characters for Begun.
    for (int i = 0; i < 11; ++i) Request(fmt::format("h{:x}", i), DownLevel::High);
    EXPECT_EQ(Begun().size(), 20);
    services.web.ClearFaults();
    ASSERT_TRUE(StepUntil([&] {
        EXPECT_LE(downloader.downListCount(), 10);
        return arrived.size() == 23;
    }));

    // Those that were evicted come after those that waited.
    const std::vector<std::string> begun = Begun();
    EXPECT_THAT(std::vector(begun.begin() + 20, begun.begin() + 26), ElementsAre("ha", "m3", "m0", "m1", _, _));
    // The name l0 also stands among the first ten starts, so its second start is searched for from
    // the 21st on.
    EXPECT_LT(std::ranges::find(begun, "l7"), std::find(begun.begin() + 20, begun.end(), "l0"));
    EXPECT_THAT(Ranges("l0"), SizeIs(2));  // It gave way instead.
    EXPECT_EQ(Files::Read(Target("l0")), content);
}

TEST_F(DownloaderTest, HighDoesNotEvictAFileThatHasArrivedButIsNotYetStored) {
    // Only the l files stall, so c arrives whole. It is the oldest low transfer and would be the
    // first to give way if its state did not protect it.
    services.web.AddFault({.kind = Fault::Stall, .path = "/l", .offset = 300});
    downloader.ExpectDigest(Target("c"), {"c", Md5::Hex(content)}, BodyKind::Unknown);
    Request("c", DownLevel::Low);
    for (int i = 0; i < 9; ++i) Request(fmt::format("l{}", i), DownLevel::Low);
    // The server has the first of the others' request too, which is the one that gives way.
    const std::string partial = DataStore::PartialOf(Target("c"));
    ASSERT_TRUE(StepUntil([&] {
        return Files::Exists(partial) && Files::Read(partial) == content && !services.web.Requests("l0").empty();
    }));
    // Makes sure that the high request comes in the gap between the last byte and the storing;
    // otherwise the test would prove nothing.
    ASSERT_FALSE(Files::Exists(Target("c")));

    Request("h", DownLevel::High);
    services.web.ClearFaults();
    ASSERT_TRUE(AwaitArrivals(11));
    EXPECT_EQ(Files::Read(Target("c")), content);
    EXPECT_THAT(Ranges("c"), ElementsAre("bytes=0-"));
    EXPECT_THAT(Ranges("l0"), SizeIs(2));  // It gave way instead.
}

TEST_F(DownloaderTest, OneTransferServesAllWhoAskThoughACompletionRaises) {
    Request("a");
    // Asks for the same target between the two others and raises, which must keep neither of them
    // from being answered.
    downloader.CsRequest(services.web.Url("/a"), Target("a"), DownLevel::Low, [] { throw Error("mine"); });
    Request("a", DownLevel::High, "?v=2");
    ASSERT_TRUE(AwaitArrivals(2));
    // The file is there by now, so this request is answered before it returns, without a step or a
    // second transfer.
    Request("a", DownLevel::Low, "?v=3");
    EXPECT_THAT(arrived, ElementsAre("a?v=1", "a?v=2", "a?v=3"));
    EXPECT_EQ(services.web.Requests().size(), 1);

    int calls = 0;
    downloader.CsSomeRequest({}, {}, DownLevel::Low, [&] { ++calls; });
    // Two addresses for one target cannot be paired. The mistake is logged, yet the completion is
    // called at once, as it is for the empty lists above, so the caller is not left waiting.
    downloader.CsSomeRequest({"x", "y"}, {"x"}, DownLevel::Low, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(TakeErrors(), ElementsAre("mine", StartsWith("CsSomeRequest")));
}

}  // namespace
