#pragma once

#include <cstdio>

#include "engine/host/Host.h"

/// Writes one JSON line for each call to another host, with secrets masked.
class HostLog : public Engine::Host {
public:
    HostLog(std::shared_ptr<Host> host, const std::string& file);

    std::string Call(const std::string& method, const std::vector<Argument>& arguments) override;

private:
    std::shared_ptr<Host> host;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream;
};
