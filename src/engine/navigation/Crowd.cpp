/*
 * Keeps a Detour crowd and the engine's members in step; a member's slot indexes the library's
 * agents, `members` and `surroundings` alike. `Update` first surveys the members and writes their
 * parameters, then runs the library, then settles everyone but the obstacles. Settling accepts the
 * library's movement, replaces it with a step along the mesh, or undoes it. The member's own
 * position is the one that counts, and the library's agent is put back to it while the member
 * stands still.
 */
#include "engine/navigation/Crowd.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include <recastnavigation/DetourCrowd.h>

#include "engine/base/Error.h"
#include "engine/navigation/Navigation.h"

namespace Engine {
namespace {

constexpr std::size_t firstCapacity = 32;
constexpr float usualRadius = 0.85f;  // Gives the library's neighbour grid cells about as wide as an agent looks.
constexpr float smallestRadius = 0.01f, largestRadius = 2;
constexpr float fastest = 1000;
constexpr float awareness = 2.25f;  // Of neighbours and walls, beyond the own radius.
constexpr float shortcutRange = 10;
constexpr float destinationReach = 20;
constexpr float arrivalTolerance = 0.001f;
// Both gaps run from rim to rim on the ground, after the two radii have been taken off.
constexpr float touchingGap = 0.15f;
constexpr float nearbyGap = 0.75f;

// A member is blocked when in `patience` seconds it has covered less than this share of what its speed would allow.
constexpr float patience = 1;
constexpr float leastProgress = 0.1f;
// How far the summed positions of those nearby must shift before a blocked member tries again.
constexpr float noticeableChange = 0.1f;

// Obstacle avoidance is absent here because `ParametersOf` adds it only for a member that must
// give way.
constexpr unsigned char steering = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
constexpr dtObstacleAvoidanceParams avoidance{.velBias = 0.4f,
                                              .weightDesVel = 2,
                                              .weightCurVel = 0.75f,
                                              .weightSide = 0.75f,
                                              .weightToi = 2.5f,
                                              .horizTime = 1,
                                              .gridSize = 33,
                                              .adaptiveDivs = 7,
                                              .adaptiveRings = 2,
                                              .adaptiveDepth = 3};

Vec3 ToVec3(const float* v) { return {v[0], v[1], v[2]}; }
void Store(Vec3 v, float* to) { to[0] = v.x, to[1] = v.y, to[2] = v.z; }
float GroundDistance(Vec3 a, Vec3 b) { return Length(Vec2{a.x - b.x, a.z - b.z}); }

/// Scripts set these numbers, and the library checks nothing. NaN becomes `least`.
float Within(float value, float least, float most) { return value >= least ? std::min(value, most) : least; }

// A blocked member keeps its destination, so clearing `blockedAmong` is enough to set it going
// again.
bool IsWalking(const CrowdMember& member) { return member.destination && !member.blockedAmong; }

// `Prepare` rebuilds these before each library step, so changed settings apply from the next
// update. Top speed 0 stops a member without discarding its route.
dtCrowdAgentParams ParametersOf(const CrowdMember& member, bool avoids) {
    const float radius = Within(member.radius, smallestRadius, largestRadius);
    return {.radius = radius,
            .height = Within(member.height, smallestRadius, fastest),
            .maxAcceleration = Within(member.acceleration, 0, fastest),
            .maxSpeed = IsWalking(member) ? Within(member.speed, 0, fastest) : 0,
            .collisionQueryRange = radius + awareness,
            .pathOptimizationRange = shortcutRange,
            .separationWeight = 0,
            .updateFlags = static_cast<unsigned char>(steering | (avoids ? DT_CROWD_OBSTACLE_AVOIDANCE : 0)),
            .obstacleAvoidanceType = 0,
            .queryFilterType = 0,
            .userData = nullptr};
}

}  // namespace

Crowd::Crowd(std::shared_ptr<const NavMesh> mesh) : mesh(std::move(mesh)), crowd(dtAllocCrowd(), &dtFreeCrowd) {
    Reserve(firstCapacity);
}

Crowd::~Crowd() {
    // Members belong to others and may outlive the crowd, so their pointers to it must be cleared.
    for (CrowdMember* member : members)
        if (member) Remove(*member);
}

/// The library's crowd cannot grow, so everybody joins a new one.
void Crowd::Reserve(std::size_t capacity) {
    // Initialising again discards all agents, so every slot and requested path has to be made anew
    // below.
    if (!crowd->init(static_cast<int>(capacity), usualRadius, &mesh->Native())) throw Error("the crowd is too large");
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    surroundings.resize(capacity);
    count = 0;
    // The old list is swapped out first because `Add` fills the new one. With `count` back at 0
    // and more room than before, these calls cannot lead back into `Reserve`.
    for (CrowdMember* member : std::exchange(members, std::vector<CrowdMember*>(capacity)))
        if (member) Add(*member, member->position);
}

dtCrowdAgent& Crowd::AgentOf(const CrowdMember& member) const { return *crowd->getEditableAgent(member.slot); }

void Crowd::Add(CrowdMember& member, Vec3 position) {
    // Grows from 32 to 64, then 128; this changes the slots of those already present.
    if (count == members.size()) Reserve(2 * count);
    const dtCrowdAgentParams parameters = ParametersOf(member, false);
    member.crowd = this;
    member.slot = crowd->addAgent(&position.x, &parameters);
    member.position = position;
    members[member.slot] = &member;
    ++count;

    // Sending the kept destination again is what lets it outlast a change of crowd.
    if (!member.isObstacle) return Send(member, member.destination);
    // The library moves no agent in this state, but has the others avoid it.
    AgentOf(member).state = DT_CROWDAGENT_STATE_INVALID;
    // The library puts a new agent on the nearest mesh point; an obstacle has to stay exactly
    // where it was placed.
    Store(position, AgentOf(member).npos);
}

// Leaves the destination in place, for a later `Add` to take up.
void Crowd::Remove(CrowdMember& member) {
    crowd->removeAgent(member.slot);
    members[member.slot] = nullptr;
    --count;
    member.crowd = nullptr;
    member.velocity = {};
}

void Crowd::Send(CrowdMember& member, std::optional<Vec3> destination) {
    const auto target =
        destination ? mesh->Nearest(*destination, destinationReach, Navigation::allAreas) : std::nullopt;
    // Keeps the point that was asked for, not the mesh point found for it. A destination with no
    // mesh within reach counts as none, and the member stops.
    member.destination = target ? destination : std::nullopt;
    member.blockedAmong.reset();
    // Progress is measured afresh, so a new order always gets the full `patience` before the
    // member can be judged stuck.
    member.checkpoint = member.position;
    member.sinceCheckpoint = 0;
    if (target) {
        crowd->requestMoveTarget(member.slot, target->polygon, &target->position.x);
    } else {
        crowd->resetMoveTarget(member.slot);
        Hold(member);
    }
}

bool Crowd::IsPathPending(const CrowdMember& member) const {
    return member.destination && AgentOf(member).targetState != DT_CROWDAGENT_TARGET_VALID;
}

float Crowd::RemainingDistance(const CrowdMember& member) const {
    if (!member.destination) return 0;
    // No route exists yet, so the straight distance stands in.
    if (IsPathPending(member)) return Distance(member.position, *member.destination);

    const dtPathCorridor& corridor = AgentOf(member).corridor;
    std::array<Vec3, 256> corners;
    int cornerCount = 0;
    crowd->getNavMeshQuery()->findStraightPath(&member.position.x, corridor.getTarget(), corridor.getPath(),
                                               corridor.getPathCount(), &corners[0].x, nullptr, nullptr, &cornerCount,
                                               static_cast<int>(corners.size()));
    float distance = 0;
    // The first corner is the member's own position, hence the start at 1. Corners beyond the
    // 256th are not counted.
    for (int i = 1; i < cornerCount; ++i) distance += Distance(corners[i - 1], corners[i]);
    return distance;
}

void Crowd::Update(float deltaTime) {
    if (count == 0) return;
    // `Prepare` moves nobody, so all surveys see the positions left by the last update. They have
    // to come before the library step, which needs the parameters.
    for (CrowdMember* member : members)
        if (member) Prepare(*member);
    crowd->update(deltaTime, nullptr);
    for (CrowdMember* member : members)
        if (member && !member->isObstacle) Settle(*member, deltaTime);
}

Crowd::Surroundings Crowd::Survey(const CrowdMember& member) const {
    const dtCrowdAgent& agent = AgentOf(member);
    Surroundings around;
    for (const dtCrowdNeighbour& neighbour : std::span(agent.neis, agent.nneis)) {
        const CrowdMember* other = members[neighbour.idx];
        // The neighbour list dates from the last library step, and the slot may have been vacated
        // since.
        if (!other) continue;
        const float contact = member.radius + other->radius;
        const float gap = GroundDistance(member.position, other->position) - contact;
        if (gap < nearbyGap) around.nearby += other->position;
        // A less important agent makes room itself, so it counts only towards `nearby`. Equal
        // priorities both give way, and obstacles never do.
        if (!other->isObstacle && other->priority > member.priority) continue;

        const float closingSpeed =
            Dot(member.velocity - other->velocity, Normalized(other->position - member.position));
        // Looks one second ahead: closing at 3 units a second, a member gives way from a gap of 3;
        // at 0.5 the nearby gap of 0.75 decides.
        around.givesWay |= gap < std::max(nearbyGap, closingSpeed * avoidance.horizTime);
        if (IsWalking(*other)) {
            around.isShoved |= other->priority < member.priority && gap < 0;
        } else if (member.destination && GroundDistance(ToVec3(agent.targetPos), other->position) < contact) {
            around.destinationTaken = true;
            around.touchesTaker |= gap < touchingGap;
        }
    }
    return around;
}

void Crowd::Prepare(CrowdMember& member) {
    const Surroundings& around = surroundings[member.slot] = Survey(member);
    // Someone came, left or moved, so the way may be free. A neighbour leaving from (3, 0, 4)
    // shifts the sum by 5, far above the threshold.
    if (member.blockedAmong && Distance(*member.blockedAmong, around.nearby) > noticeableChange)
        member.blockedAmong.reset();
    AgentOf(member).params = ParametersOf(member, around.givesWay && IsWalking(member) && member.speed > 0);
}

void Crowd::Settle(CrowdMember& member, float deltaTime) {
    const dtCrowdAgent& agent = AgentOf(member);
    const Surroundings& around = surroundings[member.slot];
    const bool isLost = agent.targetState == DT_CROWDAGENT_TARGET_FAILED || agent.state != DT_CROWDAGENT_STATE_WALKING;
    if (member.destination && isLost) Send(member, std::nullopt);
    // Waiting out `patience` would be pointless against one who already stands on the destination.
    if (IsWalking(member) && around.touchesTaker) member.blockedAmong = around.nearby;

    if (IsWalking(member) && agent.params.maxSpeed > 0) return Walk(member, around, deltaTime);
    // A standing member yields only to a more important walker; taking the library's position
    // first makes `Hold` keep the push instead of undoing it.
    if (around.isShoved) member.position = ToVec3(agent.npos);
    Hold(member);
}

void Crowd::Walk(CrowdMember& member, const Surroundings& around, float deltaTime) {
    dtCrowdAgent& agent = AgentOf(member);
    const Vec3 before = member.position;
    const Vec3 end = ToVec3(agent.corridor.getTarget());
    const float step = agent.params.maxSpeed * deltaTime;
    const bool endIsNext = !IsPathPending(member) && agent.ncorners <= 1;
    const float left = GroundDistance(before, end);

    // Arrival clears the destination and holds the member where it is, which may be anywhere
    // within the stopping distance.
    if (endIsNext && left <= std::max(member.stoppingDistance, arrivalTolerance)) return Send(member, std::nullopt);

    // With radius 0.25, speed 3.5 and a step of 0.02 seconds, the last stretch begins at 0.57.
    // `MoveTowards` then lands on the end itself.
    if (endIsNext && !around.destinationTaken && left <= 2 * agent.params.radius + step) {
        // The library would slow down for ever, and shy from whatever lies beyond the end.
        Slide(member, MoveTowards(before, end, step));
    } else if (!around.givesWay && agent.nneis > 0) {
        Slide(member, before + ToVec3(agent.vel) * deltaTime);  // Not pushed aside by those who must make room.
    }
    member.position = ToVec3(agent.npos);
    // Taken from the distance really covered, so pushes and walls show in it.
    member.velocity = (member.position - before) / deltaTime;
    WatchProgress(member, around, deltaTime);
}

void Crowd::WatchProgress(CrowdMember& member, const Surroundings& around, float deltaTime) {
    // Time spent waiting for a path must not count as being stuck.
    if (IsPathPending(member)) return;
    member.sinceCheckpoint += deltaTime;
    if (member.sinceCheckpoint < patience) return;
    // At speed 3.5, a member that ends up less than 0.35 from its checkpoint after one second is
    // blocked.
    if (GroundDistance(member.position, member.checkpoint) < leastProgress * member.speed * member.sinceCheckpoint)
        member.blockedAmong = around.nearby;
    member.checkpoint = member.position;
    member.sinceCheckpoint = 0;
}

/// Takes back whatever the library has done to the member.
void Crowd::Hold(CrowdMember& member) {
    dtCrowdAgent& agent = AgentOf(member);
    // Sliding brings the library's path corridor back too. The exact position is stored afterwards
    // because the slide keeps to the mesh and may end slightly off.
    if (ToVec3(agent.npos) != member.position) Slide(member, member.position);
    Store(member.position, agent.npos);
    Store({}, agent.vel);
    member.velocity = {};
}

/// Moves the library's agent along the mesh.
void Crowd::Slide(CrowdMember& member, Vec3 to) {
    dtCrowdAgent& agent = AgentOf(member);
    // Obstacles are kept in another state and must not be moved along the mesh.
    if (agent.state != DT_CROWDAGENT_STATE_WALKING) return;
    // The library asks for a mutable query here, but only lends a constant one.
    agent.corridor.movePosition(&to.x, const_cast<dtNavMeshQuery*>(crowd->getNavMeshQuery()), crowd->getFilter(0));
    // Reads back where the corridor ended up, since the mesh's edge may have stopped it short of
    // `to`.
    Store(ToVec3(agent.corridor.getPos()), agent.npos);
}

}  // namespace Engine
