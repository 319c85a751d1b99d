#pragma once

#include "engine/render/ModelRenderer.h"

namespace Engine {

/// Draws a mesh as it stands.
class MeshRenderer : public ModelRenderer {};

}  // namespace Engine
