#pragma once

#include "engine/render/Shader.h"

namespace Engine {

/// Shaders, each with a set of keywords, to be compiled before they are first drawn.
class ShaderVariantCollection : public Object {
public:
    struct Variant {
        Ref<Shader> shader;
        std::vector<std::string> keywords;
    };

    void Add(Shader& shader, std::vector<std::string> keywords = {});

    void WarmUp();
    bool IsWarmedUp() const { return warmedUp; }

    std::vector<Variant> variants;

private:
    bool warmedUp = false;
};

}  // namespace Engine
