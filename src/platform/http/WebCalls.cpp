#include "platform/http/WebCalls.h"

#include "engine/base/Text.h"
#include "engine/net/WebRequest.h"
#include "platform/utils/Common.h"
#include "platform/utils/Debuger.h"
#include "platform/utils/Mask.h"

namespace SDK::Scripts::Utils {
namespace {

constexpr int statusOk = 200;

void Answer(const WebCalls::RequestState& state, bool isSuccess, std::string msg, std::string statedesc) {
    if (state.webCallBack) state.webCallBack({isSuccess, std::move(msg), std::move(statedesc), state.param});
}

}  // namespace

void WebCalls::Start(RequestState state, Engine::FunctionRef<std::shared_ptr<Engine::WebRequest>()> make) {
    if (state.url.empty() || state.url.starts_with('?')) return Common::SafeCall([&] { Answer(state, false, "", ""); });
    if (!reqDic.insert(state.url).second) return Debuger::Log(linePrefix + duplicateText + Mask(state.url));

    try {
        state.request = make()->Send();
        state.request->Then([this, state] { OnResponse(state); });
    } catch (const std::exception& error) {
        Common::ChildThreadCall([this, state, message = std::string(error.what())] { Fail(state, message); });
    }
}

void WebCalls::OnResponse(const RequestState& state) {
    if (state.request->IsTimedOut()) Debuger::LogDebug(linePrefix + "req web timeout ,url " + Mask(state.url));
    Debuger::LogDebug(linePrefix + "request response");
    Common::ChildThreadCall([this, state] { Finish(state); });
}

/// Frees the URL first, so that the callback may ask for it again.
void WebCalls::Finish(const RequestState& state) {
    const Engine::WebRequest& request = *state.request;
    if (request.Failed() && !request.IsTimedOut()) return Fail(state, request.GetError());

    reqDic.erase(state.url);
    const std::string& reason = request.GetHead().reason;
    if (request.IsTimedOut()) {
        Answer(state, false, "", "");
        Debuger::LogDebug(linePrefix + "已经超时 丢弃本次响应 " + Mask(state.url));
    } else if (request.GetStatus() == statusOk) {
        Answer(state, true, request.GetText(), reason);
    } else {
        Answer(state, false, "", reason);
        Debuger::LogError(linePrefix + "HttpStatusCode = " + Engine::Text::Replace(reason, " ", ""));
    }
}

void WebCalls::Fail(const RequestState& state, const std::string& message) {
    reqDic.erase(state.url);
    Answer(state, false, "", "WebException " + message);
    Debuger::LogError(linePrefix + "request maybe has abort " + Mask(state.url) + "," + message);
}

}  // namespace SDK::Scripts::Utils
