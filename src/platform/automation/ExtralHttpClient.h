#pragma once

#include "platform/http/WebCalls.h"

/// The HTTP client of the UI-automation hooks. Main thread only.
namespace ExtraPocoSDK::ExtralHttpClient {

using SDK::Scripts::Utils::WebCallBack;
using SDK::Scripts::Utils::WebData;

/// One request of the method `type`; `WebCalls` tells how it is answered. A "POST" sends `param` as its body, with "?"
/// for every character outside ASCII. `timeOut` is in seconds.
void Request(const std::string& url, const std::string& param, WebCallBack webCallBack, const std::string& type,
             bool isTimeOut, int timeOut, bool isText);

bool IsInFlight(const std::string& url);

}  // namespace ExtraPocoSDK::ExtralHttpClient
