#pragma once

#include <string>
#include <vector>

#include "engine/types/Object.h"

enum class TextureSize { MAX_1024, MAX_2048, MAX_4096 };

struct TextureCompressInfo {
    std::string assetPath;
    TextureSize textureSize = TextureSize::MAX_1024;
    bool isDynamic = false;
};

/// The package's settings asset.
class GameSettings : public Engine::Object {
public:
    // Read at start-up.
    bool debugMode = false;
    bool logMode = false;
    bool luaByteMode = false;
    int GameFrameRate = 0;

    // Only for those who build packages.
    bool updateMode = false;
    bool guideMode = false;
    std::string uiAtlasPath;
    std::string uiTexturePath;
    std::string texturePackerPath;
    std::string oggSoundName;
    int selectedAtlasIndex = -1;
    std::vector<TextureCompressInfo> atlasSettings;
    int selectedABIndex = -1;
    int selectedDatasIndex = -1;
};
