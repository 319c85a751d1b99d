/*
 * Lets writes that ran out of space wait and try again. `Written` and `Keep` loop over an attempt
 * and `Await`, which tells the listeners and then sleeps until space grows, `TryAgain` is called
 * or time runs out. All waits share one `State`: `told` keeps the listeners from hearing of the
 * same lack twice, and `asked` wakes the waiting routines.
 */
#include "content/downloads/Room.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <sys/statvfs.h>

#include "content/downloads/Admission.h"
#include "core/util/Util.h"
#include "engine/base/Clock.h"
#include "engine/base/Error.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/net/WebRequest.h"

using namespace Engine;

namespace Room {

namespace {

struct State {
    std::vector<Listening*> listeners;
    bool told = false;   ///< The listeners have heard of a lack, and of nothing since.
    unsigned asked = 0;  ///< How often the player has asked to try again.
};

struct Free {
    unsigned long long blocks = 0, entries = 0;
};

std::optional<Free> FreeInDataFolder() {
    struct statvfs figures{};
    if (::statvfs(Velmor::Utility::Util::DataPath().c_str(), &figures) != 0) return std::nullopt;
    return Free{figures.f_bavail, figures.f_favail};
}

// Growth of either figure is enough: 100 to 90 blocks with 5 to 6 entries counts. If either
// reading failed there is nothing to compare, and the wait ends by time or by `TryAgain`.
bool Grew(const std::optional<Free>& before, const std::optional<Free>& now) {
    return before && now && (now->blocks > before->blocks || now->entries > before->entries);
}

}  // namespace

// The listeners are kept by address, so that their own callbacks may end them.
Listening::Listening(LackListener lacking, Action back) : lacking(std::move(lacking)), back(std::move(back)) {
    State& state = Lasting<State>();
    state.listeners.push_back(this);
    // A listener that arrives during a lack hears of it when a routine next begins to wait; so do
    // the others, once more.
    state.told = false;
}

Listening::~Listening() { std::erase(Lasting<State>().listeners, this); }

namespace {

void Tell(const std::string& lack) {
    State& state = Lasting<State>();
    if (std::exchange(state.told, true)) return;
    Log::Error("{}", lack);
    // Callbacks may add or end listeners, so a copy is walked, and each entry is looked up in the
    // live list before it is touched.
    for (Listening* listener : std::vector(state.listeners)) {
        if (std::ranges::find(state.listeners, listener) == state.listeners.end()) continue;
        // The delegate is copied, so it outlives a listener that ends itself in the call.
        if (const LackListener tell = listener->lacking) Guarded([&] { tell(lack); });
    }
}

}  // namespace

Routine Await(std::string lack) {
    State& state = Lasting<State>();
    Tell(lack);
    // A counter serves any number of waits: each compares it with its own starting value, so one
    // `TryAgain` ends them all, with no flag to reset.
    const unsigned asked = state.asked;
    const std::optional<Free> before = FreeInDataFolder();
    const double begun = Clock::UnscaledTime();
    double probed = begun;
    while (state.asked == asked && Clock::UnscaledTime() - begun < longestWait) {
        co_await NextFrame();
        // The loop's condition is tested every frame, the file system only once per
        // `pollInterval`.
        if (Clock::UnscaledTime() - probed < pollInterval) continue;
        probed = Clock::UnscaledTime();
        if (Grew(before, FreeInDataFolder())) co_return;
    }
}

void TryAgain() {
    State& state = Lasting<State>();
    state.told = false;
    ++state.asked;
}

void Found() {
    State& state = Lasting<State>();
    if (!std::exchange(state.told, false)) return;
    for (Listening* listener : std::vector(state.listeners)) {
        if (std::ranges::find(state.listeners, listener) == state.listeners.end()) continue;
        if (const Action back = listener->back) Guarded(back);
    }
}

Routine Written(std::function<void()> write) {
    for (;;) {
        std::string lack;
        try {
            write();
        } catch (const NoRoom& error) {
            // C++ forbids `co_await` inside a handler, so the line is carried out of it; an empty
            // `lack` afterwards means that the write succeeded.
            lack = error.what();
        }
        if (lack.empty()) co_return Found();
        co_await Await(lack);
    }
}

Routine Keep(std::shared_ptr<const WebRequest> reply, std::string target, ListedFile listed, BodyKind kind,
             Action stored, Delegate<void(const std::string&)> failed, Delegate<void(const std::string&)> refused) {
    std::string why;
    for (;;) {
        // Each round admits the body anew. When `OfReply` itself lacks room, `admission` stays
        // null and both steps below are skipped on the way to the wait.
        std::shared_ptr<Admission> admission;
        std::string lack;
        try {
            admission = Admission::OfReply(reply, target, listed, kind);  // It may find no staging to write in.
        } catch (const NoRoom& error) {
            lack = error.what();
        } catch (const std::exception& error) {
            why = error.what();
            break;
        }
        if (admission) co_await admission;
        if (admission && !admission->Admitted()) {  // The warning has said why.
            if (refused) co_return refused(admission->WhyRefused());
            // `why` is still empty here, so `failed` gets an empty line for a refused body.
            break;
        }
        try {
            if (admission) admission->Store();
        } catch (const NoRoom& error) {
            lack = error.what();
        } catch (const std::exception& error) {
            why = error.what();
            break;
        }
        if (lack.empty()) {
            if (stored) stored();
            co_return;
        }
        co_await Await(lack);
    }
    if (failed) failed(why);
}

}  // namespace Room
