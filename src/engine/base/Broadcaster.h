#pragma once

#include <map>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Lasting.h"

namespace Engine {

/// The process-wide message of that name and those arguments, for anyone to raise or listen to. Main thread only.
template <class... Args>
Event<Args...>& Broadcast(const std::string& name) {
    return Lasting<std::map<std::string, Event<Args...>>>()[name];
}

}  // namespace Engine
