#pragma once

#include <memory>
#include <string>

#include "engine/base/Operation.h"

namespace Engine {

/// One ICMP echo, sent again after five seconds of silence. The name is resolved, and the answer awaited, on a thread
/// that shutdown joins. Main thread only.
class Ping : public Operation {
public:
    static constexpr int unanswered = -1;

    /// Done when the answer comes, `timeoutSeconds` have passed without one, the name does not resolve, or the system
    /// forbids ICMP sockets.
    static std::shared_ptr<Ping> Send(std::string host, double timeoutSeconds);

    /// The round trip in milliseconds, or `unanswered`.
    int GetTime() const { return time; }

private:
    int time = unanswered;
};

}  // namespace Engine
