/*
 * Keeps the pairs in one vector and finds a key by walking it from the front, so a lookup takes
 * longer as the map grows. For a missing key `Find` gives null, `at` throws and indexing adds an
 * entry. Pointers and iterators into the map follow the rules of a vector: growth or an erasure
 * can invalidate them.
 */
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/errors.h"

namespace quintaro {

/// A small map that is walked in the order of insertion. Inserting moves the entries, as in a vector.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    // The list is taken as it stands: if a key occurs twice, lookups see the first entry, and
    // erasing that one uncovers the second.
    OrderedMap(std::initializer_list<Entry> entries) : entries_(entries) {}

    auto find(const Key& key) { return std::ranges::find(entries_, key, &Entry::first); }
    auto find(const Key& key) const { return std::ranges::find(entries_, key, &Entry::first); }
    bool contains(const Key& key) const { return find(key) != end(); }

    /// The value of `key`, or null.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const {
        const auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }

    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        Fail("the map has no such key");
    }

    // A missing key goes to the end with a default value, so even reading through this can grow
    // the map.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return entries_.emplace_back(key, Value{}).second;
    }

    void erase(const Key& key) {
        if (const auto found = find(key); found != entries_.end()) entries_.erase(found);
    }
    void clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    // Order counts: the same pairs inserted in another order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace quintaro
