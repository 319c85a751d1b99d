#pragma once

#include "engine/assets/AssetRequest.h"
#include "engine/scene/Component.h"
#include "script/Value.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
}  // namespace Engine

/// Names addressable content, which is loaded only when it is wanted.
struct AssetReference {
    std::string key;
};

struct AssetReferenceAtlas : AssetReference {
    AssetReferenceAtlas() = default;
    explicit AssetReferenceAtlas(std::string key) : AssetReference{std::move(key)} {}
};

/// Hands the sprites of three addressable sheets to the scripts.
class AddressableSpriteLoader : public Engine::Component {
public:
    using Sprites = std::vector<Engine::Ref<Engine::Sprite>>;

    static constexpr int sheetSize = 150;

    /// The path only chooses the sheet. The function gets `sheetSize` entries, null after the last sprite; it takes the
    /// place of one that still waits for the same sheet.
    void LoadAssetAsyncBy(std::string_view path, Script::Function func);

    // Each takes a finished request.
    void SheetDone1(const Engine::AssetRequest& request) { SheetDone(request, sprites1, luaFunc1); }
    void SheetDone2(const Engine::AssetRequest& request) { SheetDone(request, sprites2, luaFunc2); }
    void SheetDone3(const Engine::AssetRequest& request) { SheetDone(request, sprites3, luaFunc3); }
    void SingleDone(const Engine::AssetRequest& request);
    void AtlasDone(const Engine::AssetRequest& request);
    void SheetSubDone(const Engine::AssetRequest& request) { Show(request, 3, "no sprite in sheet here."); }
    void AtlasSubDone(const Engine::AssetRequest& request) { Show(request, 4, "no sprite in atlas here."); }
    void SheetNameSubDone(const Engine::AssetRequest& request) { Show(request, 5, "no sprite in sheet here."); }
    void AtlasNameSubDone(const Engine::AssetRequest& request) { Show(request, 6, "no sprite in atlas here."); }

    AssetReference singleSpriteReference;
    std::vector<AssetReference> spriteSheetReferences;
    AssetReference spriteSheetReference;
    AssetReferenceAtlas spriteAtlasReference;
    AssetReference spriteSubAssetReference;
    AssetReference atlasSubAssetReference;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> spritesToChange;
    Sprites sprites1, sprites2, sprites3;
    int loadType = 0;
    Script::Function luaFunc1, luaFunc2, luaFunc3;

private:
    void OnStart() override;

    static void SheetDone(const Engine::AssetRequest& request, Sprites& sprites, Script::Function func);
    void Show(const Engine::AssetRequest& request, int renderer, std::string_view failure);
};
