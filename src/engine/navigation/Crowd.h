#pragma once

#include "engine/navigation/NavMesh.h"

class dtCrowd;
struct dtCrowdAgent;

namespace Engine {

class Crowd;

/// An agent or an obstacle, as its crowd sees it. The owner sets the first group, and the crowd the second.
struct CrowdMember {
    bool isObstacle = false;
    float radius = 0.25f;
    float height = 1.6f;
    float speed = 3.5f;
    float acceleration = 16;
    float stoppingDistance = 0;
    int priority = 50;

    Crowd* crowd = nullptr;
    int slot = -1;
    Vec3 position;
    Vec3 velocity;
    std::optional<Vec3> destination;   ///< Until it arrives. It outlasts a change of crowd.
    std::optional<Vec3> blockedAmong;  ///< While it is blocked: the sum of the positions of those around it.
    Vec3 checkpoint;                   ///< Where it was when its progress was last measured.
    float sinceCheckpoint = 0;
};

/// Those who share one mesh. The library steers them; this adds exact arrival, right of way, and standing still.
class Crowd {
public:
    explicit Crowd(std::shared_ptr<const NavMesh> mesh);
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;
    ~Crowd();

    const NavMesh& GetMesh() const { return *mesh; }
    dtCrowd& Native() const { return *crowd; }

    /// The member must stay where it is in memory until it is removed. It sets out for its destination, if it has one.
    void Add(CrowdMember& member, Vec3 position);
    void Remove(CrowdMember& member);

    /// For the mesh point nearest to `destination`, or as near to it as a path leads. Without one the member stops.
    void Send(CrowdMember& member, std::optional<Vec3> destination);

    bool IsPathPending(const CrowdMember& member) const;
    float RemainingDistance(const CrowdMember& member) const;

    void Update(float deltaTime);

private:
    /// What a member's neighbours mean for it.
    struct Surroundings {
        bool givesWay = false;          ///< One who is at least as important is near, or will be soon.
        bool isShoved = false;          ///< A more important one is walking into it.
        bool destinationTaken = false;  ///< One that will not make room stands there.
        bool touchesTaker = false;
        Vec3 nearby;  ///< The sum of the positions of those close by.
    };

    void Reserve(std::size_t capacity);
    dtCrowdAgent& AgentOf(const CrowdMember& member) const;
    Surroundings Survey(const CrowdMember& member) const;
    void Prepare(CrowdMember& member);
    void Settle(CrowdMember& member, float deltaTime);
    void Walk(CrowdMember& member, const Surroundings& around, float deltaTime);
    void WatchProgress(CrowdMember& member, const Surroundings& around, float deltaTime);
    void Hold(CrowdMember& member);
    void Slide(CrowdMember& member, Vec3 to);

    std::shared_ptr<const NavMesh> mesh;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd;
    std::vector<CrowdMember*> members;  ///< By slot; null where there is none.
    std::vector<Surroundings> surroundings;
    std::size_t count = 0;
};

}  // namespace Engine
