/*
 * Keeps the entries in a linked list, in order of insertion, and a hash index from each key to its
 * place in that list. Lookups go through the index and walks through the list. Both must change
 * together: each key in the list has exactly one index entry, which points to it.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>

#include "engine/base/Error.h"

namespace Engine {

/// A hash map that is walked in the order of insertion, with the standard maps' interface.
/// Erasing an entry leaves the iterators and references to the others valid.
template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    // Of two values with the same key the first is kept, as `try_emplace` does not overwrite.
    OrderedMap(std::initializer_list<value_type> values) { InsertAll(values); }
    // Inserted one by one, because a copied index would point into the other map's list.
    OrderedMap(const OrderedMap& other) { InsertAll(other); }
    // Leaves the other map empty. List iterators survive a swap, so the swapped index still fits
    // its list.
    OrderedMap(OrderedMap&& other) noexcept { swap(other); }

    // Taking the argument by value serves copy and move alike. The old entries go with `other`,
    // and assigning a map to itself does no harm.
    OrderedMap& operator=(OrderedMap other) noexcept {
        swap(other);
        return *this;
    }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    bool contains(const Key& key) const { return index.contains(key); }

    iterator find(const Key& key) {
        const auto found = index.find(key);
        return found == index.end() ? end() : found->second;
    }

    // The cast is harmless, as the lookup changes nothing and the result converts to a const
    // iterator.
    const_iterator find(const Key& key) const { return const_cast<OrderedMap&>(*this).find(key); }

    /// The value under `key`, or null.
    Value* Find(const Key& key) {
        const iterator found = find(key);
        return found == end() ? nullptr : &found->second;
    }

    const Value* Find(const Key& key) const { return const_cast<OrderedMap&>(*this).Find(key); }

    Value& at(const Key& key) { return Require(Find(key), "the key"); }
    const Value& at(const Key& key) const { return Require(Find(key), "the key"); }
    // A missing key is added with `Value()`, which is 0 for a number, so even reading this way can
    // grow the map.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        // When the key is there, `args` are left untouched and not moved from.
        if (const iterator found = find(key); found != end()) return {found, false};
        const iterator added = entries.emplace(end(), key, Value(std::forward<Args>(args)...));
        index.emplace(added->first, added);
        return {added, true};
    }

    std::pair<iterator, bool> emplace(const Key& key, Value value) { return try_emplace(key, std::move(value)); }

    /// A key that is already there keeps its place.
    std::pair<iterator, bool> insert_or_assign(const Key& key, Value value) {
        const iterator found = find(key);
        if (found == end()) return try_emplace(key, std::move(value));
        found->second = std::move(value);
        return {found, false};
    }

    iterator erase(const_iterator position) {
        // The index goes first, because the key it is looked up by lives in the list entry.
        index.erase(position->first);
        return entries.erase(position);
    }

    std::size_t erase(const Key& key) {
        const iterator found = find(key);
        if (found == end()) return 0;
        erase(found);
        return 1;
    }

    void clear() {
        index.clear();
        entries.clear();
    }

    void swap(OrderedMap& other) noexcept {
        entries.swap(other.entries);
        index.swap(other.index);
    }

private:
    void InsertAll(const auto& values) {
        for (const auto& [key, value] : values) try_emplace(key, value);
    }

    std::list<value_type> entries;
    std::unordered_map<Key, iterator, Hash> index;
};

}  // namespace Engine
