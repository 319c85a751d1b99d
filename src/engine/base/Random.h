#pragma once

#include <cstdint>

/// The game's only source of chance; not for secrets. One seed gives one sequence on every machine.
/// Safe on any thread.
namespace Engine::Random {

/// Until this is called, the seed comes from the system.
void Seed(std::uint64_t seed);

/// From `min` up to, but not including, `max`; `min` when they are equal. The ends may come in either order.
int Range(int min, int max);

/// From `min` to `max`, both included.
float Range(float min, float max);

/// From 0 to 1, both included.
float Value();

}  // namespace Engine::Random
