#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/base/Delegate.h"
#include "engine/base/FunctionRef.h"

namespace Engine {
class WebRequest;
}

namespace SDK::Scripts::Utils {

struct WebData {
    bool isSuccess = false;
    std::string msg;        ///< The body, on success.
    std::string statedesc;  ///< The status description or an error text; empty after a time-out.
    std::string param;      ///< The caller's value.
};

using WebCallBack = Engine::Delegate<void(const WebData&)>;

/// The requests that one HTTP client has in flight, at most one for each URL. Each ends in exactly one callback,
/// through the SDK's main-thread queue. Main thread only; it lives for the process.
class WebCalls {
public:
    struct RequestState {
        std::string url;
        std::string param;
        WebCallBack webCallBack;
        std::shared_ptr<Engine::WebRequest> request;
    };

    /// How the client words its log lines.
    WebCalls(std::string linePrefix, std::string duplicateText)
        : linePrefix(std::move(linePrefix)), duplicateText(std::move(duplicateText)) {}

    /// Sends the request that `make` gives. A URL without an address fails inside the call; one that is already in
    /// flight is dropped, and gets no callback.
    void Start(RequestState state, Engine::FunctionRef<std::shared_ptr<Engine::WebRequest>()> make);

    bool IsInFlight(const std::string& url) const { return reqDic.contains(url); }

private:
    void OnResponse(const RequestState& state);
    void Finish(const RequestState& state);
    void Fail(const RequestState& state, const std::string& message);

    std::string linePrefix;
    std::string duplicateText;
    std::set<std::string> reqDic;
};

}  // namespace SDK::Scripts::Utils
