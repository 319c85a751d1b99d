/*
 * Holds the package's settings as plain data: one object with single values and with lists of
 * rules for textures, asset bundles and data bundles. It has no logic of its own, and types.cpp
 * registers its fields by name.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/types/Object.h"

// The values count 0, 1, 2, so MAX_2048 is 1; the size in the name has to be mapped, not cast.
enum class TextureSize { MAX_1024, MAX_2048, MAX_4096 };

struct TextureCompressInfo {
    std::string assetPath;
    TextureSize textureSize = TextureSize::MAX_1024;
    bool isDynamic = false;
};

enum class PackType { PackSingleFile, PackMultiFile, PackMultiDirectory };
enum class PackCompressType { PackCompressDirectory };

struct AssetBundlePackInfo {
    bool isPack = false;
    std::string assetPath;
    PackType packType = PackType::PackSingleFile;
    std::string fileExtName;
};

struct DataBundlePackInfo {
    std::string dataPath;
    PackCompressType packType = PackCompressType::PackCompressDirectory;
    std::string fileExtName;
};

/// The package's settings asset.
class GameSettings : public Engine::Object {
public:
    // Read at start-up.
    bool debugMode = false;
    bool logMode = false;
    bool luaByteMode = false;
    // Zero until a rate is given, unlike AppConst::GameFrameRate, which starts at 30.
    int GameFrameRate = 0;

    // Only for those who build packages.
    bool updateMode = false;
    bool guideMode = false;
    std::string uiAtlasPath;
    std::string uiTexturePath;
    std::string texturePackerPath;
    std::string oggSoundName;
    // -1 is no valid index into atlasSettings, so check it before use; the other two selected
    // indexes start the same way.
    int selectedAtlasIndex = -1;
    std::vector<TextureCompressInfo> atlasSettings;
    int selectedABIndex = -1;
    std::vector<AssetBundlePackInfo> assetBundlePackSetting;
    int selectedDatasIndex = -1;
    std::vector<DataBundlePackInfo> datasBundlePackSetting;
};
