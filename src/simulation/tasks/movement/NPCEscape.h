#pragma once

#include "simulation/tasks/movement/PanicRun.h"

/// Runs to a random point of the kitchen's escape box. It leaves the character's obstacle as it is.
class NPCEscape : public PanicRun {
public:
    NPCEscape() : PanicRun("RunPanic") {}

    void OnWake() override;
    void randomTargetPos() override;

private:
    bool PanicsOffTheMesh() const override { return true; }

    double minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
};
