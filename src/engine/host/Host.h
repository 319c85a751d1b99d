#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

/// The phone's side of the game: the application that embeds the engine.
class Host {
public:
    using Argument = std::variant<int, std::string>;

    virtual ~Host() = default;

    /// Raises when none is installed.
    static Host& Current();
    static void Install(std::shared_ptr<Host> host);

    /// Calls `login`, `switchAccount`, `pay`, `action` or `getMemoryInfo`, and answers its text. A call that fails
    /// raises.
    virtual std::string Call(const std::string& method, const std::vector<Argument>& arguments) = 0;

    /// From any thread: a message for the scene object of that name, which arrives at the start of the next frame.
    static void Send(std::string objectName, std::string method, std::string text);
};

}  // namespace Engine
