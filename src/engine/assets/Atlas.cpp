/*
 * Turns a JSON list of sprites into an atlas that hands out shared copies by name. A text entry
 * refers to a sprite elsewhere, while an object entry makes a new sprite in the same import. The
 * atlas destroys the copies it made, not the sprites they come from.
 */
#include "engine/assets/Atlas.h"

#include "engine/assets/Importer.h"

namespace Engine {
namespace {

Sprite& ReadRegion(Import& import, const ContentNode& node, Texture* sheet) {
    Sprite& sprite = import.Make<Sprite>();
    sprite.SetName(node["name"].Text());
    sprite.texture = sheet;
    LoadFields(sprite, node, {"name"});
    if (!sprite.texture) node.Fail("a texture expected");
    // A rect left at its default means the whole texture.
    if (sprite.rect == Rect{}) sprite.rect = Sprite::WholeOf(*sprite.texture);
    return sprite;
}

}  // namespace

void Atlas::Read(Import& import) {
    const ContentNode root = import.Json();
    root.AllowOnly({"texture", "sprites"});
    const auto texture = root.Find("texture");
    Texture* sheet = texture ? texture->As<Texture*>() : nullptr;

    // Made before the regions, because the first asset of an import is its main one.
    Atlas& atlas = import.Make<Atlas>();
    for (const ContentNode& node : root["sprites"].Elements())
        atlas.entries.push_back({node.IsText() ? node.As<Sprite*>() : &ReadRegion(import, node, sheet)});
}

Sprite* Atlas::GetSprite(std::string_view name) {
    for (auto& [sprite, copy] : entries) {
        if (!sprite || sprite->GetName() != name) continue;
        if (!copy) copy = Instantiate(*sprite);
        return copy;
    }
    return nullptr;
}

void Atlas::Dismantle() {
    for (const Entry& entry : entries) Destroy(entry.copy);
}

}  // namespace Engine
