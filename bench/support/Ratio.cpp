/*
 * Runs pairs of benchmarks and prints a table row with the ratio of each pair. `main` prepares the
 * device's paths and the types, then calls the program's `Register`, whose calls to `Compare` fill
 * `comparisons` and register two benchmarks under the same index. Only afterwards does `Report`
 * run each pair by that index, so registering measures nothing by itself.
 */
#include "support/Ratio.h"

#include <filesystem>
#include <limits>
#include <vector>

#include "core/startup/GameTypes.h"
#include "engine/base/Device.h"
#include "engine/base/Files.h"
#include "engine/base/Loop.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/types/Describer.h"

namespace Bench {
namespace {

constexpr int rounds = 7;
constexpr double secondsPerRound = 0.1;

struct Comparison {
    std::string subject, yardstick;
    double target;
};

std::vector<Comparison> comparisons;

/// The best, because whatever else the machine does can only add time.
class BestTime : public benchmark::BenchmarkReporter {
public:
    // The end of the pattern keeps "subject1" from also running "subject10". The slash lets
    // through the suffixes that the library appends to a name, such as the one for real time.
    void Measure(const std::string& key) { benchmark::RunSpecifiedBenchmarks(this, "^" + key + "(/|$)"); }

    // Starts at infinity so that the first run always replaces it, and then keeps the minimum over
    // all rounds.
    double seconds = std::numeric_limits<double>::infinity();

private:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The error leaves through the library and ends the whole program's measurements, so
            // no row is printed from a failed run.
            if (run.error_occurred) throw Engine::Error(run.error_message);
            // The library accumulates the time over all iterations, so it is divided to get the
            // time of one.
            seconds = std::min(seconds, run.real_accumulated_time / static_cast<double>(run.iterations));
        }
    }
};

// A fixed number of iterations suits bodies that are too slow to repeat freely; otherwise the
// library repeats the body until the minimum time is filled.
void Add(const std::string& key, Side side) {
    auto* entry = benchmark::RegisterBenchmark(key.c_str(), std::move(side.body))->UseRealTime();
    side.iterations > 0 ? entry->Iterations(side.iterations) : entry->MinTime(secondsPerRound);
}

std::string Readable(double seconds) {
    if (seconds < 1e-6) return fmt::format("{:.3g} ns", seconds * 1e9);
    return seconds < 1e-3 ? fmt::format("{:.3g} µs", seconds * 1e6) : fmt::format("{:.4g} ms", seconds * 1e3);
}

void Report(std::size_t index) {
    BestTime subject, yardstick;
    // The sides alternate within each round, so that a slow spell of the machine is likely to
    // touch both and not just one.
    for (int round = 0; round < rounds; ++round) {
        subject.Measure(fmt::format("subject{}", index));
        yardstick.Measure(fmt::format("yardstick{}", index));
    }
    const Comparison& comparison = comparisons[index];
    const double ratio = subject.seconds / yardstick.seconds;
    fmt::print("| {} ({}) | {} ({}) | {:.2f} | {} | {} |\n", comparison.subject, Readable(subject.seconds),
               comparison.yardstick, Readable(yardstick.seconds), ratio, comparison.target,
               ratio <= comparison.target ? "met" : "**missed**");
}

}  // namespace

void Compare(Side subject, Side yardstick, double target) {
    // Taken before the entry is added, so it is the position of the new entry, and the names of
    // both benchmarks lead back to it.
    const std::size_t index = comparisons.size();
    comparisons.push_back({subject.name, yardstick.name, target});
    Add(fmt::format("subject{}", index), std::move(subject));
    Add(fmt::format("yardstick{}", index), std::move(yardstick));
}

const std::string& Folder() {
    static const std::string folder = [] {
        // mkdtemp replaces the X's in place, so `pattern` then holds the real path. The static
        // makes this happen once, at the first call.
        std::string pattern = std::filesystem::temp_directory_path() / "tessary-bench-XXXXXX";
        if (!::mkdtemp(pattern.data())) throw Engine::Error("cannot make {}", pattern);
        return pattern;
    }();
    return folder;
}

}  // namespace Bench

int main(int argc, char** argv) {
    using namespace Engine;
    benchmark::Initialize(&argc, argv);

    Device& device = Device::Current();
    device.persistentDataPath = Bench::Folder() + "/data";
    device.applicationDataPath = Bench::Folder() + "/package";
    device.streamingAssetsPath = Bench::Folder() + "/package/StreamingAssets";
    Log::Subscribe([](LogKind kind, std::string_view text) {
        if (kind == LogKind::Error || kind == LogKind::Exception) fmt::print(stderr, "{}\n", text);
    });

    // The types must outlive both the registration and the reports, because the bodies run within
    // `Report`. A missed target is only printed and does not change the exit code.
    const bool finished = Guarded([] {
        Types types;
        DescribeEngineTypes(types);
        DescribeGameTypes(types);
        Bench::Register();
        for (std::size_t i = 0; i < Bench::comparisons.size(); ++i) Bench::Report(i);
    });
    // The engine shuts down before its data folder is removed.
    Loop::Shutdown();
    Files::Remove(Bench::Folder());
    return finished ? 0 : 1;
}
