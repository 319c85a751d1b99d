/*
 * Finds random points on the navigation mesh, casts rays for obstructions, and switches characters
 * between moving agent and standing obstacle. The switch to agent takes two steps:
 * BeginNpcNavMeshAgent turns the obstacle off and queues the object, and OnLateUpdate turns the
 * agent on in a later frame. The point searches retry a fixed number of rounds and log when they
 * find nothing.
 */
#include "engine/base/Clock.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "simulation/ai/AIManager.h"
#include "simulation/ai/FrontRays.h"

using namespace Engine;

namespace {

constexpr int sampleRounds = 30;
constexpr float sampleReach = 10;
// Four hidden points are turned down; the fifth is accepted.
constexpr int mostHiddenPoints = 4;
constexpr float radiusGrowth = 0.1f;

constexpr int walkRounds = 11;
constexpr float walkReach = 1;

constexpr float sightLength = 1000;

// Drops the height of the random offset, so the search starts level with `center` and at most
// `radius` away from it. Empty when there is no mesh within reach.
std::optional<Vec3> SampleAround(Vec3 center, float radius) {
    const Vec3 point = center + RandomInUnitSphere() * radius;
    return Navigation::Sample({point.x, center.y, point.z}, sampleReach);
}

void WarnOfNoPoint(Vec3 center, float radius) { Log::Warning("采样位置错误:{},范围:{}", ToString(center), radius); }

}  // namespace

void AIManager::OnLateUpdate(float) {
    const auto frame = static_cast<float>(Clock::FrameCount());
    // Takes the whole queue out first, so entries that are not due can be pushed back without
    // disturbing the loop.
    for (BeginNpcNavmesh& entry : std::exchange(beginNpcNavmeshAgentGobj, {})) {
        if (entry.beginFrame > frame) {
            beginNpcNavmeshAgentGobj.push_back(entry);
        } else if (entry.obj) {
            const NavObstacle* obstacle = entry.obj->GetComponent<NavObstacle>();
            // An obstacle that is on again means the character was stopped while it waited, so its
            // entry is dropped. Enabling is guarded because an object without an agent raises, and
            // the entries after it are no longer in the queue.
            if (!obstacle || !obstacle->IsEnabled())
                Guarded([&] { entry.obj->RequireComponent<NavAgent>().SetEnabled(true); });
        }
    }
}

void AIManager::BeginNpcNavMeshAgent(SceneObject& obj) {
    // Queued in frame 100, the entry is due at 101: the late tick of frame 100 puts it back, and
    // that of 101 enables the agent.
    beginNpcNavmeshAgentGobj.push_back({obj, static_cast<float>(Clock::FrameCount() + 1)});
    StopNavmeshObstacle(obj);
}

// The agent goes off before the obstacle comes on, so the two are not enabled together.
void AIManager::StopNpcNavMeshAgent(SceneObject& obj) {
    obj.RequireComponent<NavAgent>().SetEnabled(false);
    if (NavObstacle* obstacle = obj.GetComponent<NavObstacle>()) obstacle->SetEnabled(true);
}

void AIManager::StopNavmeshObstacle(SceneObject& obj) {
    if (NavObstacle* obstacle = obj.GetComponent<NavObstacle>()) obstacle->SetEnabled(false);
}

void AIManager::StopNavMeshAgentPath(SceneObject& obj) { obj.RequireComponent<NavAgent>().ResetPath(); }

Vec3 AIManager::RandomPoint(Vec3 center, float distance, Transform* cameraTrans) const {
    if (!cameraTrans) cameraTrans = &Require(Camera::Main(), "the main camera").GetTransform();
    Vec3 result;
    for (int round = 0, hidden = 0; round < sampleRounds; ++round) {
        const auto found = SampleAround(center, distance);
        if (!found) continue;
        result = *found;
        // `hidden` counts points that were found but not seen; a round without a mesh point uses
        // up a round but leaves the count alone. Each rejected point widens the search by 0.1, so
        // after four the radius has grown by 0.4.
        if (!CheckHitOtherBuilding(cameraTrans->GetPosition(), result) || hidden++ == mostHiddenPoints) return result;
        distance += radiusGrowth;
    }
    WarnOfNoPoint(center, distance);
    // When the rounds run out, this is the last hidden point, if there was one.
    return result;
}

Vec3 AIManager::RandomPoint2(Vec3 center, float distance) const {
    for (int round = 0; round < sampleRounds; ++round)
        if (const auto found = SampleAround(center, distance)) return *found;
    WarnOfNoPoint(center, distance);
    return Vec3::zero;
}

Vec3 AIManager::WalkRandomPoint(Vec3 center, float distance, int areaMask) const {
    // Declared outside the loop so that the last candidate survives as the fallback.
    Vec3 candidate;
    for (int round = 0; round < walkRounds; ++round) {
        candidate = center + Vec3{Random::Range(-distance, distance), 0, Random::Range(-distance, distance)};
        if (const auto found = Navigation::Sample(candidate, walkReach, areaMask)) return *found;
    }
    Log::Error("采样不到");
    return candidate;
}

bool AIManager::CheckHitOtherBuilding(Vec3 startPos, Vec3 endPos) const {
    return Physics::Raycast({startPos, endPos - startPos}, sightLength, Layers::MaskOf({"Default"})).has_value();
}

bool AIManager::CheckMapMoveThingBlockFront(SceneObject& gameObject, float checkDis) const {
    return FindInFront(gameObject.GetTransform(), checkDis, Layers::MaskOf({"MapMoveThing", "MapNpc"})) != nullptr;
}

void AIManager::CheckIsOnNavMesh(Vec3 pos) const { Navigation::Sample(pos, walkReach); }
