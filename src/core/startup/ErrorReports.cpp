/*
 * Turns error and exception lines into JSON records and queues them under one mutex until
 * `TakeFirst` hands them out. Repeats are folded only once eleven records wait, so a shorter queue
 * may hold duplicates, and distinct records are never dropped.
 */
#include "core/startup/ErrorReports.h"

#include <unordered_map>

#include "engine/base/Text.h"

using Engine::LogKind;

void ErrorReports::Capture(LogKind kind, std::string_view message) noexcept {
    constexpr std::size_t foldFrom = 11;
    if (kind != LogKind::Error && kind != LogKind::Exception) return;

    try {
        std::string record = fmt::format(R"({{"errorType":3,"errorStack":"","errorName":{},"errorMessage":{}}})",
                                         static_cast<int>(kind), Engine::Text::QuoteJson(message));
        const std::lock_guard lock(mutex);
        records.push_back(std::move(record));
        if (records.size() >= foldFrom) Fold();
    } catch (...) {  // NOLINT(bugprone-empty-catch)
        // Out of memory: this line goes unreported. A log line about it would come straight back here.
    }
}

std::optional<std::string> ErrorReports::TakeFirst() {
    const std::lock_guard lock(mutex);
    if (records.empty()) return std::nullopt;
    std::string first = std::move(records.front());
    records.pop_front();
    return first;
}

/// Keeps the last occurrence of each text.
void ErrorReports::Fold() {
    // The keys are views into `records`, so its strings must stay in place until the folded copy
    // is complete; hence the copying below. Records A, B, A give last A=2, B=1, and fold to B, A.
    std::unordered_map<std::string_view, std::size_t> last;
    for (std::size_t i = 0; i < records.size(); ++i) last[records[i]] = i;
    if (last.size() == records.size()) return;

    std::deque<std::string> folded;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (last[records[i]] == i) folded.push_back(records[i]);
    records = std::move(folded);
}
