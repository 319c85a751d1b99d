#pragma once

#include "engine/render/TextRenderer.h"

namespace Engine {

/// Plain text in the scene.
class TextMesh : public TextRenderer {};

}  // namespace Engine
