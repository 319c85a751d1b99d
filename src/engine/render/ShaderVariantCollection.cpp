/*
 * Gathers shaders with their keywords and has the current painter compile them; adding another
 * clears the warmed-up flag.
 */
#include "engine/render/ShaderVariantCollection.h"

#include <algorithm>

#include "engine/render/Painter.h"

namespace Engine {

void ShaderVariantCollection::Add(Shader& shader, std::vector<std::string> keywords) {
    variants.push_back({shader, std::move(keywords)});
    warmedUp = false;
}

void ShaderVariantCollection::WarmUp() {
    for (Variant& variant : variants) {
        // Sorted, the same keywords listed in another order make the same request.
        std::ranges::sort(variant.keywords);
        if (variant.shader) Painter::Current().Compile(*variant.shader, variant.keywords);
    }
    warmedUp = true;
}

}  // namespace Engine
