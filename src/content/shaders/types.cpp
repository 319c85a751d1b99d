/*
 * Gives the type registry the shader manager, derived from BaseManager, under its dotted name; a
 * member left out of this chain is missing from that description.
 */
#include "content/shaders/ShaderManager.h"
#include "engine/render/Shader.h"
#include "engine/types/Describer.h"

using namespace Velmor::Manager;

void DescribeShaderTypes(Engine::Types& types) {
    types.Class<ShaderManager, BaseManager>("Velmor.Manager.ShaderManager")
        .Method<&ShaderManager::LoadShaders>("LoadShaders", nullptr)
        .Method<&ShaderManager::AddShader>("AddShader")
        .Method<&ShaderManager::GetShader>("GetShader")
        .Field<&ShaderManager::bHadInit>("bHadInit");
}
