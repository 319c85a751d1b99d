/*
 * Sends requests through WebRequest to local servers and checks status, body, errors and timing as
 * the loop is stepped. Complete sends a request and steps until it is done, Fetch does so for a
 * plain GET, and Stream attaches a Collector that receives the reply piece by piece. Faults and
 * routes are set on the server beforehand, and its log of requests shows what really went over the
 * wire. Most bodies are the ten digits written by the fixture, so a cut or shifted reply can be
 * read off directly.
 */
#include "engine/base/Clock.h"
#include "engine/base/Loop.h"
#include "engine/base/Text.h"
#include "engine/net/WebRequest.h"
#include "support/LocalServices.h"

namespace {

using namespace Engine;
using Services::Fault;
using Services::Reply;
using testing::HasSubstr;

struct Collector : WebReceiver {
    bool OnHead(const ReplyHead& arrived) override {
        head = arrived;
        // Returning false turns the reply down, so the body of an error page never reaches bytes.
        return head.status < 400;
    }

    bool OnData(std::string_view piece) override {
        // A status of 0 would mean that data came before the head.
        EXPECT_NE(head.status, 0);
        largestPiece = std::max(largestPiece, piece.size());
        bytes += piece;
        return true;
    }

    void OnComplete() override { complete = true; }

    ReplyHead head;
    std::string bytes;
    std::size_t largestPiece = 0;
    bool complete = false;
};

class WebRequestTest : public Support::EngineTest {
public:
    // The members are initialised before this body runs, so the server already exists when its
    // file is written.
    WebRequestTest() { WriteFile("server/digits", "0123456789"); }

    std::shared_ptr<WebRequest> Complete(std::shared_ptr<WebRequest> request) {
        // Send hands back the request itself, which cannot be done before a frame has run.
        EXPECT_FALSE(request->Send()->IsDone());
        EXPECT_TRUE(StepUntil([&] { return request->IsDone(); }));
        return request;
    }

    std::shared_ptr<WebRequest> Fetch(std::string url) { return Complete(WebRequest::Get(std::move(url))); }

    std::shared_ptr<Collector> Stream(std::string_view path, std::string_view range) {
        const auto request = WebRequest::Get(web.Url(path));
        const auto collector = std::make_shared<Collector>();
        request->SetHeader("Range", range);
        request->SetReceiver(collector);
        // The request must fail in exactly those cases in which OnComplete was not called.
        EXPECT_EQ(Complete(request)->Failed(), !collector->complete);
        return collector;
    }

    void Redirect(const std::string& path, const std::string& to) {
        Reply reply{302, "moved"};
        reply.headers["Location"] = to;
        // The reply is captured by value because the route outlives this call.
        web.Route(path, [reply](auto&) { return reply; });
    }

    // Must stay above web, which refers to a part of it.
    Support::LocalServices services{*this};
    Services::WebServer& web = services.web;
};

TEST_F(WebRequestTest, SendsTheAddressVerbatimToAnyNameBelowLocalhost) {
    // Echoes the decoded value behind a UTF-8 byte order mark, which GetText has to drop.
    web.Route("/a/../b", [](auto& request) { return Reply::Json("\xEF\xBB\xBF" + request.query.Get("v")); });
    // An upper-case scheme, a name below the server's domain, dots in the path, an empty
    // parameter, and characters that would break the request line.
    const auto request =
        Fetch("HTTPS://api." + web.Domain() + "/a/../b?&p=1%26q|r&v=" + Text::PercentEncode("é&#+") + "&m=a b\r\nX:");

    EXPECT_EQ(request->GetError(), "");
    EXPECT_EQ(request->GetText(), "é&#+");
    EXPECT_EQ(request->GetHead().reason, "OK");
    EXPECT_EQ(request->GetProgress(), 1);
    // The dots, "%26" and "|" go out untouched. The space and the line break are escaped, since
    // they would otherwise end the target or start a header of their own.
    EXPECT_EQ(web.Requests().at(0).target, "/a/../b?&p=1%26q|r&v=%C3%A9%26%23%2B&m=a%20b%0D%0AX:");
}

TEST_F(WebRequestTest, PostsRawBytesAndForms) {
    const std::string bytes("a\0b", 3);
    const auto raw = WebRequest::Post("http://" + web.PlainDomain() + "/raw", bytes);
    raw->SetHeader("Content-Type", "application/json");
    // The refused header leaves the request usable, and it is sent right after.
    EXPECT_RAISES(raw->SetHeader("X", "1\r\nY: 2"), "line break");
    Complete(raw);
    EXPECT_RAISES(raw->Send(), "already been sent");
    Complete(WebRequest::PostForm(web.Url("/form"), {{"id", "7"}, {"file", bytes, "log.txt"}}));

    const auto seen = web.Requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].body, bytes);
    // Header names are found whatever their case.
    EXPECT_EQ(seen[0].headers.Get("content-type"), "application/json");
    EXPECT_EQ(seen[1].form.Get("id"), "7");
    EXPECT_EQ(seen[1].form.Get("file"), bytes);
}

