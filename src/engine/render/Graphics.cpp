/*
 * Runs the drawing of each frame. `Start` brings the lasting `Frames` into being, whose
 * constructor hooks `DrawFrame` into the loop. `DrawFrame` passes the active cameras to `Render`,
 * which has the painter draw the view and then applies the camera's active effects one after
 * another to the same target. `Frames` also holds the shared screen texture and the flag that
 * stops effects from nesting.
 */
#include "engine/render/Graphics.h"

#include "engine/base/Device.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/base/Loop.h"
#include "engine/base/ScopeExit.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace Engine::Graphics {
namespace {

constexpr int screenDepthBits = 24;

void DrawCameras() {
    // A copy of the list, so the loops stay valid if an effect's code changes the set of cameras.
    const std::vector<Camera*> cameras = Camera::All();
    // Cameras with a target texture go first, so that their pictures are ready for the cameras
    // that draw to the screen.
    for (const bool toScreen : {false, true})
        for (Camera* camera : cameras)
            if (camera->IsActive() && !camera->targetTexture == toScreen) Render(*camera);
}

struct Frames {
    Frames() { Loop::Add(Phase::Drawing, &DrawFrame); }

    Ref<RenderTexture> screen;
    bool insideEffect = false;
};

void Apply(ImageEffect& effect, RenderTexture& target) {
    RenderTexture& source = RenderTexture::GetTemporary(target.GetWidth(), target.GetHeight());
    // The effect reads the picture so far from `source` while it overwrites `target`; one texture
    // could not serve as both.
    Copy(&target, source);
    Guarded([&] { effect.OnRenderImage(source, target); });
    RenderTexture::ReleaseTemporary(&source);
}

}  // namespace

void Start() { Lasting<Frames>(); }

void DrawFrame() {
    Painter& painter = Painter::Current();
    if (painter.BeginFrame()) {
        Clear(true, true, Color::black);
        DrawCameras();
        painter.EndFrame(Screen());
    } else {
        Painter::Install(nullptr);
        // The cameras still run without a frame to draw, so effects get their calls. The painter
        // is put back even if one of them throws.
        const ScopeExit restore([&] { Painter::Install(&painter); });
        DrawCameras();
    }
}

RenderTexture& Screen() {
    const Device& device = Device::Current();
    Ref<RenderTexture>& screen = Lasting<Frames>().screen;
    // A change of device size replaces the texture, so a reference from an earlier frame may be
    // out of date.
    if (!screen || screen->GetWidth() != device.screenWidth || screen->GetHeight() != device.screenHeight) {
        DestroyLater(screen);
        screen = Create<RenderTexture>(device.screenWidth, device.screenHeight, screenDepthBits);
    }
    return *screen;
}

void Render(Camera& camera) {
    RenderTexture& target = camera.targetTexture ? *camera.targetTexture : Screen();
    Painter::Current().DrawView(camera, target);

    // A camera that an effect draws by hand gets no effects: it could be the effect's own.
    bool& insideEffect = Lasting<Frames>().insideEffect;
    // A nested call finds the flag already set and returns before `leave` exists, so only the
    // outermost call clears it.
    if (std::exchange(insideEffect, true)) return;
    const ScopeExit leave([&] { insideEffect = false; });
    for (ImageEffect* effect : camera.GetObject().GetComponents<ImageEffect>())
        if (effect->IsActive()) Apply(*effect, target);
}

void Copy(Texture* source, RenderTexture& target, Material* material, int pass) {
    if (source == &target) throw Error("a texture cannot be copied into itself");
    Painter::Current().Copy(source, target, material, pass);
}

void Clear(bool depth, bool color, Color background) { Painter::Current().Clear(Screen(), depth, color, background); }

}  // namespace Engine::Graphics
