#include "luabridge/images/DownloadedPictures.h"

#include <algorithm>

#include "core/framework/BaseBehaviour.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Loop.h"
#include "luabridge/state/LuaManager.h"

using namespace Engine;

DownloadedPictures::DownloadedPictures(Collector collector) : collector(std::move(collector)) {
    Loop::Add(Phase::Io, [this] {
        // Those not yet looked at are looked at after a while, however few, since the collector may not cycle.
        if (pictures.size() > keptCount && ++framesUnlooked >= lookDelay) due = true;
        if (due || (!pictures.empty() && this->collector.cycles() != cyclesSeen))
            Sweep();
        else
            Pay();
    });
    SceneLoader::SingleLoaded().Add([this] { due = inFull = true; });
}

DownloadedPictures& DownloadedPictures::Instance() {
    static const auto scripts = [] {
        const Velmor::Manager::LuaManager* manager = BaseBehaviour::luaMgr();
        return manager ? manager->Lua() : nullptr;
    };
    static DownloadedPictures& game = *new DownloadedPictures({
        [](std::size_t kilobytes) {
            Script::State* lua = scripts();
            return lua && lua->StepGarbage(kilobytes);
        },
        [] {
            if (Script::State* lua = scripts()) lua->CollectGarbage();
        },
        [] {
            const Script::State* lua = scripts();
            return lua ? lua->CollectionCycles() : 0;
        },
    });
    return game;
}

void DownloadedPictures::Add(Texture& texture, Sprite* sprite) {
    const std::size_t bytes = 4 * std::size_t(texture.GetWidth()) * std::size_t(texture.GetHeight());
    pictures.push_back({texture.GetHandle(), &texture, sprite ? sprite->GetHandle() : Handle{}, sprite, bytes});
    pixelBytes += bytes;
    due = due || pictures.size() > keptCount + budgetCount || pixelBytes > keptBytes + budgetBytes;
}

void DownloadedPictures::Sweep() {
    due = false;
    framesUnlooked = 0;
    // Those that only script values hold may be garbage, which the scripts' collector lets go of.
    owed += FreeUnheld();
    if (std::exchange(inFull, false)) {
        if (owed > 0 || pictures.size() > keptCount) {
            Guarded(collector.collect);
            owed = 0;
            FreeUnheld();
        }
    } else if (Pay()) {
        FreeUnheld();
    }
    keptCount = pictures.size();
    keptBytes = pixelBytes;
    cyclesSeen = collector.cycles();
}

bool DownloadedPictures::Pay() {
    const std::size_t now = std::min(owed, stepBudget);
    if (now == 0) {
        // Whatever the scripts do, their collector goes on cycling while a picture waits for it, at the least pace.
        if (waitingOnScripts > 0) Guarded([&] { collector.step(leastWorth >> 10); });
        return false;
    }
    // What a raising finaliser has cut short counts as told, so as not to meet it again in every frame.
    bool told = true;
    Guarded([&] { told = collector.step(now >> 10); });
    if (told) owed -= now;
    return told;
}

std::size_t DownloadedPictures::FreeUnheld() {
    std::size_t worth = 0;
    waitingOnScripts = 0;
    const auto heldStill = [&](Handle::Count holders, Picture& picture) {
        if (holders.references + holders.scriptValues == 0) return false;
        if (holders.references > 0) return true;
        ++waitingOnScripts;
        if (!std::exchange(picture.told, true)) worth += std::max(picture.bytes / 2, leastWorth);
        return true;
    };
    std::erase_if(pictures, [&](Picture& picture) {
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
    return worth;
}
