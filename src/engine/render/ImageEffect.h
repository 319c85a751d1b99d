#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Material;
class RenderTexture;
class Shader;

/// The base of components that rework the picture of the camera on their object, in the order of adding.
class ImageEffect : public Component {
public:
    /// Fills `destination` from `source`, with `Graphics::Copy`. It is called every frame, drawn or not.
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;

protected:
    /// On a device without image effects, warns and disables the component.
    void OnStart() override;

    /// A new material, which the caller owns. Null for no shader, and for one that the device does not support.
    static Material* CreateMaterial(Shader* shader);
};

}  // namespace Engine
