/*
 * Drives the network manager from Lua against a real server on the local machine. The socket
 * reports on a network thread, while the manager's ticks pass frames and link changes to the
 * scripts, which note them in `heard`. Tests either step the loop until enough has been heard, or
 * switch the automatic ticks off and call `Tick` with chosen seconds to control retries. Since
 * `Heard` empties the list, each check sees just what came after the one before.
 */
#include <barrier>

#include <google/protobuf/wrappers.pb.h>

#include "engine/base/Gzip.h"
#include "engine/base/Loop.h"
#include "engine/base/Text.h"
#include "engine/net/TcpSocket.h"
#include "platform/network/NetworkManager.h"
#include "platform/network/UDSocket.h"
#include "services/GameServer.h"
#include "support/game/GameTest.h"

namespace {

using namespace Engine;
using Services::Frame;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

/// Scripts that note all they hear: "up" and "down", "cb(...)" for the connect callback, and "COMMAND:BODY".
class LinkTest : public Support::GameTest {
public:
    // `after` maps a noted text to a function that runs right after the note, so a test can act in
    // the middle of a delivery. Bodies over 100 bytes are noted by their length, such as
    // "4:#50000".
    LinkTest() {
        SetGlobal("port", server.Port());
        Lua(R"lua(
            net = ManagementCenter.GetManager("NetworkManager")
            net:SetAddrAndPort("127.0.0.1", port)
            heard, after = {}, {}
            local function note(text)
                heard[#heard + 1] = text
                if after[text] then after[text]() end
            end
            function Main.OnConnectStateChanged(up) note(up and "up" or "down") end
            function Main.OnReceived(head, body)
                lastHead = head
                note(head:match("-?%d+") .. ":" .. (#body > 100 and "#" .. #body or body))
            end
            function callback(up, count) note(up and "cb(true)" or "cb(false," .. count .. ")") end
        )lua");
    }

    /// Steps until the scripts have heard at least `count` things, and takes them all.
    std::vector<std::string> Hear(int count, double seconds = 20) {
        const IoInFlight serverSpeaking;
        EXPECT_TRUE(StepUntil([&] { return Eval<int>("#heard") >= count; }, seconds));
        return Heard();
    }

    // The new table replaces the global `heard`, which the scripts look up at each note, so later
    // notes go into it.
    std::vector<std::string> Heard() {
        const auto heard = Eval<std::vector<std::string>>("heard");
        Lua("heard = {}");
        return heard;
    }

    void Await(const std::function<bool()>& condition) {
        const IoInFlight serverWorking;
        ASSERT_TRUE(StepUntil(condition, 20));
    }

    void Connect() {
        const int before = server.AcceptedLinks();
        Lua("net:Connect(callback)");
        EXPECT_THAT(Hear(2), ElementsAre("cb(true)", "up"));
        // A client can count as connected before the server's side has accepted it, so tests that
        // count links must wait for both.
        Await([&] { return server.AcceptedLinks() == before + 1; });
    }

    /// One tick of the manager, without waiting for the network.
    void Tick(float seconds) { BaseBehaviour::networkMgr()->OnUpdate(seconds); }

    /// Lets an attempt's outcome arrive, without ticking the manager.
    void Settle() {
        // The flag stops the loop's own ticks but not a direct `Tick`. It stays off until a test
        // sets it again.
        BaseBehaviour::networkMgr()->isOnUpdate = false;
        IoInFlight::SetPatience(20);
        Step(3);
    }

    /// The texts of the link's analytics events so far.
    std::vector<std::string> Events() const {
        std::vector<std::string> texts;
        for (const std::string& line : host->Actions(70))
            if (Text::Contains(line, "|30001|")) texts.push_back(Text::Split(line, '|').back());
        return texts;
    }

    Services::GameServer server;
};

TEST_F(LinkTest, ARequestGoesOutFramedAndItsReplyReachesLua) {
    // A request made before any connect is dropped and creates no client.
    Lua("net:SendData(1, 'before any connect') equal(net.mClient, nil)");
    Connect();
    // A nil body sends nothing, while an empty string sends a frame without a body, so four calls
    // make three requests. The last one has a zero byte in its body, which must not cut it short.
    Lua(R"(assert(net:GetCurNetState() and net.mClient)
           net:SendData(2, nil) net:SendData(3, "") net:SendData(4, ("x"):rep(50000)) net:SendData(1001, "a\0c"))");

    EXPECT_THAT(Hear(3), ElementsAre("3:", "4:#50000", std::string("1001:a\0c", 8)));
    EXPECT_EQ(Eval<std::string>("lastHead"), R"({"mCmd":1001,"mType":2})");
    ASSERT_EQ(server.Requests().size(), 3u);
    EXPECT_EQ(Text::ToHex(server.Requests()[2].Encode()), "0000001301020000000003e900893200610063");
}

TEST_F(LinkTest, AProtocolBufferMessageGoesOutOnlyWhileTheLinkIsUp) {
    using google::protobuf::StringValue;
    using Velmor::Manager::NetworkManager;
    NetworkManager& net = *BaseBehaviour::networkMgr();
    StringValue message;
    message.set_value("soup");

    Connect();
    // Message 1 must be dropped rather than kept for later, so the server sees a single request
    // after the link is up again.
    net.OnDisConnected();  // The socket stays open, so bytes would get through.
    net.SendData(1, message);
    net.OnConnected(true);
    net.SendData(2, message);

    // The body is the StringValue encoding: a tag byte, the length 4 and the text. `Contains`
    // leaves room for the link notices among the things heard.
    EXPECT_THAT(Hear(2), Contains("2:\n\4soup"));
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(NetworkManager::DeSerialize<StringValue>(server.Requests()[0].body).value(), "soup");
    EXPECT_RAISES(NetworkManager::DeSerialize<StringValue>("\n\4so"), "StringValue");
}

TEST_F(LinkTest, AManagerThatAScriptLetsGoHearsNoLaterLink) {
    Lua("Velmor.Manager.NetworkManager.New():Connect()");
    // Lua may need a second collection to free an object whose finalizer ran in the first. A
    // subscription left in these static events would call a manager that no longer exists.
    Lua("collectgarbage() collectgarbage()");
    Step(1);
    using SDK::Scripts::Network::TCPClict;
    EXPECT_EQ(TCPClict::NetConnEvent.Count() + TCPClict::NetDisEvent.Count(), 0u);
}

TEST_F(LinkTest, FramesSplitAtEveryByteArriveWhole) {
    Connect();
    // Atomic because the listener may count on another thread than the one that waits here.
    std::atomic<int> received = 0;
    using SDK::Scripts::Network::UDSocket;
    const decltype(UDSocket::NetDataRecv)::Listener count = [&](auto&, auto bytes) { received += bytes.size(); };
    UDSocket::NetDataRecv.Subscribe(count);

    int sent = 0;
    for (const char byte : Frame{1, "one"}.Encode() + Frame{-2, ""}.Encode()) {
        // Looks before the next byte is sent. The first frame has 16 + 3 = 19 bytes, so nothing
        // may be heard before the 19th has arrived.
        EXPECT_EQ(Eval<int>("#heard"), sent < 19 ? 0 : 1);
        server.Push({byte});
        ++sent;
        // Waiting for the byte before sending the next keeps the two from being merged into one
        // read.
        Await([&] { return received == sent; });
        Tick(0);
    }
    // The listener refers to local variables, so it has to leave the static event before they go.
    UDSocket::NetDataRecv.Unsubscribe(count);
    EXPECT_THAT(Heard(), ElementsAre("1:one", "-2:"));
}

TEST_F(LinkTest, FramesThatOutrunTheGameAreHeldBackNotLost) {
    Connect();
    std::string flood;
    std::vector<std::string> expected;
    for (int i = 0; i < 300; ++i) {
        // At 50, 150 and 250 the body is 16 bytes short of 1 MiB, so with its head the frame is
        // exactly 1048576 bytes long. The others are just over 9 KB and leave frames split across
        // reads.
        const std::size_t size = i % 100 == 50 ? (1 << 20) - 16 : 9001 + i;  // Some fill the buffer exactly.
        flood += Frame{i, std::string(size, 'x')}.Encode();
        expected.push_back(fmt::format("{}:#{}", i, size));
    }
    server.Push(flood);
    EXPECT_EQ(Hear(300), expected);
}

TEST_F(LinkTest, ABodyThatDoesNotInflateIsStillDelivered) {
    Connect();
    const auto zipped = [](int command, std::string body) {
        return Frame{.command = command, .body = std::move(body), .option = 6}.Encode();
    };
    // The first body cannot be unpacked and arrives empty. The second is one byte over 64 MiB when
    // unpacked and is cut to 67108864 bytes. Both log an error, and the third shows that the link
    // goes on.
    server.Push(zipped(1, "not gzip") + zipped(2, Gzip::Deflate(std::string((64 << 20) + 1, 'x'))) +
                zipped(3, Gzip::Deflate("fine")));
    EXPECT_THAT(Hear(3), ElementsAre("1:", "2:#67108864", "3:fine"));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("unzip error : "), StartsWith("unzip error : ")));
}

TEST_F(LinkTest, ABadHeadDropsTheLinkAfterTheFramesBeforeIt) {
    Connect();
    Lua("after['1:good'] = function() error('a failing handler stops nothing') end");
    // Sixteen bytes of 0x7F give a length far above the 1 MiB limit. With no way to find the next
    // frame, the link is dropped, and frame 3 is not heard although it is valid.
    server.Push(Frame{1, "good"}.Encode() + Frame{2, "good"}.Encode() + std::string(16, '\x7F') + Frame{3}.Encode());
    EXPECT_THAT(Hear(3), ElementsAre("1:good", "2:good", "down"));
    EXPECT_THAT(Lines(), Contains("测试断网位置2"));
    Await([&] { return server.OpenLinks() == 0; });
}

TEST_F(LinkTest, ADroppedLinkIsReopenedAfterMoreThanFiveSeconds) {
    Connect();
    server.Push(Frame{1, "last words"}.Encode());
    server.DropLinks();
    // With the loop's ticks off, the loss is noticed but not yet told, so the ticks below decide
    // exactly how much time passes.
    BaseBehaviour::networkMgr()->isOnUpdate = false;
    Await([&] { return !Eval<bool>("net:GetCurNetState()"); });

    // Five seconds are not enough, as the wait must be exceeded. The same tick still delivers what
    // arrived before the drop, and then "down".
    Tick(5);
    EXPECT_THAT(Heard(), ElementsAre("1:last words", "down"));
    Tick(0.01f);
    Lua("net.isOnUpdate = true");
    // The retry says "down" once more before the new link comes up.
    EXPECT_THAT(Hear(2), ElementsAre("down", "up"));
    EXPECT_THAT(Events(), ElementsAre("连接游戏服", "重连第1次"));
    Lua("net:SendData(2, 'again')");
    EXPECT_THAT(Hear(1), ElementsAre("2:again"));
}

// A refusal is an outcome, so the count of tries starts again: the callback keeps getting 0, and
// the events keep naming the first retry. That is why refusals do not use up the retries.
TEST_F(LinkTest, ARefusingServerIsRetriedForEver) {
    server.SetListening(false);
    Lua("net:Connect(callback)");
    for (int attempt = 0; attempt < 6; ++attempt) {
        Settle();
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("connect call back is error : ")));
        // The server listens again before the tick that starts the next attempt, so the sixth
        // failure is still reported and the attempt after it succeeds.
        if (attempt == 5) server.SetListening(true);
        Tick(6);
        EXPECT_THAT(Heard(), ElementsAre("down", "cb(false,0)"));
    }
    EXPECT_THAT(Events(), Contains("重连第1次").Times(6));
    EXPECT_THAT(Events(), Contains(StartsWith("connect call back is error : ")).Times(6));
    Settle();
    Tick(0);
    EXPECT_THAT(Heard(), ElementsAre("cb(true)", "up"));
}

