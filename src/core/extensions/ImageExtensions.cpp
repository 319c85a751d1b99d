/*
 * Shows an image by setting its alpha to 1 and hides it with 0, keeping the rest of its colour.
 */
#include "core/extensions/ImageExtensions.h"

#include "engine/widgets/Image.h"

namespace Velmor::Extensions::ImageExtensions {
namespace {

void SetAlpha(Engine::Image& image, float alpha) {
    Engine::Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

}  // namespace

void Enable(Engine::Image* image) {
    if (image) SetAlpha(*image, 1);
}

void Disable(Engine::Image* image) {
    if (!image) return;
    // Enable does not bring the sprite back; the caller has to set one again.
    image->SetSprite(nullptr);
    SetAlpha(*image, 0);
}

}  // namespace Velmor::Extensions::ImageExtensions
