/*
 * Exercises TcpSocket and Ping against real sockets on the loopback address. Callbacks report
 * through shared atomics, and the tests step the loop until the expected state is reached. The
 * cases cover closing with data still queued, writing to a link that was reset, pinging with and
 * without the needed rights, and shutting down in the middle of a ping.
 */
#include <atomic>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Loop.h"
#include "engine/net/Ping.h"
#include "engine/net/TcpSocket.h"
#include "services/GameServer.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using SocketTest = Support::EngineTest;

TEST_F(SocketTest, WhatWasSentBeforeClosingArrivesWholeThoughRepliesGoUnread) {
    constexpr int count = 12;  // More than the system buffers.
    const std::string body(1'000'000, 'x');
    Services::GameServer server;
    {
        TcpSocket socket;
        // Shared and atomic, so that the callback can set it from another thread and does not
        // depend on this scope still being there.
        const auto connected = std::make_shared<std::atomic<bool>>();
        socket.Connect(server.address, server.Port(), [=](auto& error, auto) { *connected = error.empty(); });
        ASSERT_TRUE(StepUntil([&] { return connected->load(); }));
        for (int i = 0; i < count; ++i) {
            // The client never reads these replies. Closing a TCP socket with unread input
            // commonly resets the link, which can destroy data still on its way to the peer, so
            // the socket has to avoid that.
            server.Handle(i, [](auto&) { return "unread"; });
            socket.Send(Services::Frame{i, body}.Encode(), [](auto&, auto) {});
        }
    }
    // The socket is gone by now, and this marks the server's reading as work in flight while
    // frames are stepped.
    const IoInFlight serverReading;
    // No open links alone would also hold before the server has accepted the connection.
    ASSERT_TRUE(StepUntil([&] { return server.AcceptedLinks() == 1 && server.OpenLinks() == 0; }));
    const auto requests = server.Requests();
    ASSERT_EQ(std::ssize(requests), count);
    for (int i = 0; i < count; ++i) EXPECT_TRUE(requests[i].command == i && requests[i].body == body) << i;
}

TEST_F(SocketTest, WritingToAPeerThatHasResetTheLinkFailsWithoutASignal) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system choose a free one, which getsockname then reads back.
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);

    TcpSocket socket;
    socket.Connect("127.0.0.1", ntohs(address.sin_port), [](auto&, auto) {});
    // Blocks this thread until the connection comes in, so Connect has to get there without any
    // frame being run.
    const int peer = ::accept(listener, nullptr, nullptr);
    // Lingering switched on with a time of zero makes close send a reset in place of an orderly
    // end.
    const linger reset{1, 0};
    ASSERT_EQ(::setsockopt(peer, SOL_SOCKET, SO_LINGER, &reset, sizeof reset), 0);
    ::close(peer);
    ::close(listener);

    // Unguarded, such a write ends the process; and after a failed write the system may never wake a later one.
    const auto failures = std::make_shared<std::atomic<int>>();
    // The next write starts after the last one has reported, and the equality demands one failure
    // for each.
    for (int sent = 1; sent <= 3; ++sent) {
        socket.Send("x", [=](auto& error, auto) { *failures += !error.empty(); });
        ASSERT_TRUE(StepUntil([&] { return *failures == sent; }, 5)) << sent;
    }
}

TEST_F(SocketTest, PingsLoopbackWhereTheSystemAllowsIt) {
    // A raw ICMP socket needs rights that many systems withhold. The probe finds out, so that the
    // ping is expected to be answered exactly where it can be.
    const int probe = ::socket(AF_INET, SOCK_RAW, IPPROTO_ICMP);
    const bool allowed = probe >= 0 && ::close(probe) == 0;

    const auto loopback = Ping::Send("127.0.0.1", 20);
    const auto nowhere = Ping::Send("", 20);
    EXPECT_FALSE(loopback->IsDone());
    ASSERT_TRUE(StepUntil([&] { return loopback->IsDone() && nowhere->IsDone(); }));
    EXPECT_EQ(loopback->GetTime() != Ping::unanswered, allowed);
    EXPECT_EQ(nowhere->GetTime(), Ping::unanswered);
}

TEST_F(SocketTest, ShutdownLeavesNoPingRunning) {
    IoInFlight::SetPatience(0);
    // The timeout is far too long to be what ends this ping.
    const auto ping = Ping::Send("127.0.0.1", 1e9);
    Loop::Shutdown();
    Loop::RunFrame();
    EXPECT_TRUE(ping->IsDone());
}

}  // namespace
