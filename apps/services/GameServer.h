#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Services {

/// A message of the game link. On the wire: a big-endian head of 16 bytes (whole length, type, option, two spare
/// bytes, command, sequence), then the body.
struct Frame {
    static constexpr std::uint8_t replyType = 2;
    static constexpr std::uint8_t gzipOption = 4;

    std::string Encode() const;

    std::int32_t command = 0;
    std::string body;
    std::uint8_t type = replyType;
    std::uint8_t option = 0;
    std::int32_t sequence = 0;
};

/// A game server on a free loopback port. It answers each request under its command id: with the request's own body,
/// unless the command has a handler. Safe on any thread but its own; each call has taken effect when it returns.
class GameServer {
public:
    static constexpr const char* address = "127.0.0.1";

    /// Replies of at least this many bytes are compressed.
    static constexpr std::size_t largeBody = 1024;

    /// Gives the body of the reply, or none for no reply. Runs on the server's thread.
    using Handler = std::function<std::optional<std::string>(const Frame& request)>;

    GameServer();
    ~GameServer();

    int Port() const;
    void Handle(std::int32_t command, Handler handler);

    std::vector<Frame> Requests() const;
    int OpenLinks() const;
    int AcceptedLinks() const;

    /// Queues these bytes, whatever they are, on every open link.
    void Push(const std::string& bytes);
    void DropLinks();

    /// While it is not listening, the port stays its own and refuses every connect. Open links go on.
    void SetListening(bool listening);

private:
    struct Core;
    class Session;

    std::unique_ptr<Core> core;
};

}  // namespace Services
