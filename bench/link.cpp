// Frames from a loopback server to a Lua handler: through the link, and through a bare receive loop.

#include <cstring>

#include <arpa/inet.h>
#include <fmt/compile.h>
#include <lua.hpp>
#include <sys/socket.h>

#include "core/config/AppConst.h"
#include "core/startup/Main.h"
#include "core/util/Util.h"
#include "engine/base/Files.h"
#include "engine/base/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Describer.h"
#include "luabridge/state/LuaManager.h"
#include "platform/network/NetworkManager.h"
#include "services/GameServer.h"
#include "support/Ratio.h"

using namespace Engine;
using Services::GameServer;

namespace {

constexpr int frameCount = 100'000;
constexpr std::size_t frameSize = 64;
// The head counts towards a frame's length, so a frame of 64 bytes carries a body of 64 - 16 = 48.
constexpr std::size_t headSize = 16;

constexpr const char* script = R"(
    received = 0
    Main = {
        OnReceived = function(head, body) received = received + 1 end,
        OnConnectStateChanged = function() end, OnUpdate = function() end, OnLateUpdate = function() end,
    })";

// Builds the bytes that both sides receive. The commands cycle through 1000 to 1049, and each body
// is the frame's index padded with spaces to 48 characters, so that all frames have the same
// length.
std::string Flood() {
    std::string flood;
    for (int i = 0; i < frameCount; ++i)
        flood += Services::Frame{1000 + i % 50, fmt::format("{:{}}", i, frameSize - headSize)}.Encode();
    return flood;
}

class UnlaunchedMain : public Main {
    void OnAwake() override { Prepare(); }
};

// The setup runs once, at registration, and only the returned body is timed. The body holds the
// server by a shared pointer, which keeps it alive between the rounds.
Bench::Body ThroughTheLink(const std::string& flood) {
    AppConst::DebugMode = false;
    Types().Component<UnlaunchedMain, Main>("UnlaunchedMain").Unlisted();
    SceneObject& host = SceneObject::Create("MainGame");
    host.SetTag("GameManager");
    host.AddComponent<UnlaunchedMain>();
    // The script has to be on disk before the Lua manager is initialized, since the timed loop
    // relies on its `received` and its handler.
    Files::Write(Velmor::Utility::Util::DataPath() + "Scripts/Main.lua", script);
    BaseBehaviour::luaMgr()->Initialize();

    const auto server = std::make_shared<GameServer>();
    auto& link = *BaseBehaviour::networkMgr();
    link.SetAddrAndPort(server->address, server->Port());
    // Frames run until both ends report the link. The client alone is not enough: a connection can
    // be up on its side before the server has accepted it.
    link.Connect();
    while (!link.GetCurNetState() || server->OpenLinks() == 0) Loop::RunFrame();

    return [=, globals = BaseBehaviour::luaMgr()->Lua()->Globals()](benchmark::State& run) {
        for (auto _ : run) {
            // The count starts again before the push, so an iteration ends when its own 100,000
            // frames have reached the handler.
            globals.Set("received", 0);
            server->Push(flood);
            while (globals.Get<int>("received") < frameCount) Loop::RunFrame();
        }
    };
}

// Reads a word in network byte order: the bytes 0, 0, 0, 64 give 64. The copy is needed because a
// frame may start at an address that is not aligned for a word.
std::uint32_t WordAt(const char* bytes) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return ntohl(word);
}

void CallHandler(lua_State* lua, const char* frame) {
    char head[64];
    // The plus turns the char into an int, so that it is printed as a number and not as a
    // character. The longest head, with a ten-digit command and a type of -128, takes 32 of the 64
    // characters.
    const char* end = fmt::format_to(head, FMT_COMPILE(R"({{"mCmd":{},"mType":{}}})"), WordAt(frame + 8), +frame[4]);
    lua_getglobal(lua, "Main");
    lua_getfield(lua, -1, "OnReceived");
    lua_pushlstring(lua, head, end - head);
    lua_pushlstring(lua, frame + headSize, WordAt(frame) - headSize);
    lua_pcall(lua, 2, 0, 0);
    // The call takes the function and its arguments off the stack, but `Main` stays, as does the
    // message of a failed call. Without this the stack would grow with every frame.
    lua_settop(lua, 0);
}

Bench::Body ThroughABareLoop(const std::string& flood) {
    lua_State* lua = luaL_newstate();
    luaL_openlibs(lua);
    (void)luaL_dostring(lua, script);

    const auto server = std::make_shared<GameServer>();
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in peer{AF_INET, htons(server->Port()), {htonl(INADDR_LOOPBACK)}};
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) throw Error("cannot connect");
    while (server->OpenLinks() == 0) continue;

    return [=](benchmark::State& run) {
        std::vector<char> buffer(1 << 20);
        for (auto _ : run) {
            server->Push(flood);
            // Counts the bytes of an unfinished frame that wait at the front of the buffer; the
            // next receive writes behind them.
            std::size_t filled = 0;
            for (int received = 0; received < frameCount;) {
                const ssize_t count = ::recv(socket, buffer.data() + filled, buffer.size() - filled, 0);
                if (count <= 0) throw Error("the link was lost");
                const char *frame = buffer.data(), *end = frame + filled + count;
                // The head must be complete before its length can be read. Of 150 received bytes,
                // two frames are handled, and the remaining 22 hold a head but not the whole
                // frame, so they are kept.
                for (; frame + headSize <= end && frame + WordAt(frame) <= end; frame += WordAt(frame), ++received)
                    CallHandler(lua, frame);
                filled = end - frame;
                // The rest may overlap the place it moves to, which memcpy does not allow.
                std::memmove(buffer.data(), frame, filled);
            }
        }
    };
}

}  // namespace

void Bench::Register() {
    const std::string flood = Flood();
    Compare({"100,000 frames of 64 bytes to a Lua handler", ThroughTheLink(flood)},
            {"a bare receive loop", ThroughABareLoop(flood)}, 3);
}
