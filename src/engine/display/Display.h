#pragma once

#include <memory>

#include "engine/render/Painter.h"

namespace Engine {

class Studio;
class Types;
class WindowEvents;

/// Makes the pictures: in a window, or headless, where it draws only the frames that are photographed and what is drawn
/// by hand, and loads no graphics driver before then. There is one at a time.
class Display : private Painter {
public:
    /// Where no window can be had, it warns and is headless. A window plays sound, where there is a device.
    Display(const std::string& title, bool headless);
    ~Display() override;

    /// Gives scripts `Engine.Display`.
    static void Describe(Types& types);

    /// Has the next frame that is drawn written to a PNG file, whose folder is made if need be. It is `width` wide, or
    /// for 0 as wide as the screen. A failure is an error line.
    void RequestScreenshot(std::string file, int width = 0);

    /// Between frames: takes the screenshots still wanted, of the scene as it stands. False if any has ever failed.
    bool FinishScreenshots();

    /// Between frames: hands the window's events on to the game.
    void PollEvents();

    bool HasWindow() const { return events != nullptr; }
    bool IsQuitAsked() const;

private:
    struct Screenshot {
        std::string file;
        int width;
    };

    bool BeginFrame() override;
    void EndFrame(RenderTexture& screen) override;
    void DrawView(Camera& camera, RenderTexture& target) override;
    void Copy(Texture* source, RenderTexture& target, Material* material, int pass) override;
    void Clear(RenderTexture& target, bool depth, bool color, Color background) override;
    void Compile(Shader& shader, const std::vector<std::string>& keywords) override;

    /// Null on a machine that cannot draw.
    Studio* OpenStudio();
    void Fail(const Screenshot& screenshot, std::string_view reason);

    std::unique_ptr<Studio> studio;
    std::unique_ptr<WindowEvents> events;
    std::string whyNoStudio;
    std::vector<Screenshot> wanted;
    std::vector<Screenshot> ofThisFrame;
    bool anyFailed = false;
};

}  // namespace Engine
