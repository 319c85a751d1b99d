#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Material;
}

/// Gives a die its skin, and picks one frame of the skin's texture strip.
class ChangeUV : public Engine::Component {
public:
    /// The skin is a dynamic resource, and is put on when it has been loaded.
    void LoadDiceMaterial(const std::string& resPath);

    /// The skin is one of `materials`, from 0. Raises when there is no such.
    void ResetMaterials(int index);

    /// Raises until there is a skin.
    void ChangeGoUV(int offset);

    Engine::Ref<Engine::SceneObject> go;     ///< The model, with a skinned mesh renderer.
    Engine::Ref<Engine::Material> material;  ///< The copy of the skin that is in use.
    std::vector<Engine::Ref<Engine::Material>> materials;
    float uv = 0;
    float uvSize = 7;  ///< Frames in the strip.

private:
    void Wear(const Engine::Material& skin);
};
