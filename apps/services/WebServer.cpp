#include "services/WebServer.h"

#include <filesystem>
#include <fstream>

#include <httplib.h>

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "services/Authority.h"
#include "services/Listener.h"

namespace Services {
namespace {

constexpr std::size_t pieceSize = 256 << 10;

Request Translate(const httplib::Request& received) {
    Request request{.method = received.method, .target = received.target, .path = received.path, .body = received.body};
    // The library's own parser cuts a value at each "=" in it.
    if (const std::size_t mark = request.target.find('?'); mark != std::string::npos)
        request.query = Fields::FromQuery(std::string_view(request.target).substr(mark + 1));
    for (const auto& [name, part] : received.files) request.form[name] = part.content;
    for (const auto& [name, value] : received.headers) request.headers[Engine::Text::ToLower(name)] = value;
    return request;
}

/// The bytes [first, end) of a file of `size` that a "Range" asks for; none unless it names exactly one range.
std::optional<std::pair<std::int64_t, std::int64_t>> AskedRange(const std::string& header, std::int64_t size) {
    httplib::Ranges ranges;
    if (!httplib::detail::parse_range_header(header, ranges) || ranges.size() != 1) return std::nullopt;
    const auto [first, last] = ranges.front();
    if (first < 0) return std::pair(size - std::clamp<std::int64_t>(last, 0, size), size);
    return std::pair(first, last < 0 || last >= size ? size : last + 1);
}

}  // namespace

/// A reply whose body is in memory, or is a stretch of a file that is read as it goes out.
struct WebServer::Content {
    Content(Reply whole) : reply(std::move(whole)), size(reply.body.size()) {}

    std::string Read(std::size_t offset, std::size_t count) const {
        if (!file) return reply.body.substr(offset, count);
        std::string bytes(count, '\0');
        file->seekg(start + static_cast<std::streamoff>(offset)).read(bytes.data(), std::ssize(bytes));
        bytes.resize(static_cast<std::size_t>(file->gcount()));
        return bytes;
    }

