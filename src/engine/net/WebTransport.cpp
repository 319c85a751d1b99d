/*
 * Moves the bytes of HTTP transfers on one thread, which drives libcurl's multi handle. `Start`,
 * `Resume` and `Cancel` only queue commands and wake that thread; `Run` carries them out in order,
 * lets libcurl work and collects what has finished. An `Exchange` ties one easy handle to its
 * `Transfer`, where libcurl's callbacks put head and body under a mutex for the main thread to
 * fetch. At shutdown the thread drops its exchanges and is joined before the multi handle goes.
 */
#include "engine/net/WebTransport.h"

#include <csignal>

#include <curl/curl.h>

#include "engine/base/Text.h"
#include "engine/net/Url.h"

namespace Engine {
namespace {

constexpr std::size_t streamWindow = 2 << 20;  // The most that waits for a receiver between two frames.
constexpr long readSize = 256 << 10;
constexpr long mostRedirects = 16;
constexpr int idleMilliseconds = 1000;

template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* owned) { release(owned); })>;

/// "Not Found" of "HTTP/1.1 404 Not Found\r\n".
std::string ReasonOf(std::string_view statusLine) {
    statusLine = statusLine.substr(0, statusLine.find_first_of("\r\n"));
    // In "HTTP/1.1 404 Not Found" the blanks are at 8 and 12, so the reason starts at 13. Without
    // any blank, npos + 1 wraps to 0 and the search fails again.
    const std::size_t blank = statusLine.find(' ', statusLine.find(' ') + 1);
    return std::string(blank == statusLine.npos ? "" : statusLine.substr(blank + 1));
}

/// 4 of "bytes 4-9/10".
std::optional<std::int64_t> StartOf(std::string_view contentRange) {
    constexpr std::string_view unit = "bytes ";
    if (!contentRange.starts_with(unit)) return std::nullopt;
    contentRange.remove_prefix(unit.size());
    return Text::TryParse<std::int64_t>(contentRange.substr(0, contentRange.find('-')));
}

}  // namespace

void Transfer::SetHead(ReplyHead arrived) {
    const std::lock_guard lock(mutex);
    head = std::move(arrived);
}

bool Transfer::Append(std::string_view bytes) {
    const std::lock_guard lock(mutex);
    // With 2,000,000 bytes waiting, 100,000 more would pass the window's 2,097,152: none are
    // taken, and libcurl offers the same ones again after `Resume`. An empty buffer takes any
    // piece, or one larger than the window would never get through.
    if (streamed && !received.empty() && received.size() + bytes.size() > streamWindow) {
        paused = true;
        inFlight.reset();  // Now it is the transfer that waits for the frame.
        return false;
    }
    received += bytes;
    receivedBytes += std::ssize(bytes);
    return true;
}

void Transfer::End(std::string error) {
    const std::lock_guard lock(mutex);
    outcome = std::move(error);
    inFlight.reset();
}

/// One transfer in libcurl's hands.
class WebTransport::Exchange {
public:
    Exchange(CURLM* multi, std::shared_ptr<Transfer> shared) : multi(multi), transfer(std::move(shared)) {
        SetAddress();
        SetContent();
        Set(CURLOPT_PRIVATE, transfer.get());
        Set(CURLOPT_BUFFERSIZE, readSize);
        // libcurl keeps this address, so an exchange must stay where it was made.
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &OnHeaderLine);
        Set(CURLOPT_WRITEDATA, transfer.get());
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        // libcurl reports no end for a handle it never took, so the outcome is set here; `Fail`
        // then posts the `Cancel` that removes this exchange.
        if (curl_multi_add_handle(multi, easy.get()) != CURLM_OK) transfer->End("Cannot start the request");
    }

    ~Exchange() {
        curl_multi_remove_handle(multi, easy.get());
        easy.reset();  // Before the lists that it points to.
    }

    void Resume() {
        if (const CURLcode code = curl_easy_pause(easy.get(), CURLPAUSE_CONT)) transfer->End(curl_easy_strerror(code));
    }

