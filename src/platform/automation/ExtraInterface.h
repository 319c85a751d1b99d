#pragma once

#include "engine/base/Delegate.h"
#include "platform/utils/Json.h"

/// What the game adds to the UI-automation tool: a status poll, a log upload, and its identity in each dump of the
/// scene. Only that tool calls these. Main thread only.
namespace ExtraPocoSDK::ExtraInterface {

using SDK::Scripts::Utils::JsonValue;

/// The body is empty after a failure.
using Callback = Engine::Delegate<void(bool isSuccess, const std::string& body)>;

void reqCurTestStatus(Callback cb);

/// Uploads the captured lines, which are gone whatever the outcome. With none, or while an upload is in flight, it does
/// nothing and `cb` is not called.
void reqPostLogFile(Callback cb);

/// Uploads the "arrContent" of `fileData` behind its "attribute" object.
void postLogFile(const JsonValue& fileData, Callback cb);

/// From the common query; empty when the pair is missing, the first or the last.
std::string getZaid();

/// Appends the identity node to a reply that is a dump; any other is left alone.
void addGameSDKCfg(JsonValue& res);

}  // namespace ExtraPocoSDK::ExtraInterface
