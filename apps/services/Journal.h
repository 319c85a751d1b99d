#pragma once

#include <deque>
#include <mutex>
#include <vector>

namespace Services {

/// The latest things that a server received, oldest first. Safe on any thread.
template <class Entry>
class Journal {
public:
    void Add(Entry entry) {
        const std::lock_guard lock(mutex);
        if (entries.size() == capacity) entries.pop_front();
        entries.push_back(std::move(entry));
    }

    std::vector<Entry> Read() const {
        const std::lock_guard lock(mutex);
        return {entries.begin(), entries.end()};
    }

    void Clear() {
        const std::lock_guard lock(mutex);
        entries.clear();
    }

private:
    static constexpr std::size_t capacity = 4096;

    mutable std::mutex mutex;
    std::deque<Entry> entries;
};

}  // namespace Services
