#pragma once

#include <span>

#include "engine/math/Affine.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace Engine {

class Mesh;

struct Particle {
    /// From 0 at birth to 1.
    float Age() const { return 1 - remainingLifetime / startLifetime; }

    Vec3 position;  ///< In the system's simulation space.
    Vec3 velocity;
    float rotation = 0;  ///< Degrees, clockwise.
    float size = 1;
    Color color;
    float startLifetime = 1;
    float remainingLifetime = 1;
    float startSize = 1;
    Color startColor;
};

/// Where particles are born, and which way they fly. Cones and boxes emit along z; circles lie in the xy plane.
struct ParticleEmitter {
    enum class Shape {
        Sphere = 0,
        Hemisphere = 2,
        Cone = 4,
        Box = 5,
        Mesh = 6,
        Circle = 10,
        CircleEdge = 11,
        MeshRenderer = 13,
        SkinnedMeshRenderer = 14,
    };

    /// A random place and direction, in the system's own space.
    Ray Sample() const;

    Shape shape = Shape::Cone;
    float radius = 1;
    float angle = 25;        ///< Of a cone's side to its axis.
    Vec3 scale = Vec3::one;  ///< The size of a box.
    Ref<Mesh> mesh;          ///< The three mesh shapes emit from its vertices, along their normals.
    float normalOffset = 0;
};

/// A texture cut into tiles, which each particle runs through during its life.
struct TextureSheet {
    enum class Mode { WholeSheet, SingleRow };

    /// In texture coordinates; row 0 is the lowest.
    Rect TileAt(float age) const;

    bool enabled = false;
    int tilesX = 1;
    int tilesY = 1;
    Mode mode = Mode::WholeSheet;
    int rowIndex = 0;
    int cycleCount = 1;
};

/// Emits and moves particles, in scaled time. A `ParticleRenderer` on the same object draws them.
class ParticleSystem : public Component {
public:
    enum class Space { Local, World };

    /// Which scale applies to the particles: the world's, the object's own, or none but to where they are born.
    enum class Scaling { Hierarchy, Local, Shape };

    /// From the start, unless it is paused or playing. These four also reach the systems of active descendants.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);

    /// Ends the emission; the particles live on.
    void Stop(bool withChildren = true);

    /// Advances by hand, and leaves the system paused.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    void Emit(int count);
    void Clear() { particles.clear(); }

    /// Emitting, or with particles left, and not paused.
    bool IsPlaying() const { return state == State::Playing; }
    bool IsPaused() const { return state == State::Paused; }

    /// The living ones, the oldest first.
    std::span<const Particle> Particles() const { return particles; }

    /// From the simulation space.
    Affine ToWorld() const;

    /// What the sizes of the particles are multiplied by in the world.
    float SizeScale() const;

    float duration = 5;  ///< Of one round of emission.
    bool loop = true;
    bool playOnEnable = true;
    float playbackSpeed = 1;
    int maxParticles = 1000;
    float rate = 10;  ///< Particles a second.
    int burst = 0;    ///< Particles at the start of each round.

    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    float startRotation = 0;
    std::vector<Color> startColors;  ///< Each particle takes one at random; white without any.
    float variation = 0;             ///< By up to this fraction, lifetime, speed and size fall short at random.

    float gravity = 0;  ///< As a multiple of the earth's.
    float spin = 0;     ///< Degrees a second.
    Curve sizeOverLifetime;
    Curve alphaOverLifetime;

    Space simulationSpace = Space::Local;
    Scaling scalingMode = Scaling::Local;
    ParticleEmitter emitter;
    TextureSheet textureSheet;

private:
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override;

    std::vector<ParticleSystem*> Family(bool withChildren);
    Vec3 Scale() const;
    void Rewind();
    void Advance(float seconds);
    void Move(float seconds);
    void EmitFor(float seconds);
    void Age(Particle& particle) const;

    State state = State::Stopped;
    bool emitting = false;
    bool burstDue = false;
    float time = 0;
    float owed = 0;  ///< The fraction of a particle that the rate has not yet made whole.
    std::vector<Particle> particles;
};

}  // namespace Engine
