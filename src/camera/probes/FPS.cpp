/*
 * Two separate readings end up in one overlay: a frame rate averaged over each update interval,
 * and a memory text rebuilt from the host's answer once a second. The label pass only draws the
 * strings that the other methods left behind.
 */
#include "camera/probes/FPS.h"

#include "engine/base/Clock.h"
#include "engine/base/Device.h"
#include "engine/base/Text.h"
#include "engine/host/Host.h"
#include "engine/render/Labels.h"

using namespace Engine;

void FPS::OnFrame() {
    const float deltaTime = Clock::DeltaTime();
    if (deltaTime <= 0) return;
    timeleft -= deltaTime;
    accum += Clock::GetTimeScale() / deltaTime;
    ++frames;
    if (timeleft > 0) return;

    // This is the mean of the single frames' rates, not frames over time: frames of 0.01 and 0.03
    // seconds at scale 1 give about 66.7, not 50. At least one frame has been counted here.
    fps = std::exchange(accum, 0) / static_cast<float>(std::exchange(frames, 0));
    _curFPS = "FPS:" + Text::FromFloat(fps);
    timeleft = updateInterval;
}

void FPS::OnLabelPass() {
    constexpr int fontSize = 50;
    constexpr Color red{1, 0, 0}, green{0, 1, 0};
    const auto left = static_cast<float>(Device::Current().screenWidth - 300);
    const auto bottom = static_cast<float>(Device::Current().screenHeight);
    Labels::Draw({{left, 10, 250, 200}, _memoryInfo, fontSize, green});
    Labels::Draw({{left, bottom - 50, 100, 30}, _curFPS, fontSize, fps > static_cast<float>(MaxFPS) ? red : green});
}

void FPS::FetchHostActivity() { ajo = &Host::Current(); }

void FPS::callAndroid() {
    _memoryInfo.clear();
    if (!ajo) FetchHostActivity();
    const std::string answer = ajo->Call("getMemoryInfo", {});
    const std::vector<std::string> parts = Text::Split(answer, '-');

    _memoryInfo = answer + "\n";
    if (parts.size() > 2) _memoryInfo += "系统剩余内存:" + parts[2] + "\n";
    if (parts.size() > 3) DescribeAppMemory(parts[3]);
    CallLater(1, [this] { callAndroid(); });
}

void FPS::DescribeAppMemory(std::string figure) {
    // The longer units go first; taking "M" out of "350MB" before "MB" would leave a "B".
    if (!Text::Contains(figure, ','))
        for (const char* unit : {"MB", "GB", "M", "G"}) figure = Text::Replace(figure, unit, "");
    maxCostMemory = std::max(maxCostMemory, Text::ParseOr<float>(figure.substr(0, figure.find(','))));
    _memoryInfo += fmt::format("app占用内存:{}\napp占用内存峰值:{}\n", figure, Text::FromFloat(maxCostMemory));
}
