/*
 * Carries a request from setup to result on the main thread, while its bytes arrive on other
 * threads. `Send` gives the shared `Transfer` to the transport or to a pool thread, or ends it at
 * once. In the Io phase `PollAll` has each unfinished request copy the news out of its transfer,
 * feed the receiver and look for an end. Success, failure and abort meet in `End`, which drops the
 * transfer, so nothing may touch `transfer` afterwards.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/Device.h"
#include "engine/base/Files.h"
#include "engine/base/Lasting.h"
#include "engine/base/Text.h"
#include "engine/base/ThreadPool.h"
#include "engine/net/Url.h"
#include "engine/net/WebTransport.h"

namespace Engine {
namespace {

constexpr int firstErrorStatus = 400;
constexpr float almostDone = 0.9999f;

struct Requests {
    std::vector<std::shared_ptr<WebRequest>> running;
    std::string trustedCertificates;
    int linksPerHost = 0;
    bool polled = false;
};

bool IsInPackageOrData(std::string_view path) {
    const Device& device = Device::Current();
    const auto holds = [&](const std::string& folder) {
        // For the folder "/data", "/data2/a" fails on the added slash, "/data//a" is checked as
        // "a", and "/data/" names nothing and is refused.
        if (folder.empty() || !path.starts_with(folder + '/')) return false;
        const std::size_t name = path.find_first_not_of('/', folder.size());
        return name != path.npos && Files::Inside(folder, path.substr(name));
    };
    return holds(device.streamingAssetsPath) || holds(device.applicationDataPath) || holds(device.persistentDataPath);
}

// Plays the server on a pool thread: a missing file is a whole 404 reply, a failed read a network
// error. `End` comes last, because `Poll` takes an outcome to mean that all bytes are in.
void ReadFile(const std::string& path, Transfer& transfer) {
    if (!Files::Exists(path)) {
        transfer.SetHead({404, "Not Found", 0});
        return transfer.End("");
    }
    try {
        const std::string bytes = Files::Read(path);
        transfer.SetHead({200, "OK", std::ssize(bytes)});
        // An empty buffer takes a piece of any size, so the answer needs no check.
        transfer.Append(bytes);
        transfer.End("");
    } catch (const std::exception&) {
        transfer.End("Cannot read the file");
    }
}

void RequireOneLine(std::string_view text) {
    // The length keeps the zero byte in the set; a plain literal would end before it.
    if (text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos)
        throw Error("the head of a request cannot hold a line break");
}

}  // namespace

WebRequest::WebRequest(std::string url) : url(std::move(url)), transfer(std::make_shared<Transfer>()) {}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body) {
    auto request = Get(std::move(url));
    request->transfer->upload = std::move(body);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, std::vector<FormPart> parts) {
    auto request = Get(std::move(url));
    request->transfer->form = std::move(parts);
    return request;
}

void WebRequest::TrustCertificates(std::string file) { Lasting<Requests>().trustedCertificates = std::move(file); }
void WebRequest::SetLinksPerHost(int limit) { Lasting<Requests>().linksPerHost = std::max(limit, 0); }

Transfer& WebRequest::Unsent() {
    // `IsDone` covers a request aborted before `Send`, whose transfer is gone.
    if (sentAt || IsDone()) throw Error("the request has already been sent");
    return *transfer;
}

void WebRequest::SetMethod(std::string method) {
    RequireOneLine(method);
    Unsent().method = std::move(method);
}

void WebRequest::SetHeader(std::string_view name, std::string_view value) {
    std::string line = fmt::format("{}: {}", name, value);
    RequireOneLine(line);
    Unsent().headers.push_back(std::move(line));
}

void WebRequest::SetReceiver(std::shared_ptr<WebReceiver> newReceiver) {
    Unsent().streamed = newReceiver != nullptr;
    receiver = std::move(newReceiver);
}

void WebRequest::SetTimeout(double seconds) {
    Unsent();
    timeout = seconds;
}

void WebRequest::AllowLocalFiles() {
    Unsent();
    localFilesAllowed = true;
}

std::shared_ptr<WebRequest> WebRequest::Send() {
    Requests& requests = Lasting<Requests>();
    Unsent().inFlight.emplace();
    sentAt = Clock::RealTime();
    requests.running.push_back(shared_from_this());
    if (!std::exchange(requests.polled, true)) {
        Loop::Add(Phase::Io, PollAll);
        Loop::AtShutdown([&requests] { requests.running.clear(); });
    }

    if (const std::string scheme = Url::Scheme(url); scheme == "https" || scheme == "http") {
        // Filled for the transport alone; `Fail` reads it to know whether there is something to
        // cancel.
        transfer->url = Url::EscapeUnsendable(url);
        transfer->trustedCertificates = requests.trustedCertificates;
        Lasting<WebTransport>().Start(transfer, requests.linksPerHost);
    } else if (localFilesAllowed && IsInPackageOrData(url)) {
        ThreadPool::Queue([path = url, transfer = transfer] { ReadFile(path, *transfer); });
    } else {
        transfer->End("Unsupported address");
    }
    return shared_from_this();
}

void WebRequest::Abort() { Fail("Request aborted"); }

float WebRequest::GetProgress() const {
    if (IsDone()) return 1;
    const std::int64_t length = head.contentLength.value_or(0);
    // 500 of 1000 bytes give 0.5; all 1000, with the end not yet polled, give 0.9999.
    return length > 0 ? std::min(static_cast<float>(downloadedBytes) / static_cast<float>(length), almostDone) : 0;
}

std::string WebRequest::GetText() const { return std::string(Text::WithoutByteOrderMark(body)); }

void WebRequest::PollAll() {
    auto& running = Lasting<Requests>().running;
    // Requests that the callbacks send are appended, and wait for the next frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        // Refers to the request, not to its slot, which moves if a callback's `Send` grows the
        // list.
        WebRequest& request = *running[i];
        if (!request.IsDone()) request.Poll();
    }
    // Destroyed only after the list is whole again: a destructor may send a request.
    std::vector<std::shared_ptr<WebRequest>> finished;
    for (auto& request : running)
        if (request->IsDone()) finished.push_back(std::move(request));
    std::erase(running, nullptr);
}

void WebRequest::Poll() {
    // One lock covers head, bytes and outcome, so an outcome seen here has its last bytes with it.
    // It is let go before the receiver runs.
    std::unique_lock lock(transfer->mutex);
    const bool headIsNew = head.status == 0 && transfer->head.status != 0;
    if (headIsNew) head = transfer->head;
    downloadedBytes = transfer->receivedBytes;
    const std::optional<std::string> outcome = transfer->outcome;
    // `Deliver` left `piece` empty, so this also empties the window before a paused transfer
    // resumes.
    if (receiver) piece.swap(transfer->received);
    const bool resume = std::exchange(transfer->paused, false) && !outcome;
    if (resume) transfer->inFlight.emplace();
    lock.unlock();

    if (resume) Lasting<WebTransport>().Resume(transfer);
    if (receiver) Deliver(headIsNew, outcome == "");
    // The receiver may have refused or aborted, and then the request has already ended.
    if (IsDone()) return;

    if (outcome == "") {
        if (head.status >= firstErrorStatus) error = fmt::format("HTTP/1.1 {} {}", head.status, head.reason);
        End();
    } else if (outcome) {
        Fail(*outcome);
    } else if (timeout > 0 && Clock::RealTime() - *sentAt >= timeout) {
        // Reached only without an outcome, so a reply that is already in wins over a late frame.
        timedOut = true;
        Fail("Request timeout");
    }
}

void WebRequest::Deliver(bool headIsNew, bool complete) {
    const auto target = receiver;  // It may abort this request.
    bool accepted = false;
    Guarded([&] {
        // A callback may abort, which skips the rest; `accepted` still turns true, since the
        // request has its error. A refusal or an exception leaves it false.
        if (headIsNew && !target->OnHead(head)) return;
        if (!IsDone() && !piece.empty() && !target->OnData(piece)) return;
        if (!IsDone() && complete) target->OnComplete();
        accepted = true;
    });
    if (!accepted) Fail("The receiver refused the reply");
    piece.clear();
    if (IsDone()) piece.shrink_to_fit();
}

void WebRequest::Fail(std::string reason) {
    if (IsDone()) return;
    error = std::move(reason);
    networkError = true;
    if (!transfer->url.empty()) Lasting<WebTransport>().Cancel(transfer);
    End();
}

void WebRequest::End() {
    if (!receiver) {
        // Until `Cancel` runs on the network thread, bytes may still come in, hence the lock. It
        // must be released before the reset below, which may destroy the transfer and its mutex.
        const std::lock_guard lock(transfer->mutex);
        body = std::exchange(transfer->received, {});
        downloadedBytes = std::ssize(body);
    }
    transfer.reset();
    receiver.reset();
    Finish();
}

}  // namespace Engine
