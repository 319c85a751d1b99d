/*
 * Packs given files through the real packer and opens the result, and makes small PNG images with
 * the engine's texture encoder.
 */
#include "support/game/PackedContent.h"

#include "engine/assets/Texture.h"
#include "engine/runtime/Package.h"
#include "pack/Pack.h"

namespace Support {

using namespace Engine;

void PackContent(const EngineTest& test, std::map<std::string, std::string> files) {
    // `emplace` leaves a caller's file alone; the default scene is added only along with the
    // default "package.json", which names it.
    if (files.emplace("package.json", R"({"title": "Test", "scenes": ["Resources/Init.scene.json"]})").second)
        files.emplace("Resources/Init.scene.json", R"({"children": []})");
    for (const auto& [path, bytes] : files) test.WriteFile("source/" + path, bytes);
    Pack::Run(test.Path("source"), test.Path(""));
    Package::Open(test.Path("package"));
}

std::string Png(int width, int height) {
    Texture& texture = Create<Texture>(width, height);
    std::string bytes = texture.EncodePng();
    Destroy(&texture);
    return bytes;
}

}  // namespace Support
