#pragma once

#include "engine/toolkit/Element.h"
#include "engine/widgets/Image.h"

namespace Engine::Toolkit {

/// Shows a sprite, sliced if it has a border. Without one it draws nothing.
class Picture : public Element {
public:
    /// What it draws with: its colour, fill and material.
    Image& GetGraphic() const { return *image; }

    Sprite* GetSprite() const { return image->GetSprite(); }

    /// A picture without a size takes the sprite's.
    void SetSprite(Ref<Sprite> sprite);

    /// Shows the whole of a texture.
    Texture* GetTexture() const { return image->GetMainTexture(); }
    void SetTexture(Ref<Texture> texture);

protected:
    void OnAttach() override;
    void Dismantle() override;

private:
    Ref<Image> image;
    Ref<Sprite> ownSprite;
};

}  // namespace Engine::Toolkit
