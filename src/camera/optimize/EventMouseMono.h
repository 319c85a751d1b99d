#pragma once

#include "engine/scene/Component.h"
#include "script/Value.h"

/// Forwards the pointer events of its object's collider to a Lua function, by name.
class EventMouseMono : public Engine::Component {
public:
    void SetFun(Script::Function function) { fun = std::move(function); }

private:
    void OnColliderPressed() override { Forward("OnMouseDown"); }
    void OnColliderReleased() override { Forward("OnMouseUp", IsUnderPointer()); }
    void OnColliderDragged() override { Forward("OnMouseDrag", IsUnderPointer()); }
    void OnColliderExited() override { Forward("OnMouseExit"); }

    void Forward(const auto&... arguments) const {
        if (fun) fun(arguments...);
    }

    /// As `OptimizeMain::useCamera` sees it; false without one.
    bool IsUnderPointer() const;

    Script::Function fun;
};
