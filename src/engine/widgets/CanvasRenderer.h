#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Tints and fades the graphic of its object without its vertices being built again. Every graphic has one.
class CanvasRenderer : public Component {
public:
    Color tint;  ///< A control sets it to show its state.
    float alpha = 1;
};

}  // namespace Engine
