#pragma once

#include "platform/http/WebCalls.h"

/// How the platform code reaches the platform's web endpoints. Main thread only.
namespace SDK::Scripts::Utils::HttpClient {

using Utils::WebCallBack;
using Utils::WebData;

inline constexpr int usualTimeOut = 10;  ///< Seconds.

/// One GET, whatever `method` says; `WebCalls` tells how it is answered. `param` comes back in the answer.
void Request(const std::string& url, std::string param, WebCallBack callback, std::string_view method = "GET",
             bool withTimeOut = true, int timeOut = usualTimeOut);

}  // namespace SDK::Scripts::Utils::HttpClient
