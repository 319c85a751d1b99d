/*
 * Takes a frame from its settings to the window or to a PNG. BeginFrame comes first: it sets the
 * sample count, shadow map size and true screen size that later draws through the shared pen rely
 * on, and starts the clock that Show reads. Cameras draw through `views`, DrawOverlays adds to
 * their picture, and Show or Photograph then reads that render texture back.
 */
#include "engine/display/Studio.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/assets/Font.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Clock.h"
#include "engine/base/ScopeExit.h"
#include "engine/render/Labels.h"
#include "engine/render/Lettering.h"
#include "engine/render/RenderTexture.h"

namespace Engine {
namespace {

// Every OpenGL ES 3 device has these.
constexpr int fineSamples = 4, fineShadowSide = 2048;
constexpr int quickSamples = 1, quickShadowSide = 1024;

// A window whose slow frames come to outnumber the others by this many is drawn the quick way from then on.
constexpr double slowFrameSeconds = 0.06;
constexpr int mostSlowFrames = 20;

/// How far a turned widget may reach out of the screen.
constexpr float overlayDepth = 10'000;

/// Each pixel becomes the mean of those that it covers.
void Shrink(std::span<const ByteColor> pixels, Gl::Size size, Texture& smaller) {
    // Neither side may exceed the source's, or a pixel would cover nothing and the mean would
    // divide by zero. Five columns shrunk to two split into 0 to 1 and 2 to 4, so none is lost or
    // counted twice.
    const int width = smaller.GetWidth(), height = smaller.GetHeight();
    auto result = smaller.EditPixels().begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Every summand has alpha 1, so the sum's alpha is the number of pixels, and the mean
            // comes out opaque.
            Color sum = Color::clear;
            for (int row = y * size.height / height; row < (y + 1) * size.height / height; ++row)
                for (int column = x * size.width / width; column < (x + 1) * size.width / width; ++column)
                    sum = sum + ToColor(pixels[row * size.width + column]).WithAlpha(1);
            *result++ = ToByteColor(sum * (1 / sum.a));
        }
    }
}

}  // namespace

// The window is the first member, so its context exists before the pen and the views are made, and
// outlives them.
Studio::Studio(const std::string& title, bool shown) : window(title, shown) { glDisable(GL_DITHER); }

void Studio::BeginFrame(bool forScreenshot) {
    const bool fine = forScreenshot || slowFrames < mostSlowFrames;
    frameBegan = Clock::RealTime();
    // Without a size here, DrawInto keeps each render texture's own, so a screenshot does not
    // depend on the window.
    pen.textures.screenPixels = forScreenshot ? Gl::Size{} : window.GetPicture().size;
    pen.textures.samples = fine ? fineSamples : quickSamples;
    views.shadowMapSide = fine ? fineShadowSide : quickShadowSide;
}

void Studio::Copy(const Texture* source, const RenderTexture& target, const Material* material, int pass) {
    Geometry whole;
    whole.AddRect({-1, -1, 2, 2}, {0, 0, 1, 1});
    pen.textures.DrawInto(target);
    pen.SetView({});
    // A pass number belongs to the caller's material and means nothing for the default one.
    if (!material) pass = Stroke::allPasses;
    pen.Draw({.material = material ? *material : Material::Default(Shader::copy),
              .texture = source,
              .pass = pass,
              .onTop = true},
             whole);
}

void Studio::DrawOverlays(const RenderTexture& screen) {
    const Vec2 size = Sprite::WholeOf(screen).Size();
    overlays.Build(nullptr);
    const Vec2 pixelScale = pen.textures.DrawInto(screen);
    pen.SetView({.viewProjection = glm::ortho(0.0f, size.x, 0.0f, size.y, -overlayDepth, overlayDepth)});
    // Only depth is cleared, as the cameras' picture must stay beneath.
    pen.Clear(true, false, {});
    while (overlays.Next()) overlays.DrawNext(pen, pixelScale);

    Font& font = Font::BuiltIn();
    for (const Label& label : Labels::All()) {
        Geometry letters;
        Lettering{font, label.text, Clamp(label.fontSize, 1, Font::largestGlyph)}.AddTo(letters, label.color);
        // Labels measure down from the top but this view measures up: on a screen 720 high, an
        // `area.y` of 10 becomes 710.
        pen.Draw({.material = Material::Default(Shader::ui),
                  .toWorld = {.origin = {label.area.x, size.y - label.area.y, 0}},
                  .texture = &font.GetTexture(),
                  .onTop = true},
                 letters);
    }
}

void Studio::Show(const RenderTexture& screen) {
    const Gl::Size drawn = pen.textures.ReadFrom(screen);
    const auto [x, y, size] = window.GetPicture();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // This blackens the bars that the picture leaves when the window has another shape.
    pen.Clear(false, true, Color::black);
    glBlitFramebuffer(0, 0, drawn.width, drawn.height, x, y, x + size.width, y + size.height, GL_COLOR_BUFFER_BIT,
                      drawn == size ? GL_NEAREST : GL_LINEAR);
    window.Present();

    const bool slow = Clock::RealTime() - frameBegan > slowFrameSeconds;
    // A slow frame adds one and any other takes one away, down to 0. At 20 the count is frozen, so
    // the window cannot switch back and forth between the two ways.
    if (slowFrames < mostSlowFrames) slowFrames = std::max(slowFrames + (slow ? 1 : -1), 0);
}

std::string Studio::Photograph(const RenderTexture& screen, int width) {
    const Gl::Size size = pen.textures.ReadFrom(screen);
    std::vector<ByteColor> pixels(static_cast<std::size_t>(size.width) * size.height);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    if (width <= 0 || width > size.width) width = size.width;
    // The height follows the screen's shape: 1920 by 1080 at a width of 640 gives 360.
    Texture& picture = Create<Texture>(width, size.height * width / size.width);
    const ScopeExit release([&] { Destroy(&picture); });
    Shrink(pixels, size, picture);
    return picture.EncodePng();
}

}  // namespace Engine
