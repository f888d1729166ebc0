#pragma once

#include <algorithm>
#include <iterator>

namespace quintaro {

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// The position of the first entry equal to `value`, or -1.
template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

/// Appends `value` unless it is there already; true when it was appended.
template <class List>
bool AddUnique(List& list, const typename List::value_type& value) {
    if (Contains(list, value)) return false;
    list.push_back(value);
    return true;
}

/// Removes only the first entry equal to `value`; true when there was one.
template <class List>
bool RemoveFirst(List& list, const typename List::value_type& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

template <class List>
int SizeOf(const List& list) {
    return static_cast<int>(std::size(list));
}

}  // namespace quintaro
