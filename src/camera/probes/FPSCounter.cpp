/*
 * The first frame only sets the starting time; at a steady 50 frames a second, 13 frames then
 * publish 13 / 0.26.
 */
#include "camera/probes/FPSCounter.h"

#include "camera/optimize/OptimizeMain.h"
#include "engine/base/Clock.h"

void FPSCounter::OnFrame() {
    const double now = Engine::Clock::RealTime();
    if (lastUpdate) {
        const double elapsed = now - *lastUpdate;
        if (++frames < 11 || elapsed <= 0.25) return;
        OptimizeMain::FPS = static_cast<float>(frames / elapsed);
    }
    lastUpdate = now;
    frames = 0;
}