    Reply reply;
    std::size_t size;
    std::shared_ptr<std::ifstream> file;
    std::streamoff start = 0;
};

WebServer::WebServer(std::string root) : root(std::move(root)), authority(std::make_unique<Authority>()) {
    const auto serve = std::bind_front(&WebServer::Serve, this);
    secure = std::make_unique<Listener>(authority.get(), serve);
    plain = std::make_unique<Listener>(nullptr, serve);
}

WebServer::~WebServer() { ClearFaults(); }

void WebServer::Route(const std::string& path, Handler handler) {
    const std::lock_guard lock(mutex);
    routes[path] = std::move(handler);
}

void WebServer::RouteContaining(const std::string& part, Handler handler) {
    const std::lock_guard lock(mutex);
    partialRoutes[part] = std::move(handler);
}

std::string WebServer::RootCertificate() const { return authority->RootCertificate(); }
std::string WebServer::Domain() const { return fmt::format("localhost:{}", secure->Port()); }
std::string WebServer::PlainDomain() const { return fmt::format("localhost:{}", plain->Port()); }
std::string WebServer::Url(std::string_view path) const { return fmt::format("https://{}{}", Domain(), path); }

std::vector<Request> WebServer::Requests(std::string_view path) const {
    std::vector<Request> requests = journal.Read();
    std::erase_if(requests, [&](const Request& request) { return request.path.find(path) == std::string::npos; });
    return requests;
}

void WebServer::AddFault(Fault fault) {
    const std::lock_guard lock(mutex);
    faults.push_back({std::move(fault)});
}

void WebServer::ClearFaults() {
    const std::lock_guard lock(mutex);
    faults.clear();
    ++clearings;
    cleared.notify_all();
}

bool WebServer::Serve(const httplib::Request& received, httplib::Response& response) {
    const Request request = Translate(received);
    const Verdict verdict = Admit(request);
    if (verdict.fault.kind == Fault::Refuse) return false;
    if (verdict.fault.kind == Fault::Hold) AwaitClearing(verdict);
    Send(Answer(request, verdict.fault), verdict, response);
    return true;
}

WebServer::Verdict WebServer::Admit(const Request& request) {
    const std::lock_guard lock(mutex);
    journal.Add(request);
    Verdict verdict{.clearings = clearings};
    for (auto& [fault, seen] : faults) {
        if (request.path.find(fault.path) == std::string::npos) continue;
        const bool chosen = ++seen == fault.nth || fault.nth == 0;
        if (chosen && verdict.fault.kind == Fault::None) verdict.fault = fault;
    }
    return verdict;
}

WebServer::Handler WebServer::HandlerFor(const std::string& path) const {
    const std::lock_guard lock(mutex);
    if (const auto route = routes.find(path); route != routes.end()) return route->second;
    for (const auto& [part, handler] : partialRoutes)
        if (Engine::Text::Contains(path, part)) return handler;
    return nullptr;
}

WebServer::Content WebServer::Answer(const Request& request, const Fault& fault) const {
    if (fault.kind == Fault::Status) return Reply::Page(fault.status);
    if (fault.kind == Fault::ReplaceBody) return Reply{.body = fault.body};

    const Handler handler = HandlerFor(request.path);
    try {
        return handler ? handler(request) : FileContent(request, fault.kind != Fault::IgnoreRange);
    } catch (const std::exception&) {
        return Reply::Page(500);
    }
}

WebServer::Content WebServer::FileContent(const Request& request, bool honourRange) const {
    const auto path = Engine::Files::Inside(root, request.path.substr(1));
    if (!path || !Engine::Files::Exists(*path)) return Reply::Page(404);

    Content content = Reply{};
    content.file = std::make_shared<std::ifstream>(*path, std::ios::binary);
    content.size = std::filesystem::file_size(*path);
    const auto size = static_cast<std::int64_t>(content.size);
    const auto range = honourRange ? AskedRange(request.headers.Get("range"), size) : std::nullopt;
    if (!range) return content;

    const auto [first, end] = *range;
    if (first >= end) {
        Reply refusal = Reply::Page(416);
        refusal.headers["Content-Range"] = fmt::format("bytes */{}", size);
        return refusal;
    }
    content.reply.status = 206;
    content.reply.headers["Content-Range"] = fmt::format("bytes {}-{}/{}", first, end - 1, size);
    content.start = first;
    content.size = static_cast<std::size_t>(end - first);
    return content;
}

void WebServer::Send(Content content, const Verdict& verdict, httplib::Response& response) {
    response.status = content.reply.status;
    response.headers.insert(content.reply.headers.begin(), content.reply.headers.end());
    if (content.size == 0) return;

    const Fault& fault = verdict.fault;
    const std::size_t spot = fault.offset < 0 ? content.size / 2 : static_cast<std::size_t>(fault.offset);
    // A piece always begins at the spot, which is where a fault strikes.
    const auto sendPiece = [=, this](std::size_t offset, std::size_t left, httplib::DataSink& sink) {
        const Fault::Kind striking = offset == spot ? verdict.fault.kind : Fault::None;
        if (striking == Fault::CutShort) return false;
        if (striking == Fault::Stall) AwaitClearing(verdict);

        std::string piece = content.Read(offset, std::min({left, pieceSize, offset < spot ? spot - offset : left}));
        if (piece.empty()) return false;
        if (striking == Fault::FlipByte) piece[0] = static_cast<char>(~piece[0]);
        return sink.write(piece.data(), piece.size());
    };
    response.set_content_provider(content.size, content.reply.contentType, sendPiece);
}

void WebServer::AwaitClearing(const Verdict& verdict) {
    std::unique_lock lock(mutex);
    cleared.wait(lock, [&] { return clearings != verdict.clearings; });
}

}  // namespace Services
