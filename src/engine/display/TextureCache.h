#pragma once

#include <optional>

#include "engine/display/Gl.h"

namespace Engine {

class RenderTexture;
class Texture;

/// The graphics device's copies of textures, and the pixels of render textures.
class TextureCache {
public:
    TextureCache();

    /// Brings the device's copy up to date. Null is white. This disturbs the active texture unit's binding.
    GLuint Prepare(const Texture* texture);

    /// Makes it what is drawn into, and answers its true pixels to one of those it says it has.
    Vec2 DrawInto(const RenderTexture& target);

    /// Makes it what pixels are read from, and answers its true size.
    Gl::Size ReadFrom(const RenderTexture& source);

    void Sweep() { held.Sweep(); }

    Gl::Size screenPixels;  ///< The true size of the render textures that are as large as the screen.
    int samples = 1;        ///< For each pixel of those that have a depth buffer.

private:
    struct Held {
        Gl::TextureName texture;
        std::optional<std::uint32_t> version;
        std::optional<std::pair<bool, bool>> smoothAndRepeating;

        // Of a render texture. With several samples it is drawn into `sampled`, and resolved into `plain` when read.
        Gl::Size size;
        int samples = 1;
        bool unresolved = false;
        Gl::Framebuffer plain, sampled;
        Gl::Renderbuffer sampledColor, depth;
    };

    static void Upload(const Texture& texture, Held& copy);
    static void UploadFromSource(const Texture& texture, Held& copy);
    static void Allocate(const RenderTexture& target, Held& pixels);
    static void Resolve(Held& pixels);

    Gl::TextureName white;
    Gl::PerAsset<Held> held;
};

}  // namespace Engine
