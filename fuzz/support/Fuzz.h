#pragma once

#include <string>

#include "engine/base/FunctionRef.h"

namespace Fuzz {

/// Each target defines this. The game's types are described, and it has a data folder of its own.
/// A reader may refuse its input by raising; a crash, a hang, a leak and undefined behaviour are findings.
void Read(const std::string& bytes);

/// Runs a step whose refusal should not keep the input from the next one.
void Attempt(Engine::FunctionRef<void()> step);

/// Makes a broken promise a finding.
void Check(bool holds);

}  // namespace Fuzz
