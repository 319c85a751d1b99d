#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Services {

/// Named texts; a missing one reads as empty.
struct Fields : std::map<std::string, std::string> {
    /// The decoded pairs of "a=1&b=2". Of two with one name, the first counts.
    static Fields FromQuery(std::string_view query);

    std::string Get(const std::string& name) const {
        const auto found = find(name);
        return found == end() ? "" : found->second;
    }
};

struct Request {
    std::string method;
    std::string target;  ///< Path and query, as they were sent.
    std::string path;    ///< Decoded.
    Fields query;        ///< Decoded.
    Fields headers;      ///< By lower-case name.
    Fields form;         ///< The fields and files of a multipart body.
    std::string body;
};

struct Reply {
    static Reply Json(std::string text) { return {.body = std::move(text), .contentType = "application/json"}; }

    /// The HTML page that a web server sends with an error.
    static Reply Page(int status) {
        return {status, "<!DOCTYPE html><title>Status " + std::to_string(status) + "</title>", "text/html"};
    }

    int status = 200;
    std::string body;
    std::string contentType = "application/octet-stream";
    Fields headers;
};

/// What a test makes go wrong, and for which requests: `{.kind = Fault::CutShort, .path = "a.zip", .nth = 1}`.
struct Fault {
    enum Kind {
        None,
        Refuse,       ///< Closes the link without a reply.
        Status,       ///< Answers `status` with an HTML page.
        ReplaceBody,  ///< Answers 200 with `body`.
        IgnoreRange,  ///< Answers 200 with the whole file.
        CutShort,     ///< Announces the whole body, but closes the link at `offset`.
        FlipByte,     ///< Inverts the byte at `offset`.
        Hold,         ///< Sends nothing until the fault is cleared.
        Stall,        ///< Sends the body up to `offset`, and the rest when the fault is cleared.
    };

    static constexpr std::int64_t middle = -1;

    Kind kind = None;
    std::string path;  ///< Only requests whose path contains this.
    int nth = 0;       ///< Only the n-th of those from now on, counted from 1; 0 is every one.

    int status = 500;
    std::string body;
    std::int64_t offset = middle;  ///< In the reply's body.
};

}  // namespace Services
