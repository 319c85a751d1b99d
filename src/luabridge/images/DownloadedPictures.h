#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"

/// The pictures that downloads have made, each freed once nothing holds it (see `Engine::HoldersOf`): no reference
/// of the engine's or of the game's, and no script value. A look costs little, but one is taken only when the
/// pictures not yet freed pass a budget, after the scripts' collector has ended a cycle (which lets go of script
/// values), and after a single scene load: at most once a frame, at its start, when whatever the frame before
/// destroyed has let go of them. Main thread only.
class DownloadedPictures {
public:
    /// How the scripts' memory is collected: in steps, as for so many new kilobytes (false, doing nothing, while a
    /// script has stopped the collector), or in full (both may raise), and how many cycles the collector has ended.
    struct Collector {
        std::function<bool(std::size_t kilobytes)> step;
        std::function<void()> collect;
        std::function<std::uint64_t()> cycles;
    };

    explicit DownloadedPictures(Collector collector);
    DownloadedPictures(const DownloadedPictures&) = delete;
    DownloadedPictures& operator=(const DownloadedPictures&) = delete;

    /// The one for the game's scripts.
    static DownloadedPictures& Instance();

    /// Once it is on show. A raw image has no sprite.
    void Add(Engine::Texture& texture, Engine::Sprite* sprite = nullptr);

    std::size_t Count() const { return pictures.size(); }

    /// Of how much the collector is still to be told, in bytes.
    std::size_t Owed() const { return owed; }

    // So many pictures may wait to be freed: a list of avatars makes a few dozen small ones, and a few large ones
    // take as much memory.
    static constexpr std::size_t budgetCount = 16;
    static constexpr std::size_t budgetBytes = std::size_t(16) << 20;

    /// A picture that only script values hold is let go of by the scripts' collector, which is told of it as of so
    /// much new memory (half its pixels, and no less than this for the rest): the collector then keeps pace with
    /// pictures as with the scripts' own garbage, at a cost that grows with the picture and not with the scripts'
    /// memory, and that stays below what decoding the picture cost (each byte told costs it two of work).
    static constexpr std::size_t leastWorth = std::size_t(64) << 10;

    /// The collector pays in one step for all it is told of at once, and a look may find many pictures: it is told
    /// of no more than this in a frame, and of the rest in the frames that follow. Once it has been told of all, and
    /// while any picture waits for it, it is told of `leastWorth` in each frame, so that it goes on cycling.
    static constexpr std::size_t stepBudget = std::size_t(512) << 10;

    /// In frames: a picture is looked at no later than this after it came.
    static constexpr int lookDelay = 60;

private:
    /// Not a holder: a plain pointer, good while its handle lives.
    struct Picture {
        Engine::Handle textureHandle;
        Engine::Texture* texture;
        Engine::Handle spriteHandle;
        Engine::Sprite* sprite;
        std::size_t bytes;
        bool told = false;  ///< The collector knows of it.
    };

    void Sweep();

    /// Tells the collector of what is owed, up to the budget. Answers whether it was told anything.
    bool Pay();

    /// Answers the worth of those that only script values hold, and of which the collector has not been told.
    std::size_t FreeUnheld();

    Collector collector;
    std::vector<Picture> pictures;
    std::size_t pixelBytes = 0;
    std::size_t keptCount = 0;  ///< Still held at the last look.
    std::size_t keptBytes = 0;
    std::size_t owed = 0;              ///< The worth of which the collector is still to be told.
    std::size_t waitingOnScripts = 0;  ///< Of those still held at the last look, held by script values alone.
    std::uint64_t cyclesSeen = 0;
    int framesUnlooked = 0;  ///< Since the last look, while some are not looked at yet.
    bool due = false;
    bool inFull = false;  ///< At a single scene load.
};
