#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"

/// The pictures that downloads have made, each freed once nothing holds it (see `Engine::HoldersOf`): no reference
/// of the engine's or of the game's, and no script value. A look costs little, but one is taken only when the
/// pictures not yet freed pass a budget, and after a single scene load: at most once a frame, at its start, when
/// whatever the frame before destroyed has let go of them. Main thread only.
class DownloadedPictures {
public:
    /// `collect` is a full collection of the scripts' memory, which may raise.
    explicit DownloadedPictures(std::function<void()> collect);
    DownloadedPictures(const DownloadedPictures&) = delete;
    DownloadedPictures& operator=(const DownloadedPictures&) = delete;

    /// The one for the game's scripts.
    static DownloadedPictures& Instance();

    /// Once it is on show. A raw image has no sprite.
    void Add(Engine::Texture& texture, Engine::Sprite* sprite = nullptr);

    std::size_t Count() const { return pictures.size(); }

    // So many pictures may wait to be freed: a list of avatars makes a few dozen small ones, and a few large ones
    // take as much memory.
    static constexpr std::size_t budgetCount = 16;
    static constexpr std::size_t budgetBytes = std::size_t(16) << 20;

    // A full collection of the scripts' memory costs as much as they hold, so it waits for more of the pictures that
    // only script values hold.
    static constexpr std::size_t collectionCount = 64;
    static constexpr std::size_t collectionBytes = std::size_t(32) << 20;

private:
    /// Not a holder: a plain pointer, good while its handle lives.
    struct Picture {
        Engine::Handle textureHandle;
        Engine::Texture* texture;
        Engine::Handle spriteHandle;
        Engine::Sprite* sprite;
        std::size_t bytes;
    };

    struct Held {
        std::size_t count = 0;
        std::size_t bytes = 0;
    };

    void Sweep();

    /// Answers what only script values hold.
    Held FreeUnheld();

    std::function<void()> collect;
    std::vector<Picture> pictures;
    std::size_t pixelBytes = 0;
    std::size_t keptCount = 0;  ///< Still held at the last look.
    std::size_t keptBytes = 0;
    bool due = false;
};
