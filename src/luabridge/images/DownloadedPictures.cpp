#include "luabridge/images/DownloadedPictures.h"

#include "core/framework/BaseBehaviour.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Lasting.h"
#include "engine/base/Loop.h"
#include "luabridge/state/LuaManager.h"

using namespace Engine;

DownloadedPictures::DownloadedPictures(std::function<void()> collect) : collect(std::move(collect)) {
    Loop::Add(Phase::Io, [this] {
        if (due) Sweep();
    });
    SceneLoader::SingleLoaded().Add([this] { due = true; });
}

DownloadedPictures& DownloadedPictures::Instance() {
    struct Game : DownloadedPictures {
        Game()
            : DownloadedPictures([] {
                  if (const Velmor::Manager::LuaManager* scripts = BaseBehaviour::luaMgr())
                      if (Script::State* lua = scripts->Lua()) lua->CollectGarbage();
              }) {}
    };
    return Lasting<Game>();
}

void DownloadedPictures::Add(Texture& texture, Sprite* sprite) {
    const std::size_t bytes = 4 * std::size_t(texture.GetWidth()) * std::size_t(texture.GetHeight());
    pictures.push_back({texture.GetHandle(), &texture, sprite ? sprite->GetHandle() : Handle{}, sprite, bytes});
    pixelBytes += bytes;
    due = due || pictures.size() > keptCount + budgetCount || pixelBytes > keptBytes + budgetBytes;
}

void DownloadedPictures::Sweep() {
    due = false;
    // Those that only script values hold may be garbage, which a full collection lets go of.
    if (const Held held = FreeUnheld(); held.count >= collectionCount || held.bytes >= collectionBytes) {
        Guarded(collect);
        FreeUnheld();
    }
    keptCount = pictures.size();
    keptBytes = pixelBytes;
}

DownloadedPictures::Held DownloadedPictures::FreeUnheld() {
    Held byScripts;
    const auto heldStill = [&](Handle::Count holders, const Picture& picture) {
        if (holders.references + holders.scriptValues == 0) return false;
        if (holders.references == 0) byScripts.count += 1, byScripts.bytes += picture.bytes;
        return true;
    };
    std::erase_if(pictures, [&](const Picture& picture) {
        // A sprite destroyed now still holds its texture until the end of the frame.
        bool spriteLetGo = false;
        if (picture.spriteHandle.IsAlive()) {
            if (heldStill(HoldersOf(*picture.sprite), picture)) return false;
            spriteLetGo = picture.sprite->texture.Get() == picture.texture;
            Destroy(picture.sprite);
        }
        if (picture.textureHandle.IsAlive()) {
            Handle::Count holders = HoldersOf(*picture.texture);
            holders.references -= spriteLetGo;
            if (heldStill(holders, picture)) return false;
            Destroy(picture.texture);
        }
        pixelBytes -= picture.bytes;
        return true;
    });
    return byScripts;
}
