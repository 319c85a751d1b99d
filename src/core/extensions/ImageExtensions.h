#pragma once

namespace Engine {
class Image;
}

/// Shows and hides an image by its alpha. Null is ignored.
namespace Velmor::Extensions::ImageExtensions {

void Enable(Engine::Image* image);

/// Takes its sprite away too.
void Disable(Engine::Image* image);

}  // namespace Velmor::Extensions::ImageExtensions
