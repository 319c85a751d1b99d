#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/base/Error.h"
#include "platform/modules/BaseModule.h"

namespace SDK::Scripts::Module {

/// Makes the platform modules, in the order in which they hear events, and finds them by class.
class ModuleManager {
public:
    ModuleManager();

    void OnInit();

    /// The module whose class is exactly `T`, or null.
    template <class T>
    T* Module() const {
        return static_cast<T*>(Find(typeid(T)));
    }

    /// Raises when there is none.
    template <class T>
    T& Require() const {
        return Engine::Require(Module<T>(), "the platform module");
    }

private:
    struct Entry {
        std::string className;
        std::unique_ptr<BaseModule> module;
    };

    BaseModule* Find(const std::type_info& type) const;

    std::vector<Entry> moduleList;
};

}  // namespace SDK::Scripts::Module
