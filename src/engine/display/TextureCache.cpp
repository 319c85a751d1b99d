/*
 * Keeps one Held for each texture and brings it up to date only when it is asked for. Ordinary
 * textures are uploaded in Prepare when their version changes. Render textures are allocated in
 * DrawInto, and their samples are merged by Resolve once Prepare or ReadFrom needs the pixels. An
 * empty `version` means that there is nothing to show yet, and Prepare then answers white.
 */
#include "engine/display/TextureCache.h"

#include "engine/base/Device.h"
#include "engine/render/RenderTexture.h"

namespace Engine {
namespace {

void SetImage(Gl::Size size, const ByteColor* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void SetSampling(const Texture& texture, bool mipmapped) {
    const GLint filter = texture.smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Only a texture with a full chain of mipmaps may use a mipmap filter; a render texture has a
    // single level and would have nothing to choose from.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmapped && texture.smooth ? GL_LINEAR_MIPMAP_NEAREST : filter);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Attach(GLenum attachment, GLuint buffer, GLenum format, Gl::Size size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // All attachments of a framebuffer must agree in their samples, so colour and depth both come
    // through here with the same count. Zero asks for plain storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.width, size.height);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

TextureCache::TextureCache() {
    constexpr ByteColor pixel;
    glBindTexture(GL_TEXTURE_2D, white);
    SetImage({1, 1}, &pixel);
    // The default minifying filter expects mipmaps, and without them the texture would be
    // incomplete and read as black.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
}

GLuint TextureCache::Prepare(const Texture* texture) {
    if (!texture) return white;
    Held& copy = held[*texture];
    const bool drawnInto = dynamic_cast<const RenderTexture*>(texture) != nullptr;
    // A render texture has no pixels to upload. One that was never drawn into has no version
    // either, and so comes out white below.
    if (drawnInto)
        Resolve(copy);
    else if (copy.version != texture->GetVersion() && !texture->Pixels().empty())
        Upload(*texture, copy);
    else if (!copy.version && !texture->GetSource().empty())
        UploadFromSource(*texture, copy);
    if (!copy.version) return white;

    // Sampling settings stay with the texture object, so they are set only when they differ from
    // the last ones. A new Held has none, which makes its first use set them.
    if (const std::pair wanted{texture->smooth, texture->repeats}; copy.smoothAndRepeating != wanted) {
        copy.smoothAndRepeating = wanted;
        glBindTexture(GL_TEXTURE_2D, copy.texture);
        SetSampling(*texture, !drawnInto);
    }
    return copy.texture;
}

Vec2 TextureCache::DrawInto(const RenderTexture& target) {
    Gl::Size size{target.GetWidth(), target.GetHeight()};
    // A target that claims the size of the screen gets the window's true pixels instead. Claiming
    // 1280 by 720 in a picture of 1920 by 1080, it answers a scale of 1.5 both ways.
    if (size == Gl::Size{Device::Current().screenWidth, Device::Current().screenHeight} && screenPixels.width > 0)
        size = screenPixels;
    const int wantedSamples = target.GetDepthBits() > 0 ? samples : 1;

    Held& pixels = held[target];
    if (pixels.size != size || pixels.samples != wantedSamples) {
        // Storage from glTexStorage2D cannot change its size, so a new size or sample count takes
        // a wholly new Held, and the old pixels are gone. Version 0 marks it as having storage.
        pixels = {.version = 0, .size = size, .samples = wantedSamples};
        Allocate(target, pixels);
    }
    // Set at each call, as whatever is drawn next makes the plain copy stale.
    pixels.unresolved = pixels.samples > 1;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, pixels.unresolved ? pixels.sampled : pixels.plain);
    glViewport(0, 0, size.width, size.height);
    return {static_cast<float>(size.width) / static_cast<float>(target.GetWidth()),
            static_cast<float>(size.height) / static_cast<float>(target.GetHeight())};
}

Gl::Size TextureCache::ReadFrom(const RenderTexture& source) {
    Held& pixels = held[source];
    Resolve(pixels);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, pixels.plain);
    return pixels.size;
}

void TextureCache::Upload(const Texture& texture, Held& copy) {
    copy.version = texture.GetVersion();
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    SetImage({texture.GetWidth(), texture.GetHeight()}, texture.Pixels().data());
    glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureCache::UploadFromSource(const Texture& texture, Held& copy) {
    Texture& decoded = Create<Texture>();
    // The copy takes the version of the decoded texture. If decoding fails, the version stays
    // empty and Prepare answers white.
    if (decoded.Decode(texture.GetSource())) Upload(decoded, copy);
    Destroy(&decoded);
}

void TextureCache::Allocate(const RenderTexture& target, Held& pixels) {
    const GLenum format = target.GetFormat() == RenderTextureFormat::Rgb565 ? GL_RGB565 : GL_RGBA8;
    glBindTexture(GL_TEXTURE_2D, pixels.texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, pixels.size.width, pixels.size.height);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, pixels.plain);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pixels.texture, 0);

    if (pixels.samples > 1) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, pixels.sampled);
        Attach(GL_COLOR_ATTACHMENT0, pixels.sampledColor, format, pixels.size, pixels.samples);
    }
    // Depth goes to the framebuffer bound last, which is `sampled` when there are several samples
    // and `plain` otherwise.
    if (target.GetDepthBits() > 0)
        Attach(GL_DEPTH_STENCIL_ATTACHMENT, pixels.depth, GL_DEPTH24_STENCIL8, pixels.size, pixels.samples);
}

void TextureCache::Resolve(Held& pixels) {
    // Clearing the mark at once means that repeated reads cost one blit for each time the target
    // was drawn into.
    if (!std::exchange(pixels.unresolved, false)) return;
    GLint drawing = 0;
    // Prepare can be called while another target is being drawn into, so that binding is put back
    // at the end.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, pixels.sampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, pixels.plain);
    const auto [width, height] = pixels.size;
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawing));
}

}  // namespace Engine
