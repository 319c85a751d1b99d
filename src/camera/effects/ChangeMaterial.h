#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
}

enum class RenderingMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

/// Makes models translucent, and solid again.
class ChangeMaterial : public Engine::Component {
public:
    /// Puts a translucent copy in the place of the first material of the object's mesh renderer, and answers that
    /// material; null when there is none.
    static Engine::Material* ChangeShader(Engine::SceneObject& go, bool isCheckDragBuilding);

    /// Null is ignored.
    static void RevertShader(Engine::SceneObject& go, Engine::Material* m);

    /// An unknown mode is ignored.
    static void SetMaterialRenderingMode(Engine::Material& material, RenderingMode mode);

    /// At most half opaque.
    static Engine::Color RandomColor();
};
