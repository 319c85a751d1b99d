/*
 * Reads the escape box from the kitchen on waking and draws each target inside it, one axis at a
 * time.
 */
#include "simulation/tasks/movement/NPCEscape.h"

#include "engine/base/Random.h"
#include "simulation/kitchen/KitchenManager.h"

using namespace Engine;

namespace {

std::pair<double, double> Ends(const QuickType::Numbers& limit) {
    return {QuickType::NumberAt(limit, 0), QuickType::NumberAt(limit, 1)};
}

float Between(double least, double most) { return Random::Range(static_cast<float>(least), static_cast<float>(most)); }

}  // namespace

void NPCEscape::OnWake() {
    PanicRun::OnWake();
    const auto box = BaseBehaviour::kitchenManager()->GetKitchenNpcEscapeCfg();
    // `Require` checks the box on this first use, and the two lines below rely on it. Entry 0 of a
    // limit is the least value, entry 1 the most.
    std::tie(minX, maxX) = Ends(Require(box, "the escape box").Xlimit);
    std::tie(minY, maxY) = Ends(box->Ylimit);
    std::tie(minZ, maxZ) = Ends(box->Zlimit);
}

void NPCEscape::randomTargetPos() { curTarget = {Between(minX, maxX), Between(minY, maxY), Between(minZ, maxZ)}; }