TEST_F(LinkTest, ABadAddressRaisesAndFourSilentAttemptsEndTheRetries) {
    // An address that `Connect` rejects must not start the retry timer, so the tick after it does
    // nothing.
    Lua(R"(net:SetAddrAndPort("example.org", 1) raises("IPv4", net.Connect, net))");
    Tick(6);
    EXPECT_THAT(Heard(), ElementsAre());

    Lua(R"(net:SetAddrAndPort("", 1) net:Connect(callback) net:SetAddrAndPort("127.0.0.1", 65536))");
    EXPECT_THAT(Lines(LogKind::Warning), Contains("Server DisConnected!!").Times(1));
    // 65536 is one above the highest port, so each retry raises before an outcome could reset the
    // count. It runs from 0 to 3, and the fifth tick then stays silent.
    for (int attempt = 0; attempt < 4; ++attempt) {
        EXPECT_RAISES(Tick(6), "port");
        EXPECT_THAT(Heard(), ElementsAre("down", fmt::format("cb(false,{})", attempt)));
    }
    Tick(6);
    EXPECT_THAT(Heard(), ElementsAre());
}

TEST_F(LinkTest, WhileAConnectIsPendingRequestsWaitAndClosingIsSilent) {
    TcpSocket other;
    // Shared with the callback by value, so the barrier lives as long as either side uses it. The
    // first meeting tells that the network thread is inside the callback, and the second lets it
    // go.
    const auto gate = std::make_shared<std::barrier<>>(2);
    other.Connect(server.address, server.Port(),
                  [=](auto&, auto) { gate->arrive_and_wait(), gate->arrive_and_wait(); });
    gate->arrive_and_wait();  // The network thread is held until the second meeting.

    // The second `Connect` replaces the pending client, and command 9 is lost with it. Command 1
    // belongs to the new client.
    Lua("net:Connect() net:SendData(9, 'abandoned') net:Connect(callback) net:SendData(1, 'early')");
    gate->arrive_and_wait();
    EXPECT_THAT(Hear(2), ElementsAre("cb(true)", "up"));
    Step(3);
    // A request stored while connecting does not leave by itself when the link comes up. The next
    // `SendData` takes it along, with the older one first.
    EXPECT_TRUE(server.Requests().empty());

    Lua("net:SendData(2, 'late')");
    EXPECT_THAT(Hear(2), ElementsAre("1:early", "2:late"));
    EXPECT_THAT(Lines(), Contains(fmt::format("conn server 127.0.0.1:{} False", server.Port())));
    EXPECT_THAT(Lines(LogKind::Warning), testing::Not(Contains("Server DisConnected!!")));
}

