#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class LineRenderer;
}

/// Draws the main camera's ray through the pointer, in red, when the device reports itself as the editor.
class TestRaycast : public Engine::Component {
    void OnLateFrame() override;

    Engine::Ref<Engine::LineRenderer> line;
};
