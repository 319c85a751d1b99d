#pragma once

#include <functional>
#include <string>

#include <benchmark/benchmark.h>

namespace Bench {

using Body = std::function<void(benchmark::State&)>;

struct Side {
    std::string name;
    Body body;
    int iterations = 0;  ///< 0 leaves it to the library.
};

/// Registers two benchmarks. They take turns several times, and the ratio of their best wall times for one iteration
/// is printed beside `target`.
void Compare(Side subject, Side yardstick, double target);

/// Each program defines it. It runs with every type described and the device's paths in `Folder()`.
void Register();

/// An empty folder that is removed at the end.
const std::string& Folder();

}  // namespace Bench