TEST_F(WebRequestTest, TellsNetworkErrorsFromHttpErrorsAndKeepsWhatArrived) {
    // A reply cut short keeps its status and the five bytes that came, yet counts as a network
    // error. The flipped byte is "9", 0x39, with all its bits inverted to 0xC6; HTTP itself cannot
    // notice that. The last two faults do not strike in the loop: one is for another path, the
    // other for a third request when each case sends two.
    const struct {
        Fault fault;
        bool networkError, httpError;
        int status;
        std::string body;
    } cases[] = {
        {{Fault::Refuse}, true, false, 0, ""},
        {{.kind = Fault::Status, .status = 503}, false, true, 503, Reply::Page(503).body},
        {{Fault::CutShort}, true, false, 200, "01234"},
        {{.kind = Fault::FlipByte, .offset = 9}, false, false, 200, "012345678\xC6"},
        {{.kind = Fault::ReplaceBody, .body = ""}, false, false, 200, ""},
        {{.kind = Fault::Refuse, .path = "other"}, false, false, 200, "0123456789"},
        {{.kind = Fault::Refuse, .nth = 3}, false, false, 200, "0123456789"},
    };
    for (const auto& expected : cases) {
        // Without this the faults of earlier cases would pile up.
        web.ClearFaults();
        web.AddFault(expected.fault);
        // Once over HTTPS and once over plain HTTP, with the same results expected.
        for (const std::string& url : {web.Url("/digits"), "http://" + web.PlainDomain() + "/digits"}) {
            const auto request = Fetch(url);
            SCOPED_TRACE(fmt::format("{} with fault {}: {}", url, +expected.fault.kind, request->GetError()));
            EXPECT_EQ(request->IsNetworkError(), expected.networkError);
            EXPECT_EQ(request->IsHttpError(), expected.httpError);
            EXPECT_EQ(request->GetStatus(), expected.status);
            EXPECT_EQ(request->GetBody(), expected.body);
        }
    }
    // The third request since the last fault was added, so this is the one refused.
    EXPECT_TRUE(Fetch(web.Url("/digits"))->IsNetworkError());
    // The path leads out of the served folder and is answered like a missing file.
    EXPECT_EQ(Fetch(web.Url("/../deployment.json"))->GetError(), "HTTP/1.1 404 Not Found");
}

TEST_F(WebRequestTest, FailsWhenTheCertificateIsUntrustedOrForAnotherName) {
    // Keeps the colon, so it can be appended to an address as it is.
    const std::string port = web.Domain().substr(web.Domain().find(':'));
    // The server is the right one, but its certificate is not made out to this address.
    EXPECT_THAT(Fetch("https://127.0.0.1" + port + "/digits")->GetError(), HasSubstr("SSL"));

    // A second server with a certificate of its own, which the client has no reason to accept.
    const Services::WebServer stranger(Path("server"));
    EXPECT_THAT(Fetch(stranger.Url("/digits"))->GetError(), HasSubstr("SSL"));
    // The handshake fails before a request is sent, so neither server may have logged one.
    EXPECT_TRUE(web.Requests().empty() && stranger.Requests().empty());
}

TEST_F(WebRequestTest, FollowsRedirectsButNeverOutOfHttps) {
    const std::string plain = "http://" + web.PlainDomain();
    Redirect("/same", "/digits");
    Redirect("/down", plain + "/digits");
    // Starts on plain HTTP, climbs to HTTPS and is then sent down again, so the rule has to hold
    // at each hop and not just for the first address.
    Redirect("/up-then-down", web.Url("/down"));
    Redirect("/file", "file://" + Path("server/digits"));

    for (const std::string& url : {web.Url("/down"), plain + "/up-then-down", plain + "/file"})
        EXPECT_TRUE(Fetch(url)->IsNetworkError()) << url;
    // A redirect that was followed and then reported as an error would have left a request here.
    EXPECT_TRUE(web.Requests("/digits").empty());
    for (const std::string& url : {web.Url("/same"), plain + "/same"}) {
        const auto request = Fetch(url);
        EXPECT_EQ(request->GetBody(), "0123456789");
        EXPECT_EQ(request->GetStatus(), 200);
    }
}

