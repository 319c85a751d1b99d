/*
 * Hands log lines to the subscribers, on the thread that writes them. All calls share one `Stream`
 * that is never destroyed, so static destructors may still log.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <mutex>

#include "engine/base/Event.h"
#include "engine/base/Lasting.h"

namespace Engine::Log {
namespace {

struct Stream {
    std::atomic<bool> enabled = true;
    std::mutex mutex;
    Event<LogKind, std::string_view> written;
};

}  // namespace

void Write(LogKind kind, std::string_view text) {
    Stream& stream = Lasting<Stream>();
    if (!stream.enabled && kind != LogKind::Exception) return;

    // The subscribers are copied under the lock and called without it, so one of them may itself
    // log or unsubscribe. One that is removed meanwhile can still get this line.
    std::unique_lock lock(stream.mutex);
    const auto subscribers = stream.written;
    lock.unlock();
    subscribers(kind, text);
}

void WriteFormatted(LogKind kind, fmt::string_view format, fmt::format_args args) {
    // Asked first, so that a log switched off costs no formatting.
    if (IsEnabled()) Write(kind, fmt::vformat(format, args));
}

void SetEnabled(bool enabled) { Lasting<Stream>().enabled = enabled; }

bool IsEnabled() { return Lasting<Stream>().enabled; }

Subscriber Subscribe(Subscriber subscriber) {
    Stream& stream = Lasting<Stream>();
    const std::lock_guard lock(stream.mutex);
    return stream.written.Add(std::move(subscriber));
}

void Unsubscribe(const Subscriber& subscriber) {
    Stream& stream = Lasting<Stream>();
    const std::lock_guard lock(stream.mutex);
    stream.written.Remove(subscriber);
}

}  // namespace Engine::Log
