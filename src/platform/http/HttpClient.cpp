#include "platform/http/HttpClient.h"

#include "engine/base/Lasting.h"
#include "engine/net/WebRequest.h"

namespace SDK::Scripts::Utils::HttpClient {
namespace {

struct Calls : WebCalls {
    Calls() : WebCalls("", "已经存在 放弃 ") {}
};

}  // namespace

void Request(const std::string& url, std::string param, WebCallBack callback, std::string_view /*method*/,
             bool withTimeOut, int timeOut) {
    Engine::Lasting<Calls>().Start({url, std::move(param), std::move(callback)}, [&] {
        auto request = Engine::WebRequest::Get(url);
        if (withTimeOut) request->SetTimeout(timeOut);
        return request;
    });
}

}  // namespace SDK::Scripts::Utils::HttpClient