TEST_F(LinkTest, ClosingFlushesWhatFittedTheSendBufferAndTellsLuaNothing) {
    // Without a reply to command 1, the server does not send almost 1 MiB back.
    server.Handle(1, [](auto&) { return std::nullopt; });
    Lua("net:SetAddrAndPort('', 0) net:Connect() net:SendData(9, 'lost with its client')");
    Lua("net:SetAddrAndPort('127.0.0.1', port)");
    Connect();
    const auto client = BaseBehaviour::networkMgr()->GetClient();
    // The frame takes 1048560 of the buffer's 1048576 bytes and leaves 16. The next one needs 17
    // and is refused whole with -1, while an empty frame of 16 still fits exactly.
    EXPECT_EQ(client->CacheSendBuffer(Frame{1, std::string((1 << 20) - 32, 'x')}.Encode()), (1 << 20) - 16);
    EXPECT_EQ(client->CacheSendBuffer(Frame{9, "x"}.Encode()), -1);
    EXPECT_EQ(client->CacheSendBuffer(Frame{2, ""}.Encode()), 16);

    Lua("net:Close() assert(not net:GetCurNetState())");
    Await([&] { return server.OpenLinks() == 0; });
    EXPECT_THAT(server.Requests(), ElementsAre(testing::Field(&Frame::command, 1), testing::Field(&Frame::command, 2)));
    // More than five seconds pass without a notice, so closing on purpose starts no retry.
    Tick(6);
    EXPECT_THAT(Heard(), ElementsAre());
}

