/*
 * Keeps the installed host and passes its messages to the scene by way of the loop.
 */
#include "engine/host/Host.h"

#include "engine/base/Lasting.h"
#include "engine/base/Loop.h"
#include "engine/scene/Scene.h"

namespace Engine {

Host& Host::Current() { return Require(Lasting<std::shared_ptr<Host>>(), "the host"); }

void Host::Install(std::shared_ptr<Host> host) { Lasting<std::shared_ptr<Host>>() = std::move(host); }

void Host::Send(std::string objectName, std::string method, std::string text) {
    // The closure owns the strings, since it runs after the caller has gone on.
    Loop::Post([objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
        Scene::SendMessage(objectName, method, text);
    });
}

}  // namespace Engine
