/*
 * Draws a sprite or a whole texture through an image component on the element's own object, and
 * owns only the sprite that it wraps around a texture.
 */
#include "engine/toolkit/Picture.h"

#include "engine/scene/SceneObject.h"

namespace Engine::Toolkit {
namespace {

class SpriteImage final : public Image {
    void BuildVertices(VertexStream& stream) override {
        if (GetSprite()) Image::BuildVertices(stream);
    }
};

}  // namespace

void Picture::OnAttach() {
    Element::OnAttach();
    image = GetObject().AddComponent<SpriteImage>();
}

void Picture::Dismantle() {
    Destroy(ownSprite);
    Element::Dismantle();
}

void Picture::SetSprite(Ref<Sprite> sprite) {
    image->SetSprite(sprite);
    if (!sprite) return;
    // A fill set through the graphic is kept; otherwise a border on any side selects slicing.
    if (image->GetImageType() != ImageType::Filled)
        image->SetImageType(sprite->border == Vec4{} ? ImageType::Simple : ImageType::Sliced);
    if (GetOwnSize() == Vec2{} && GetStretch() == Vec2{}) SetSize(sprite->rect.Size());
}

void Picture::SetTexture(Ref<Texture> texture) {
    // Frees the wrapper of the texture before.
    Destroy(ownSprite);
    ownSprite = texture ? &Create<Sprite>(*texture) : nullptr;
    SetSprite(ownSprite);
}

}  // namespace Engine::Toolkit
