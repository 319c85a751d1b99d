#pragma once

#include <vector>

#include "engine/assets/Sprite.h"

namespace Engine {

struct Import;

/// Sprites that are asked for by name.
class Atlas : public Object {
public:
    /// The importer of ".atlas.json".
    static void Read(Import& import);

    /// A copy of the sprite, named name + "(Clone)", that lives as long as the atlas. Null when there is none.
    Sprite* GetSprite(std::string_view name);

    int GetSpriteCount() const { return static_cast<int>(entries.size()); }

private:
    struct Entry {
        Ref<Sprite> sprite;
        Ref<Sprite> copy;  ///< Made once: no script can change a sprite, so all who ask may share it.
    };

    void Dismantle() override;

    std::vector<Entry> entries;
};

}  // namespace Engine
