/*
 * Registers the six probe components and their described fields with the engine's type system. The
 * strings stand apart from the C++ names, so renaming a member does not rename its entry.
 */
#include "camera/probes/CpuUsageCounter.h"
#include "camera/probes/Eliminate.h"
#include "camera/probes/FPS.h"
#include "camera/probes/FPSCounter.h"
#include "camera/probes/PlannerOnlySetHigh.h"
#include "camera/probes/PlannerShadowSet.h"
#include "engine/types/Describer.h"

using namespace Engine;

void DescribeProbeTypes(Types& types) {
    types.Component<PlannerShadowSet>("PlannerShadowSet").Unlisted().Field<&PlannerShadowSet::high>("high", Authored);
    // The only probe with a scripted field and a method. Setting the field alone doesn't reach the
    // renderers after the start; ResetShadowHigh also applies it.
    types.Component<PlannerOnlySetHigh>("PlannerOnlySetHigh")
        .Field<&PlannerOnlySetHigh::onlyHigh>("onlyHigh", Authored | Scripted)
        .Method<&PlannerOnlySetHigh::ResetShadowHigh>("ResetShadowHigh");
    types.Component<Eliminate>("Eliminate").Unlisted();
    types.Component<FPSCounter>("FPSCounter").Unlisted();
    types.Component<CpuUsageCounter>("CpuUsageCounter")
        .Unlisted()
        .Field<&CpuUsageCounter::updateInterval>("updateInterval", Authored);
    types.Component<FPS>("FPS")
        .Unlisted()
        .Field<&FPS::updateInterval>("updateInterval", Authored)
        .Field<&FPS::MaxFPS>("MaxFPS", Authored);
}