TEST_F(WebRequestTest, ReadsLocalFilesOnlyWhenAllowedAndOnlyItsOwn) {
    const std::string packaged = WriteFile("package/StreamingAssets/version.txt", "1.01.001");
    const auto read = [&](const std::string& path) {
        const auto request = WebRequest::Get(path);
        // Permission is given to one request at a time; the plain Fetch calls below go without it.
        request->AllowLocalFiles();
        return Complete(request);
    };
    EXPECT_EQ(read(packaged)->GetBody(), "1.01.001");
    // A missing file in an allowed folder is reported like a missing page, not as a network error.
    EXPECT_EQ(read(Path("data/missing"))->GetStatus(), 404);

    // One path lies outside, one climbs out by "..", and "data2" merely begins with the name of an
    // allowed folder, so comparing prefixes without the separator would let it through.
    for (const std::string& path : {Path("server/digits"), Path("package/../server/digits"), WriteFile("data2/a", "a")})
        EXPECT_TRUE(read(path)->IsNetworkError()) << path;
    // The first two name a file that exists and was readable above. The others have no address or
    // no host.
    for (const std::string& url : {packaged, "file://" + packaged, std::string(), std::string("https://")})
        EXPECT_TRUE(Fetch(url)->IsNetworkError()) << url;
}

TEST_F(WebRequestTest, TimesOutByTheEnginesClock) {
    web.AddFault({Fault::Stall});
    const auto request = WebRequest::Get(web.Url("/digits"));
    request->SetTimeout(100);
    request->Send();
    // The server stalls after 5 of the 10 bytes, hence the progress of one half.
    ASSERT_TRUE(StepUntil([&] { return request->GetDownloadedBytes() == 5; }));
    EXPECT_EQ(request->GetProgress(), 0.5f);

    // The stalled transfer would otherwise be waited for in each frame, and about 100 s of engine
    // time have to pass here.
    IoInFlight::SetPatience(0);
    ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }, 200));
    EXPECT_NEAR(Clock::RealTime(), 100, 2 * frameTime);
    EXPECT_TRUE(request->IsTimedOut() && request->IsNetworkError());
    // What came before the timeout is kept.
    EXPECT_EQ(request->GetBody(), "01234");
}

TEST_F(WebRequestTest, AnAbortFreesTheHostsLinkForTheNextRequest) {
    WebRequest::SetLinksPerHost(1);
    // Holds back the answer to the first request, which then occupies the one link allowed.
    web.AddFault({.kind = Fault::Hold, .nth = 1});
    const auto held = WebRequest::Get(web.Url("/digits"))->Send();
    const auto next = WebRequest::Get(web.Url("/digits"))->Send();
    ASSERT_TRUE(StepUntil([&] { return !web.Requests().empty(); }));
    // Gives the second request time to reach the server if the limit did not hold it back.
    Step(5);
    EXPECT_EQ(web.Requests().size(), 1u);

    held->Abort();
    // An abort takes effect at once, without a frame, and can be told from a timeout.
    EXPECT_TRUE(held->IsDone() && held->IsNetworkError() && !held->IsTimedOut());
    ASSERT_TRUE(StepUntil([&] { return next->IsDone(); }));
    EXPECT_EQ(next->GetBody(), "0123456789");
}

TEST_F(WebRequestTest, AReceiverSeesStatusAndRangeFirstAndCompletesOnlyWholeReplies) {
    const auto part = Stream("/digits", "bytes=4-");
    EXPECT_EQ(part->head.status, 206);
    EXPECT_EQ(part->head.rangeStart, 4);
    // The length of the part, 10 - 4, not of the whole file.
    EXPECT_EQ(part->head.contentLength, 6);
    EXPECT_EQ(part->bytes, "456789");

    // The last digit is at offset 9, so a range from 10 has nothing to offer.
    const auto beyond = Stream("/digits", "bytes=10-");
    EXPECT_EQ(beyond->head.status, 416);
    EXPECT_EQ(beyond->bytes, "");

    // Both faults count requests from here: the first Stream below has its range ignored, the
    // second is cut.
    web.AddFault({.kind = Fault::IgnoreRange, .nth = 1});
    web.AddFault({.kind = Fault::CutShort, .nth = 2});
    const auto whole = Stream("/digits", "bytes=4-");
    EXPECT_EQ(whole->head.status, 200);
    // Without a range start the receiver knows that the bytes begin at 0, though it asked for 4.
    EXPECT_EQ(whole->head.rangeStart, std::nullopt);
    const auto cut = Stream("/digits", "bytes=4-");
    // Half of the six bytes asked for.
    EXPECT_EQ(cut->bytes, "456");
    EXPECT_FALSE(cut->complete);
}

TEST_F(WebRequestTest, AStreamedReplyIsNeverHeldWhole) {
    std::string large;
    // The running numbers make each stretch different, so a lost, doubled or swapped piece changes
    // the text.
    for (int i = 0; large.size() < 12'000'000; ++i) large += std::to_string(i) + std::string(1000, '.');
    WriteFile("server/large", large);
    IoInFlight::SetPatience(10);  // The transfer gets as far ahead of the frames as it can.

    const auto collector = Stream("/large", "bytes=0-");
    EXPECT_TRUE(collector->complete && collector->bytes == large);
    // At most 2,097,152 bytes at a time out of more than 12,000,000, although the receiver gets
    // them all.
    EXPECT_LE(collector->largestPiece, 2u << 20);
}

}  // namespace