private:
    // libcurl reads the value through varargs, so its type must fit the option exactly: `1L`, not
    // `1`.
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

    void SetAddress() {
        Set(CURLOPT_URL, transfer->url.c_str());
        Set(CURLOPT_PATH_AS_IS, 1L);
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // Only the starting value; `OnHeadEnd` sets it anew at each redirect.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, mostRedirects);
        Set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
        Set(CURLOPT_SSLVERSION, long{CURL_SSLVERSION_TLSv1_2});
        Set(CURLOPT_PROXY, "");  // Not the environment's.
        // Signals for name-lookup timeouts would be unsafe beside other threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // This replaces the system's bundle, but not its folder of the same certificates.
        if (!transfer->trustedCertificates.empty()) Set(CURLOPT_CAINFO, transfer->trustedCertificates.c_str());
    }

    void SetContent() {
        if (!transfer->method.empty()) Set(CURLOPT_CUSTOMREQUEST, transfer->method.c_str());
        if (transfer->upload) {
            // The size is given so that zero bytes pass. libcurl does not copy the body;
            // `transfer` keeps it.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->upload->size()));
            Set(CURLOPT_POSTFIELDS, transfer->upload->data());
        }
        if (!transfer->form.empty()) SetForm();

        headers.reset(curl_slist_append(nullptr, "Expect:"));  // Send the body without asking first.
        for (const std::string& line : transfer->headers) curl_slist_append(headers.get(), line.c_str());
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    void SetForm() {
        form.reset(curl_mime_init(easy.get()));
        for (const FormPart& field : transfer->form) {
            curl_mimepart* part = curl_mime_addpart(form.get());
            curl_mime_name(part, field.name.c_str());
            curl_mime_data(part, field.content.data(), field.content.size());
            if (!field.fileName.empty()) curl_mime_filename(part, field.fileName.c_str());
        }
        Set(CURLOPT_MIMEPOST, form.get());
    }

    std::string_view Header(const char* name) const {
        curl_header* header = nullptr;
        return curl_easy_header(easy.get(), name, 0, CURLH_HEADER, -1, &header) == CURLHE_OK ? header->value : "";
    }

    void OnHeadEnd() {
        long status = 0;
        const char* url = "";
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy.get(), CURLINFO_EFFECTIVE_URL, &url);

        // Runs after every head: a 301, a 302 and a 200 come here one after another. A hop from
        // http may lead to either scheme, one from https only to https. Heads below 200 are passed
        // over, and a 3xx without a Location is the reply itself.
        if (status / 100 == 3 && !Header("Location").empty())
            Set(CURLOPT_REDIR_PROTOCOLS_STR, Url::Scheme(url) == "http" ? "http,https" : "https");
        else if (status >= 200)
            transfer->SetHead({static_cast<int>(status), reason, Text::TryParse<std::int64_t>(Header("Content-Length")),
                               StartOf(Header("Content-Range"))});
    }

    static std::size_t OnHeaderLine(char* data, std::size_t, std::size_t size, void* exchange) {
        Exchange& self = *static_cast<Exchange*>(exchange);
        const std::string_view line(data, size);
        if (line.starts_with("HTTP/")) self.reason = ReasonOf(line);
        if (line == "\r\n" || line == "\n") self.OnHeadEnd();
        return size;
    }

    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* transfer) {
        // No exception may pass through libcurl's C code; 0 for a piece that is not empty makes it
        // end the transfer with a write error.
        try {
            return static_cast<Transfer*>(transfer)->Append({data, size}) ? size : CURL_WRITEFUNC_PAUSE;
        } catch (const std::bad_alloc&) {
            return 0;
        }
    }

    CURLM* multi;
    std::shared_ptr<Transfer> transfer;
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<curl_mime, curl_mime_free> form;
    std::string reason;
};

WebTransport::WebTransport() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    thread = std::thread([this] { Run(); });
    Loop::AtShutdown([this] {
        Post([this] { stopping = true; });
        // Joined without the mutex, which `Run` needs. The null handle then makes later calls of
        // `Post` do nothing.
        thread.join();
        const std::lock_guard lock(mutex);
        curl_multi_cleanup(std::exchange(multi, nullptr));
    });
}

WebTransport::~WebTransport() = default;

void WebTransport::Start(std::shared_ptr<Transfer> transfer, int linksPerHost) {
    Post([=, this] {
        // The limit belongs to the multi handle, so the latest start sets it for all transfers.
        curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, long{linksPerHost});
        exchanges[transfer.get()] = std::make_unique<Exchange>(multi, transfer);
    });
}

void WebTransport::Resume(std::shared_ptr<Transfer> transfer) {
    Post([=, this] {
        if (const auto found = exchanges.find(transfer.get()); found != exchanges.end()) found->second->Resume();
    });
}

void WebTransport::Cancel(std::shared_ptr<Transfer> transfer) {
    // The copy in the command keeps the address from being reused by a new transfer before this
    // runs.
    Post([=, this] { exchanges.erase(transfer.get()); });
}

void WebTransport::Post(std::function<void()> command) {
    const std::lock_guard lock(mutex);
    if (!multi) return;
    commands.push_back(std::move(command));
    curl_multi_wakeup(multi);
}

void WebTransport::Run() {
    // With `CURLOPT_NOSIGNAL` libcurl leaves SIGPIPE alone, and a write to a closed link could end
    // the process.
    sigset_t brokenPipe{};
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

    while (!stopping) {
        curl_multi_poll(multi, nullptr, 0, idleMilliseconds, nullptr);
        std::unique_lock lock(mutex);
        const auto due = std::exchange(commands, {});
        lock.unlock();
        for (const auto& command : due) command();

        int running = 0;
        curl_multi_perform(multi, &running);
        CollectFinished();
    }
    // Here, while `multi` still exists: each destructor takes its handle out of it.
    exchanges.clear();
}

void WebTransport::CollectFinished() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Read before the erase, which makes `message` invalid and may destroy the transfer.
        const CURLcode code = message->data.result;
        transfer->End(code == CURLE_OK ? "" : curl_easy_strerror(code));
        exchanges.erase(transfer);
    }
}

}  // namespace Engine
