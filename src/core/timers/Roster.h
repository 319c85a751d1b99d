#pragma once

#include <memory>
#include <vector>

#include "engine/base/ScopeExit.h"

namespace Velmor::Component {

/// Entries that are visited in order, walk after walk, until their `IsFinished` holds. A visit may raise, walk again,
/// or add entries, which join the next walk. Walking allocates nothing.
template <class Entry>
class Roster {
public:
    std::shared_ptr<Entry> Add(Entry entry) { return entries.emplace_back(std::make_shared<Entry>(std::move(entry))); }

    void Walk(void (*visit)(Entry&)) {
        ++walks;
        const Engine::ScopeExit sweep([&] {
            if (--walks == 0) std::erase_if(entries, [](const auto& entry) { return entry->IsFinished(); });
        });
        for (std::size_t i = 0, count = entries.size(); i < count; ++i)
            if (!entries[i]->IsFinished()) visit(*entries[i]);
    }

private:
    std::vector<std::shared_ptr<Entry>> entries;
    int walks = 0;
};

}  // namespace Velmor::Component
