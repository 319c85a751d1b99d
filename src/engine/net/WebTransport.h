#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "engine/base/Loop.h"
#include "engine/net/WebRequest.h"

namespace Engine {

/// What a web request shares with the thread that carries it out.
struct Transfer {
    void SetHead(ReplyHead arrived);

    /// False, having taken nothing and set `paused`, while a receiver has yet to take what came before.
    bool Append(std::string_view bytes);

    /// With the network error, or the empty text when the reply arrived whole.
    void End(std::string error);

    // Fixed before it starts.
    std::string url;
    std::string method;
    std::vector<std::string> headers;
    std::optional<std::string> upload;
    std::vector<FormPart> form;
    std::string trustedCertificates;
    bool streamed = false;

    std::mutex mutex;  ///< Guards what follows.
    ReplyHead head;
    std::string received;
    std::int64_t receivedBytes = 0;
    bool paused = false;
    std::optional<std::string> outcome;
    std::optional<IoInFlight> inFlight;
};

/// Carries out every web request on one thread, so that throughput does not depend on the frame rate.
/// Private to this module.
class WebTransport {
public:
    WebTransport();
    ~WebTransport();

    void Start(std::shared_ptr<Transfer> transfer, int linksPerHost);
    void Resume(std::shared_ptr<Transfer> transfer);
    void Cancel(std::shared_ptr<Transfer> transfer);

private:
    class Exchange;

    void Post(std::function<void()> command);
    void Run();
    void CollectFinished();

    void* multi = nullptr;
    std::mutex mutex;
    std::vector<std::function<void()>> commands;
    std::thread thread;

    // The thread's own.
    std::map<const Transfer*, std::unique_ptr<Exchange>> exchanges;
    bool stopping = false;
};

}  // namespace Engine
