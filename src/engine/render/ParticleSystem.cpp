/*
 * Gives birth to particles, moves them and lets them die. A callback in the animation phase
 * advances the active systems that are playing, and Simulate does so by hand; both go through
 * Advance, which cuts the time into steps of Move and then EmitFor. EmitFor turns rate and burst
 * into calls of Emit, which asks the emitter for places and directions. Rewind starts a round, and
 * a system that neither emits nor has particles left becomes stopped.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/Loop.h"
#include "engine/base/Random.h"
#include "engine/render/ActiveSet.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr Vec3 earthGravity{0, -9.81f, 0};
constexpr int mostParticles = 100'000;

// A long advance is cut into steps, so that its particles are not all born at once.
constexpr float longestStep = 0.05f;
// At the longest step this covers 50 seconds; a longer advance gets longer steps, not more of
// them.
constexpr int mostSteps = 1000;

// The list must not be empty; both callers check that first.
template <class T>
const T& AnyOf(const std::vector<T>& list) {
    return list[Random::Range(0, static_cast<int>(list.size()))];
}

}  // namespace

Ray ParticleEmitter::Sample() const {
    switch (shape) {
        case Shape::Sphere:
        case Shape::Hemisphere: {
            Vec3 point = RandomInUnitSphere();
            if (shape == Shape::Hemisphere) point.z = std::abs(point.z);
            return {point * radius, point};
        }
        case Shape::Cone: {
            const Vec2 point = RandomInUnitCircle();
            const float lean = angle * degreesToRadians;
            // The lean grows from the axis outwards: at 25 degrees, a point in the middle flies
            // straight along z, and one on the rim goes 0.42 outwards for 0.91 along z.
            return {ToVec3(point * radius), ToVec3(point * std::sin(lean), std::cos(lean))};
        }
        case Shape::Box: {
            const Vec3 point{Random::Value(), Random::Value(), Random::Value()};
            return {(point - Vec3::one / 2) * scale, Vec3::forward};
        }
        case Shape::Circle:
        case Shape::CircleEdge: {
            const Vec3 point = ToVec3(RandomInUnitCircle());
            return {(shape == Shape::Circle ? point : Normalized(point)) * radius, point};
        }
        default: {
            if (!mesh || mesh->GetGeometry().vertices.empty()) return {};
            const MeshVertex& vertex = AnyOf(mesh->GetGeometry().vertices);
            return {vertex.position + vertex.normal * normalOffset, vertex.normal};
        }
    }
}

Rect TextureSheet::TileAt(float age) const {
    if (!enabled || tilesX < 1 || tilesY < 1) return {0, 0, 1, 1};
    const auto across = static_cast<float>(tilesX), down = static_cast<float>(tilesY);
    const float progress = Repeat(age * static_cast<float>(cycleCount), 1);
    // In a whole sheet of 4 by 2 tiles with one cycle, age 0.7 gives floor(0.7 × 4 × 2) = tile 5,
    // which is column 1 of row 1.
    const float tile = std::floor(progress * across * (mode == Mode::WholeSheet ? down : 1));
    const float row = mode == Mode::WholeSheet ? std::floor(tile / across) : static_cast<float>(rowIndex % tilesY);
    return {Repeat(tile, across) / across, row / down, 1 / across, 1 / down};
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        // A system paused with living particles resumes where it was, even if its emission had
        // ended. One that is only fading out after Stop begins a new round.
        if (!system->emitting && !(system->IsPaused() && !system->particles.empty())) system->Rewind();
        system->state = State::Playing;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren))
        if (system->IsPlaying()) system->state = State::Paused;
}

void ParticleSystem::Stop(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->emitting = false;
        // Living particles need the playing state to go on moving, so this also wakes a paused
        // system. Advance sets it to stopped once they are gone.
        system->state = system->particles.empty() ? State::Stopped : State::Playing;
    }
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    for (ParticleSystem* system : Family(withChildren)) {
        if (restart) system->Clear();
        if (restart || system->state == State::Stopped) system->Rewind();
        system->Advance(seconds);
        // Comes after Advance, which may have set the state to stopped.
        system->state = State::Paused;
    }
}

void ParticleSystem::Emit(int count) {
    const auto varied = [this](float value) {
        // A variation of 0.2 turns 5 into something between 4 and 5.
        return variation > 0 ? value * (1 - variation * Random::Value()) : value;
    };
    // Negative if the limit was lowered below the present count; the loop then does not run.
    const int room = Clamp(maxParticles, 0, mostParticles) - static_cast<int>(particles.size());
    // In world space the object's transform is applied once, at birth, so later movement of the
    // object leaves the particles behind. In local space ToWorld applies it afterwards.
    const Affine toSpace = simulationSpace == Space::World
                               ? Affine::From(GetTransform().GetPosition(), GetTransform().GetRotation(), Scale())
                               : Affine{};
    const Vec3 spread = scalingMode == Scaling::Shape ? GetTransform().GetWorldScale() : Vec3::one;

    for (int i = std::min(count, room); i > 0; --i) {
        const Ray birth = emitter.Sample();
        Particle particle{.position = toSpace.MapPoint(birth.origin * spread),
                          .velocity = toSpace.MapVector(birth.direction) * varied(startSpeed),
                          .rotation = startRotation,
                          .startLifetime = varied(startLifetime),
                          .startSize = varied(startSize),
                          .startColor = startColors.empty() ? Color::white : AnyOf(startColors)};
        // Age divides by the lifetime, so zero must not pass. The negated test also turns away
        // NaN, here as in Advance and Move.
        if (!(particle.startLifetime > 0)) continue;
        particle.remainingLifetime = particle.startLifetime;
        // Sets size and colour now, since a newborn can be drawn before its first Move.
        Age(particle);
        particles.push_back(particle);
    }
    if (state == State::Stopped && !particles.empty()) state = State::Playing;
}

Affine ParticleSystem::ToWorld() const {
    if (simulationSpace == Space::World) return {};
    return Affine::From(GetTransform().GetPosition(), GetTransform().GetRotation(), Scale());
}

float ParticleSystem::SizeScale() const { return std::abs(Scale().x); }

void ParticleSystem::OnEnable() {
    struct Driver {
        Driver() {
            Loop::Add(Phase::Animation, [] {
                for (ParticleSystem* system : ActiveSet<ParticleSystem>::All())
                    if (system->IsPlaying()) system->Advance(Clock::DeltaTime());
            });
        }
    };
    // The driver is built once for the process, so however many systems are enabled, the loop gets
    // a single callback.
    Lasting<Driver>();

    ActiveSet<ParticleSystem>::Add(*this);
    // Without children, since each system plays by its own setting when it is enabled.
    if (playOnEnable) Play(false);
}

void ParticleSystem::OnDisable() {
    ActiveSet<ParticleSystem>::Remove(*this);
    // Must come before Stop, which would otherwise find particles and leave the system playing.
    Clear();
    Stop(false);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {this};
    std::vector<ParticleSystem*> family = GetObject().GetComponentsInChildren<ParticleSystem>();
    // Other systems on this same object are not descendants and are left out.
    std::erase_if(family, [&](ParticleSystem* other) { return other != this && &other->GetObject() == &GetObject(); });
    return family;
}

Vec3 ParticleSystem::Scale() const {
    if (scalingMode == Scaling::Hierarchy) return GetTransform().GetWorldScale();
    return scalingMode == Scaling::Local ? GetTransform().GetLocalScale() : Vec3::one;
}

void ParticleSystem::Rewind() {
    emitting = burstDue = true;
    time = owed = 0;
}

void ParticleSystem::Advance(float seconds) {
    seconds *= playbackSpeed;
    if (!(seconds > 0)) return;
    // An advance of 0.12 seconds becomes ceil(2.4) = 3 steps of 0.04.
    const int steps = CeilToInt(std::min(seconds / longestStep, float{mostSteps}));
    for (int i = 0; i < steps; ++i) {
        // Moving first means that particles born in this step stay at their birthplace until the
        // next.
        Move(seconds / static_cast<float>(steps));
        if (emitting) EmitFor(seconds / static_cast<float>(steps));
    }
    if (!emitting && particles.empty()) state = State::Stopped;
}

void ParticleSystem::Move(float seconds) {
    // Gravity points down in the world, so it is turned into the simulation space, where
    // velocities are kept.
    const Vec3 pull = gravity != 0 ? Inverse(ToWorld()).MapVector(earthGravity * gravity) : Vec3{};
    for (Particle& particle : particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity += pull * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += spin * seconds;
        Age(particle);
    }
    std::erase_if(particles, [](const Particle& particle) { return !(particle.remainingLifetime > 0); });
}

void ParticleSystem::EmitFor(float seconds) {
    if (std::exchange(burstDue, false)) Emit(burst);

    // Without a loop, time beyond the end of the round yields no particles. At a rate of 10, a
    // step of 0.05 owes 0.5 and emits nothing; the next makes it 1 and emits one.
    const float due = owed + rate * (loop ? seconds : std::min(seconds, duration - time));
    // The cap comes before the conversion, so that a huge rate does not overflow the int.
    const int whole = due >= 1 ? ToInt(std::min(due, float{mostParticles})) : 0;
    owed = due > 0 ? Repeat(due, 1) : 0;
    Emit(whole);

    time += seconds;
    if (time < duration) return;
    time = Repeat(time, duration);
    // A loop makes the next burst due, and it comes with the next step; otherwise emission ends
    // here.
    emitting = burstDue = loop;
}

void ParticleSystem::Age(Particle& particle) const {
    const auto factor = [&](const Curve& curve) { return curve.keys.empty() ? 1 : curve.Evaluate(particle.Age()); };
    particle.size = particle.startSize * factor(sizeOverLifetime);
    particle.color = particle.startColor.WithAlpha(particle.startColor.a * factor(alphaOverLifetime));
}

}  // namespace Engine
