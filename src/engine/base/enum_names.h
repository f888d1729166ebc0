#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace quintaro {

namespace detail {

struct EnumEntry {
    int value;
    std::string_view name;
};

constexpr int kLeastEnumValue = -1;
constexpr int kEnumValuesTried = 1001;

/// The compiler spells the members out in a function's signature, and a number where there is no member.
template <auto... kValues>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

std::vector<EnumEntry> ReadSpelledValues(std::string_view signature);

template <class Enum>
const std::vector<EnumEntry>& EnumEntries() {
    static const auto entries = []<int... kSteps>(std::integer_sequence<int, kSteps...>) {
        return ReadSpelledValues(SpellValues<static_cast<Enum>(kSteps + kLeastEnumValue)...>());
    }
    (std::make_integer_sequence<int, kEnumValuesTried>{});
    return entries;
}

}  // namespace detail

/// The name of a member of an `enum class` over int whose values lie from -1 to 999; empty for any other value.
template <class Enum>
std::string_view EnumName(Enum value) {
    for (const auto& entry : detail::EnumEntries<Enum>()) {
        if (entry.value == static_cast<int>(value)) return entry.name;
    }
    return {};
}

template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    for (const auto& entry : detail::EnumEntries<Enum>()) {
        if (entry.name == name) return static_cast<Enum>(entry.value);
    }
    return std::nullopt;
}

/// Every member, by rising value.
template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const auto& entry : detail::EnumEntries<Enum>()) values.push_back(static_cast<Enum>(entry.value));
    return values;
}

}  // namespace quintaro