TEST_F(LinkTest, AHandlerMayCloseOrReconnectInTheMiddleOfABurst) {
    Lua(R"(after["1:reconnect"] = function() net:Connect(callback) end
           after["1:close"] = function() net:Close() end)");
    Connect();
    for (int round = 2; round < 12; ++round) {
        // Both frames are pushed together, so the second may already be buffered when the handler
        // for the first replaces the client. It belongs to the old link and must not be delivered.
        server.Push(Frame{1, "reconnect"}.Encode() + Frame{2, "stale"}.Encode());
        auto heard = Hear(3);
        // The three things heard may include a "down", in which case the "up" is still to come.
        if (heard.back() != "up") std::ranges::copy(Hear(1), std::back_inserter(heard));
        std::erase(heard, "down");  // Told only if a tick comes before the new link.
        EXPECT_THAT(heard, ElementsAre("1:reconnect", "cb(true)", "up"));
        // The fixture's first connect was link 1, so round 2 brings the second. One open link
        // shows that the old one was closed.
        Await([&] { return server.AcceptedLinks() == round && server.OpenLinks() == 1; });
    }
    server.Push(Frame{1, "close"}.Encode() + Frame{2, "stale"}.Encode());
    EXPECT_THAT(Hear(1), ElementsAre("1:close"));
    Tick(6);
    EXPECT_THAT(Heard(), ElementsAre());
}

TEST_F(LinkTest, NoAttemptFollowsACloseFromTheRetryNotices) {
    for (const char* notice : {"down", "cb(false,0)"}) {
        Lua(fmt::format("after = {{ ['{}'] = function() net:Close() end }}", notice));
        // The first attempt fails at once, and the valid address set afterwards means that a retry
        // would create a client. So a nil `mClient` proves that `Close` inside the notice stopped
        // it.
        Lua("net:SetAddrAndPort('', 0) net:Connect(callback) net:SetAddrAndPort('127.0.0.1', port)");
        Tick(6);
        EXPECT_THAT(Heard(), Contains(notice));
        Lua("equal(net.mClient, nil)");
    }
}

TEST_F(LinkTest, ACallbackThatRaisesOrReconnectsIsCalledOnce) {
    // The outer callback is replaced while it runs, and the inner one raises after its note. "up"
    // must still follow, and the extra steps would show a second call of either.
    Lua("net:Connect(function() net:Connect(function() callback(true) error('broken') end) end)");
    EXPECT_THAT(Hear(3), ElementsAre("down", "cb(true)", "up"));
    Step(5);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("broken")));

    Lua("net:SetAddrAndPort('', 0) net:Connect(function() error('broken') end)");
    // On the failure path the error reaches the caller of the tick. The next tick would raise
    // again if the callback had been kept.
    EXPECT_RAISES(Tick(6), "broken");
    EXPECT_NO_THROW(Tick(1));
}

}  // namespace
