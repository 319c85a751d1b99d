#include "engine/base/Random.h"
#include "engine/navigation/Navigation.h"
#include "luabridge/facades/CSUtilManager.h"

using namespace Engine;

namespace {

constexpr int sampleRounds = 30;
constexpr int usualShortestReach = 9, longestReach = 14;

}  // namespace

Vec3 CSUtilManager::RandomPoint(Vec3 center, float distance) {
    return RandomPointWithReach(center, distance, usualShortestReach);
}

Vec3 CSUtilManager::RandomPointWithReach(Vec3 center, float distance, int shortestReach) {
    for (int round = 0; round < sampleRounds; ++round) {
        const Vec3 candidate = center + RandomInUnitSphere() * distance;
        const auto reach = static_cast<float>(Random::Range(shortestReach, longestReach + 1));
        if (const auto found = Navigation::Sample(candidate, reach)) return *found;
    }
    Log::Error("采样位置错误:{},范围:{}", ToString(center), distance);
    return Vec3::zero;
}
