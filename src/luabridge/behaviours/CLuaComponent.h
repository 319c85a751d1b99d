#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Velmor::Component {

/// Reports its object's life cycle to the scripts' table `Main`, under a name that the content gives it.
class CLuaComponent : public Engine::Component {
public:
    std::string componentName;  ///< Without one, nothing is reported.
    bool autoCallLuaEvent = true;

private:
    void OnCreate() override;
    void OnEnable() override { Report("OnEnable"); }
    void OnStart() override { Report("Start"); }
    void OnDisable() override { Report("OnDisable"); }
    void OnDestroy() override { Report("OnDestroy"); }

    bool Reports() const { return autoCallLuaEvent && !componentName.empty(); }
    void Report(std::string_view event) const;
};

}  // namespace Velmor::Component
