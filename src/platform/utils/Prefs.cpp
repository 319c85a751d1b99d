/*
 * Turns each read or write of a preference into a call of every registered sink, in the order they
 * were added. Raise works on a copy of the list, so no lock is held during the calls and a sink
 * may itself use these functions; one removed meanwhile can still get a call already under way.
 */
#include "platform/utils/Prefs.h"

#include <mutex>
#include <vector>

#include "engine/base/Lasting.h"

namespace SDK::Scripts::Utils::Prefs {
namespace {

struct State {
    std::mutex lock;
    std::vector<PrefsDelegate> PrefsEvent;
};

std::vector<PrefsDelegate> Sinks() {
    State& state = Engine::Lasting<State>();
    const std::scoped_lock lock(state.lock);
    return state.PrefsEvent;
}

std::string Raise(std::string_view type, std::string_view key, std::string_view value) {
    std::string answer(value);
    // Each sink gets the original value, not the answer before it.
    for (const PrefsDelegate& sink : Sinks()) answer = sink(type, key, value);
    return answer;
}

}  // namespace

void AddSink(PrefsDelegate sink) {
    State& state = Engine::Lasting<State>();
    const std::scoped_lock lock(state.lock);
    if (sink) state.PrefsEvent.push_back(std::move(sink));
}

void RemoveSink(const PrefsDelegate& sink) {
    State& state = Engine::Lasting<State>();
    const std::scoped_lock lock(state.lock);
    // Removes every equal entry, so a sink added twice goes at once.
    std::erase(state.PrefsEvent, sink);
}

void SetItem(std::string_view key, std::string_view value) { Raise("SET", key, value); }

std::string GetItem(std::string_view key, std::string_view fallback) { return Raise("GET", key, fallback); }

}  // namespace SDK::Scripts::Utils::Prefs
