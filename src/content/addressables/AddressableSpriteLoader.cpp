/*
 * A script's path selects a row of a small table, and that row says which sheet to load, which
 * field keeps the script's function and which method finishes the job. The finished sheet is
 * spread over a list of fixed length and handed to the function. The other finishing methods put a
 * single sprite on one of the listed renderers instead.
 */
#include "content/addressables/AddressableSpriteLoader.h"

#include "engine/assets/Addressables.h"
#include "engine/assets/Atlas.h"
#include "engine/base/Text.h"
#include "engine/render/SpriteRenderer.h"

using namespace Engine;

namespace {

using Loader = AddressableSpriteLoader;

struct Sheet {
    std::string_view pathPart;
    int reference;
    Script::Function Loader::* function;
    void (Loader::*done)(const AssetRequest&);
};

/// The first that fits is taken.
constexpr Sheet sheets[] = {
    {"Item", 1, &Loader::luaFunc2, &Loader::SheetDone2},
    {"CollectionSysCommon", 2, &Loader::luaFunc3, &Loader::SheetDone3},
    {"Common", 0, &Loader::luaFunc1, &Loader::SheetDone1},
};

}  // namespace

void Loader::OnStart() { sprites1 = sprites2 = sprites3 = Sprites(sheetSize); }

void Loader::LoadAssetAsyncBy(std::string_view path, Script::Function func) {
    // "CollectionSysCommon" also contains "Common", so it has to stand before it. A path that fits
    // no row loads nothing, and its function is not called.
    for (const Sheet& sheet : sheets) {
        if (!Text::Contains(path, sheet.pathPart)) continue;
        const auto request = Addressables::LoadAsync(At(spriteSheetReferences, sheet.reference).key, TypeOf<Sprite>());
        // The component may be gone by the time the request finishes, hence the test of self.
        request->Then([self = Ref(this), done = sheet.done, finished = request.get()] {
            if (self) (self.Get()->*done)(*finished);
        });
        this->*sheet.function = std::move(func);
        return;
    }
}

// The function is passed by value, so a script that asks for the same sheet again during the call
// replaces the field, not the function that is running.
void Loader::SheetDone(const AssetRequest& request, Sprites& sprites, Script::Function func) {
    const AssetList& loaded = request.GetAssets();
    if (loaded.empty()) return Log::Error("no sheets here.");
    // Cleared first, so that a shorter sheet leaves no sprites of the previous one behind.
    for (int i = 0; i < sheetSize; ++i) At(sprites, i) = nullptr;
    for (int i = 0; Object * asset : loaded) At(sprites, i++) = dynamic_cast<Sprite*>(asset);
    if (func) func(sprites);
}

void Loader::SingleDone(const AssetRequest& request) {
    if (!request.GetAsset()) Log::Error("no sprites here.");
}

void Loader::AtlasDone(const AssetRequest& request) {
    Atlas* atlas = request.GetAsset<Atlas>();
    if (!atlas) return Log::Error("no atlases here.");
    At(spritesToChange, 2)->sprite = atlas->GetSprite("u3");
}

void Loader::Show(const AssetRequest& request, int renderer, std::string_view failure) {
    Sprite* sprite = request.GetAsset<Sprite>();
    if (!sprite) return Log::Error(failure);
    At(spritesToChange, renderer)->sprite = sprite;
}
