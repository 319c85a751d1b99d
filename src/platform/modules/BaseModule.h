#pragma once

#include <string>
#include <string_view>

namespace SDK::Scripts::Plat {
class BaseGamePlat;
}

namespace SDK::Scripts::Module {

class IModule {
public:
    virtual ~IModule() = default;
};

/// A service between the bridge and the platform manager. It hears every platform event from its construction on, and
/// lives for the process, so its callbacks may use `this`. Main thread only.
class BaseModule : public IModule {
public:
    BaseModule();
    BaseModule(const BaseModule&) = delete;
    BaseModule& operator=(const BaseModule&) = delete;

    /// Once every module exists.
    virtual void OnInit() {}
    virtual void OnPlatEventBack(std::string_view /*methonName*/, int /*code*/, const std::string& /*data*/) {}

protected:
    static Plat::BaseGamePlat& Bridge();
};

}  // namespace SDK::Scripts::Module
