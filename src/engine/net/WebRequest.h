#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Operation.h"

namespace Engine {

struct Transfer;

/// A text field of a multipart form or, with a file name, a file.
struct FormPart {
    std::string name;
    std::string content;
    std::string fileName;
};

/// What a reply says of itself before its body.
struct ReplyHead {
    int status = 0;      ///< 0 until the head has arrived.
    std::string reason;  ///< "OK", "Not Found".
    std::optional<std::int64_t> contentLength;
    std::optional<std::int64_t> rangeStart;  ///< Where in the whole file a partial reply begins.
};

/// Takes a reply piece by piece, so that it is never held whole. Called on the main thread, at the start of a frame,
/// whatever the status. Answering false, or raising, ends the request with a network error.
class WebReceiver {
public:
    virtual ~WebReceiver() = default;

    /// Before any data.
    virtual bool OnHead(const ReplyHead& head) = 0;
    virtual bool OnData(std::string_view bytes) = 0;

    /// Only when the body has arrived to its end, and before the request is done.
    virtual void OnComplete() {}
};

/// One HTTP(S) request, used on the main thread. Its state changes only between frames, or by `Abort`.
/// Certificates are always verified, and no redirect leaves HTTPS.
///
///     auto request = WebRequest::Get(url);
///     request->SetTimeout(4);
///     co_await request->Send();
class WebRequest : public Operation, public std::enable_shared_from_this<WebRequest> {
public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body);
    static std::shared_ptr<WebRequest> PostForm(std::string url, std::vector<FormPart> parts);

    /// Later requests trust the certificates of this PEM file besides those of the system.
    static void TrustCertificates(std::string file);

    /// Requests beyond this many simultaneous links to one host wait their turn. 0, the default, is no limit.
    static void SetLinksPerHost(int limit);

    // Before `Send`; afterwards these raise.
    void SetMethod(std::string method);
    void SetHeader(std::string_view name, std::string_view value);
    void SetReceiver(std::shared_ptr<WebReceiver> receiver);

    /// For the whole request, in seconds of the engine's real time. 0 or less, the default, is no limit.
    void SetTimeout(double seconds);

    /// Lets the address be the absolute path of a file in the package or the data folder; a missing one answers 404.
    /// Never for an address that came from outside.
    void AllowLocalFiles();

    /// Starts the request, which lives on until it is done, and answers it. Even a malformed address fails only in a
    /// later frame.
    std::shared_ptr<WebRequest> Send();

    /// Ends the request now, with a network error. Does nothing once it is done.
    void Abort();

    const std::string& GetUrl() const { return url; }
    const ReplyHead& GetHead() const { return head; }
    int GetStatus() const { return head.status; }
    std::int64_t GetDownloadedBytes() const { return downloadedBytes; }

    /// The part of the body that has arrived; exactly 1 only once the request is done.
    float GetProgress() const override;

    /// Once done: what arrived, after an error too. Empty with a receiver.
    const std::string& GetBody() const { return body; }

    /// As `GetBody`, without a leading byte-order mark.
    std::string GetText() const;

    /// No whole reply arrived: the link failed or was cut, time ran out, or the request was aborted.
    bool IsNetworkError() const { return networkError; }
    /// A whole reply arrived, with a status of 400 or above.
    bool IsHttpError() const { return !networkError && Failed(); }
    bool IsTimedOut() const { return timedOut; }
    bool Failed() const { return !error.empty(); }

    /// Empty unless the request failed. Never holds the address.
    const std::string& GetError() const { return error; }

private:
    explicit WebRequest(std::string url);

    static void PollAll();

    Transfer& Unsent();
    void Poll();
    void Deliver(bool headIsNew, bool complete);
    void Fail(std::string reason);
    void End();

    std::string url;
    std::shared_ptr<Transfer> transfer;
    std::shared_ptr<WebReceiver> receiver;
    double timeout = 0;
    std::optional<double> sentAt;
    bool localFilesAllowed = false;

    ReplyHead head;
    std::string body;
    std::string piece;  ///< What the receiver is being given; it changes places with the transfer's buffer.
    std::int64_t downloadedBytes = 0;
    std::string error;
    bool networkError = false;
    bool timedOut = false;
};

}  // namespace Engine
