/*
 * Runs frames as a fixed series of phases and brings work from other threads to the main one.
 * `RunFrame` takes the posted tasks, begins the clock's frame, runs the tasks and then the systems
 * phase by phase. The systems have no lock, while the mailbox has a mutex that is not held while a
 * task or an action runs.
 */
#include "engine/base/Loop.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"

namespace Engine {
namespace {

using Task = std::function<void()>;

// Set during static initialisation, on the thread that starts the process.
const std::thread::id mainThread = std::this_thread::get_id();

struct Systems {
    // A deque, because a running system may add another.
    std::array<std::deque<Task>, static_cast<std::size_t>(Phase::Destruction) + 1> byPhase;
};

/// What other threads share with the loop.
struct Mailbox {
    std::mutex mutex;
    std::condition_variable idle;
    std::vector<Task> posted;
    std::vector<Task> atShutdown;
    int inFlight = 0;
    std::chrono::duration<double> patience{0.02};
};

void RunPhases(Phase first, Phase last) {
    for (auto phase = static_cast<std::size_t>(first); phase <= static_cast<std::size_t>(last); ++phase) {
        const auto& systems = Lasting<Systems>().byPhase[phase];
        // The size is read anew each round, so a system added to the running phase still runs in
        // this frame. Growing a deque at its end leaves the reference to the running one valid.
        for (std::size_t i = 0; i < systems.size(); ++i) Guarded(systems[i]);
    }
}

std::vector<Task> TakePosted() {
    Mailbox& mailbox = Lasting<Mailbox>();
    std::unique_lock lock(mailbox.mutex);
    // The wait gives up the mutex, so other threads can post and finish meanwhile. When patience
    // runs out, the frame goes on with what has come.
    if (Clock::IsStepped()) mailbox.idle.wait_for(lock, mailbox.patience, [&] { return mailbox.inFlight == 0; });
    // What is posted while these tasks run lands in the emptied vector and waits for the next
    // frame.
    return std::exchange(mailbox.posted, {});
}

}  // namespace

void Loop::Add(Phase phase, Task system) {
    Lasting<Systems>().byPhase[static_cast<std::size_t>(phase)].push_back(std::move(system));
}

void Loop::Post(Task task) {
    Mailbox& mailbox = Lasting<Mailbox>();
    const std::lock_guard lock(mailbox.mutex);
    mailbox.posted.push_back(std::move(task));
}

void Loop::RunFrame() {
    std::vector<Task> posted = TakePosted();
    Clock::BeginFrame();
    // The task is moved out, so what it captured is released before the next one runs.
    for (Task& task : posted) Guarded(std::exchange(task, nullptr));
    RunPhases(Phase::Io, Phase::Io);
    while (Clock::NextFixedStep()) RunPhases(Phase::FixedHooks, Phase::FixedRoutines);
    RunPhases(Phase::Input, Phase::Destruction);
}

bool Loop::IsMainThread() { return std::this_thread::get_id() == mainThread; }

void Loop::AtShutdown(Task action) {
    Mailbox& mailbox = Lasting<Mailbox>();
    const std::lock_guard lock(mailbox.mutex);
    mailbox.atShutdown.push_back(std::move(action));
}

void Loop::Shutdown() {
    Mailbox& mailbox = Lasting<Mailbox>();
    for (;;) {
        std::unique_lock lock(mailbox.mutex);
        if (mailbox.atShutdown.empty()) return;
        // Taken out under the lock and run without it, so an action may add another, which then
        // runs next.
        const Task action = std::move(mailbox.atShutdown.back());
        mailbox.atShutdown.pop_back();
        lock.unlock();
        Guarded(action);
    }
}

IoInFlight::IoInFlight() {
    Mailbox& mailbox = Lasting<Mailbox>();
    const std::lock_guard lock(mailbox.mutex);
    ++mailbox.inFlight;
}

IoInFlight::~IoInFlight() {
    Mailbox& mailbox = Lasting<Mailbox>();
    const std::lock_guard lock(mailbox.mutex);
    if (--mailbox.inFlight == 0) mailbox.idle.notify_all();
}

void IoInFlight::SetPatience(double seconds) {
    Mailbox& mailbox = Lasting<Mailbox>();
    const std::lock_guard lock(mailbox.mutex);
    mailbox.patience = std::chrono::duration<double>(seconds);
}

}  // namespace Engine
