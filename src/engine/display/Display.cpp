/*
 * Passes the renderer's drawing calls on to a Studio, which is made at the start when a window is
 * wanted, and otherwise by the first call that cannot do without it. A screenshot request waits in
 * `wanted` until BeginFrame moves it to `ofThisFrame`; EndFrame then photographs the finished
 * screen and writes the file. EndFrame uses the studio unchecked, so it may follow only a
 * BeginFrame that returned true.
 */
#include "engine/display/Display.h"

#include "engine/audio/Speaker.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/display/Studio.h"
#include "engine/display/WindowEvents.h"
#include "engine/render/Graphics.h"
#include "engine/types/Describer.h"

namespace Engine {
namespace {

struct DisplayScope {};

Display* current = nullptr;

}  // namespace

Display::Display(const std::string& title, bool headless) {
    if (!headless) {
        try {
            studio = std::make_unique<Studio>(title, true);
            events = std::make_unique<WindowEvents>(studio->window);
        } catch (const Error& fault) {
            Log::Warning("running without a window ({})", fault.what());
        }
        if (events && !Speaker::OpenDevice()) Log::Info("playing no sound: there is no sound device");
    }
    current = this;
    Install(this);
    Graphics::Start();
}

Display::~Display() {
    Install(nullptr);
    current = nullptr;
}

void Display::Describe(Types& types) {
    types.Class<DisplayScope>("Engine.Display")
        .StaticProperty<[] { return current && current->HasWindow(); }>("hasWindow")
        .Static<[](std::string file, int width) {
            Require(current, "the display").RequestScreenshot(std::move(file), width);
        }>("Screenshot", 0);
}

void Display::RequestScreenshot(std::string file, int width) { wanted.push_back({std::move(file), width}); }

bool Display::FinishScreenshots() {
    if (!wanted.empty()) Graphics::DrawFrame();
    return !anyFailed;
}

void Display::PollEvents() {
    if (events) events->Poll();
}

bool Display::IsQuitAsked() const { return events && events->IsQuitAsked(); }

bool Display::BeginFrame() {
    if (studio) studio->pen.Sweep();
    // Taking the whole list empties `wanted`, so a request made while this frame is being drawn
    // waits for the next one.
    ofThisFrame = std::exchange(wanted, {});
    // A waiting screenshot forces the frame, even headless or with the window minimized. HasWindow
    // is asked first because without a window `studio` may be null.
    if (ofThisFrame.empty() && (!HasWindow() || studio->window.IsMinimized())) return false;
    if (!OpenStudio()) {
        for (const Screenshot& screenshot : ofThisFrame) Fail(screenshot, whyNoStudio);
        return false;
    }
    studio->BeginFrame(!ofThisFrame.empty());
    return true;
}

void Display::EndFrame(RenderTexture& screen) {
    studio->DrawOverlays(screen);
    for (const Screenshot& screenshot : ofThisFrame) {
        // Caught for each screenshot by itself, so that one bad path neither stops the others nor
        // keeps the frame from the window.
        try {
            Files::Write(screenshot.file, studio->Photograph(screen, screenshot.width));
        } catch (const std::exception& fault) {
            Fail(screenshot, fault.what());
        }
    }
    if (HasWindow()) studio->Show(screen);
}

void Display::DrawView(Camera& camera, RenderTexture& target) {
    if (OpenStudio()) studio->views.Draw(camera, target);
}

void Display::Copy(Texture* source, RenderTexture& target, Material* material, int pass) {
    if (OpenStudio()) studio->Copy(source, target, material, pass);
}

void Display::Clear(RenderTexture& target, bool depth, bool color, Color background) {
    // Unlike DrawView and Copy, this does not open a studio: a headless run that has drawn nothing
    // yet drops the clear and still loads no driver.
    if (!studio) return;
    studio->pen.textures.DrawInto(target);
    studio->pen.Clear(depth, color, background);
}

void Display::Compile(Shader& shader, const std::vector<std::string>& keywords) {
    if (!studio) return;
    for (int pass = 0; pass < std::ssize(shader.Passes()); ++pass) studio->pen.Compile(shader, pass, keywords);
}

Studio* Display::OpenStudio() {
    // The stored reason also marks that opening has failed, so later calls return null at once
    // instead of trying again.
    if (!studio && whyNoStudio.empty()) {
        try {
            studio = std::make_unique<Studio>("", false);
        } catch (const Error& fault) {
            whyNoStudio = fault.what();
        }
    }
    return studio.get();
}

void Display::Fail(const Screenshot& screenshot, std::string_view reason) {
    anyFailed = true;
    Log::Error("the screenshot {} cannot be taken: {}", screenshot.file, reason);
}

}  // namespace Engine
