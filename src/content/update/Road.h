#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Delegate.h"
#include "engine/routines/Routine.h"
#include "platform/bridge/platActionID.h"

namespace Engine {
class WebRequest;
}

namespace Velmor::Component {
class CZip;
}

/// What the steps of the content road share.
namespace Road {

/// Sends the analytics event of start-up progress.
void Report(std::string_view text);
void ReportFailure(const Engine::WebRequest& request);

/// Whether a server or a portal answered with a page of its own (`BodyKind::IsPageAnswer`), whose beginning is then
/// reported.
bool ReportIfPage(std::string_view text);

std::string AskHost(SDK::Scripts::Plat::platActionID action);

/// The content server's host for the server type now in force.
std::string ResourceHost();

/// Whether the fault is a want of room (`Engine::NoRoom`).
bool LacksRoom(const std::exception_ptr& fault);

/// The fault's message.
std::string What(const std::exception_ptr& fault);

/// Starts the unpacker's job, and shows it on the loading screen for as long as it runs.
void UnpackOnScreen(Velmor::Component::CZip& unpacker,
                    const Engine::Delegate<void(const std::exception_ptr& fault)>& done);

}  // namespace Road
