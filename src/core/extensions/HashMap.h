#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"

/// The framework's dictionary, in the order of insertion.
template <class Key, class Value, class Hash = std::hash<Key>>
class HashMap : public Engine::OrderedMap<Key, Value, Hash> {
public:
    using Engine::OrderedMap<Key, Value, Hash>::OrderedMap;

    /// An empty value for an absent key, which is not added.
    Value Get(const Key& key) const {
        const Value* value = this->Find(key);
        return value ? *value : Value();
    }

    void Put(const Key& key, Value value) { this->insert_or_assign(key, std::move(value)); }

    std::vector<Key> GetKeyList() const {
        std::vector<Key> keys;
        for (const auto& entry : *this) keys.push_back(entry.first);
        return keys;
    }

    std::vector<Value> GetValueList() const {
        std::vector<Value> values;
        for (const auto& entry : *this) values.push_back(entry.second);
        return values;
    }
};
