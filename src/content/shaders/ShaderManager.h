#pragma once

#include <map>

#include "core/framework/BaseManager.h"

namespace Engine {
class Shader;
class ShaderVariantCollection;
}  // namespace Engine

namespace Velmor::Manager {

struct ShaderCollectionInfo {
    std::string shaderName;
    Engine::Ref<Engine::ShaderVariantCollection> varCols;
};

/// Keeps the game's shaders by name, and has them compiled before they are first drawn.
class ShaderManager : public BaseManager {
public:
    /// `initOK` runs once all the shader bundles have arrived and their shaders are warmed up, one in each frame.
    void LoadShaders(Engine::Action initOK = nullptr);

    /// The first shader of a name stays.
    void AddShader(const std::string& name, Engine::Shader* shader);
    Engine::Shader* GetShader(const std::string& shaderName) const;

    bool bHadInit = false;  ///< The built-in outline shader has been added.

private:
    std::map<std::string, Engine::Ref<Engine::Shader>> mShaders;
};

}  // namespace Velmor::Manager
