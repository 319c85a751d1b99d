/*
 * A background thread adds up the processor time of the processes listed under /proc and turns the
 * growth since its last pass into a percentage. It leaves the number in an atomic float, and the
 * frame callback turns it into text, so the thread itself doesn't touch OptimizeMain. A flag and a
 * condition variable end the thread, at loop shutdown or when the component is destroyed.
 */
#include "camera/probes/CpuUsageCounter.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

#include "camera/optimize/OptimizeMain.h"
#include "engine/base/Device.h"
#include "engine/base/Files.h"
#include "engine/base/Loop.h"
#include "engine/base/Text.h"

using namespace Engine;

namespace {

/// Clock ticks in user and kernel mode; 0 for a process that has ended meanwhile.
double TicksOf(const std::string& processFolder) {
    // The name may itself hold spaces and brackets, so the split starts at the last bracket. That
    // bracket is entry 0 and field 2 of the line, which puts fields 14 and 15 at 12 and 13.
    constexpr std::size_t userField = 12, kernelField = 13;  // Counted from the bracket that ends the name.
    try {
        const std::string status = Files::Read(processFolder + "/stat");
        const std::vector<std::string> fields = Text::Split(status.substr(status.rfind(')')), ' ');
        return Text::Parse<double>(At(fields, userField)) + Text::Parse<double>(At(fields, kernelField));
    } catch (const std::exception&) {
        return 0;
    }
}

double SecondsOfAllProcesses() {
    double ticks = 0;
    std::error_code code;
    for (std::filesystem::directory_iterator entry("/proc", code), end; entry != end; entry.increment(code))
        if (Text::TryParse<int>(entry->path().filename().native())) ticks += TicksOf(entry->path());
    return ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

}  // namespace

class CpuUsageCounter::Sampler {
public:
    Sampler(float interval, int processorCount) : thread([=, this] { Run(interval, processorCount); }) {}
    ~Sampler() { Stop(); }

    void Stop() {
        std::unique_lock lock(mutex);
        stopped = true;
        lock.unlock();
        wake.notify_one();
        // Shutdown and the destructor may both get here; the second finds the thread already
        // joined.
        if (thread.joinable()) thread.join();
    }

    std::atomic<float> CpuUsage = 0;

private:
    void Run(float interval, int processorCount) {
        constexpr int belowNormal = 5;
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), belowNormal);
        for (double previous = 0;;) {
            const double total = SecondsOfAllProcesses();
            // With 4 processors counted and an interval of 1, a growth of 2 seconds gives 50. The
            // first pass subtracts 0 and so yields all time used so far, and a process that ends
            // can make the total fall; OnFrame drops results outside 0 to 100.
            CpuUsage = static_cast<float>((total - std::exchange(previous, total)) * 100 / interval / processorCount);
            std::unique_lock lock(mutex);
            if (wake.wait_for(lock, std::chrono::milliseconds(RoundToInt(interval * 1000)), [this] { return stopped; }))
                return;
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    bool stopped = false;
    // Declared last, because the thread starts in the constructor and uses the members above at
    // once.
    std::thread thread;
};

void CpuUsageCounter::OnStart() {
    Device& device = Device::Current();
    device.runsInBackground = true;
    // The lower bounds keep both divisors in Run above zero.
    sampler = std::make_shared<Sampler>(Clamp(updateInterval, 0.001f, 3600.0f), std::max(device.processorCount / 2, 1));
    // Held weakly, so that this callback doesn't keep the sampler alive after OnDestroy.
    Loop::AtShutdown([running = std::weak_ptr(sampler)] {
        if (const auto alive = running.lock()) alive->Stop();
    });
}

void CpuUsageCounter::OnFrame() {
    const float usage = sampler->CpuUsage;
    if (Approximately(usage, _lasCpuUsage) || usage < 0 || usage > 100) return;
    OptimizeMain::CpuUsage = fmt::format("{:.1f}% CPU", usage);
    _lasCpuUsage = usage;
}

void CpuUsageCounter::OnDestroy() { sampler.reset(); }
