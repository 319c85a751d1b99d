#include "platform/utils/Common.h"

#include <array>
#include <cstdlib>
#include <deque>
#include <mutex>

#include <execinfo.h>

#include "engine/base/Clock.h"
#include "engine/base/Lasting.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Text.h"

using namespace Engine;

namespace SDK::Scripts::Utils::Common {
namespace {

constexpr int functionsPerDrain = 5;

struct State {
    const std::int64_t _start = Clock::UnixMilliseconds();
    std::recursive_mutex threadLock;  ///< Held while a function runs, which may queue another.
    std::deque<ThreadFunc> qThreadFunc;
};

thread_local int openSafeCalls = 0;

std::string CallStack() {
    std::array<void*, 64> frames{};
    const int count = backtrace(frames.data(), frames.size());
    char** const names = backtrace_symbols(frames.data(), count);
    const ScopeExit release([names] { std::free(static_cast<void*>(names)); });
    return names ? Text::Join({names, names + count}, "\n") : "";
}

/// "void A::Type::Method(int)" gives "Type.Method".
std::string TypeAndMethod(std::string_view signature) {
    const std::string named = Text::Replace(signature, "(anonymous namespace)::", "");
    const std::string qualified = named.substr(0, named.find('('));
    auto names = Text::Split(qualified.substr(qualified.find_last_of(" *&") + 1), "::");
    if (names.size() > 2) names.erase(names.begin(), names.end() - 2);
    return Text::Join(names, ".");
}

}  // namespace

void SafeCall(const SafeFunc& function, const SafeFunc& onError) {
    if (!function) return;
    try {
        ++openSafeCalls;
        const ScopeExit leave([] { --openSafeCalls; });
        function();
    } catch (const std::exception&) {
        if (onError) onError();
    }
}

void ChildThreadCall(ThreadFunc function) {
    State& state = Lasting<State>();
    const std::scoped_lock lock(state.threadLock);
    state.qThreadFunc.push_back(std::move(function));
}

void SendMessageByMainThread() {
    State& state = Lasting<State>();
    const std::scoped_lock lock(state.threadLock);
    for (int i = 0; i < functionsPerDrain && !state.qThreadFunc.empty(); ++i) {
        const ThreadFunc function = std::move(state.qThreadFunc.front());
        state.qThreadFunc.pop_front();
        if (function) function();
    }
}

int GetTick() {
    const std::int64_t start = Lasting<State>()._start;
    return static_cast<int>(Clock::UnixMilliseconds() - start);
}

std::string GetFunctionName(std::string_view text, std::source_location caller) {
    const bool isSafeFunc = openSafeCalls > 0 && Text::Contains(caller.function_name(), "::operator()");
    return (isSafeFunc ? "堆栈:" + CallStack() : TypeAndMethod(caller.function_name())) + "------>>" +
           std::string(text);
}

}  // namespace SDK::Scripts::Utils::Common
