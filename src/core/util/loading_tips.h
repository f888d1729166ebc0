#pragma once

#include <array>
#include <string_view>

namespace quintaro::M_Functions {

/// The tip index that asks the loading curtain for its default tip.
inline constexpr int RandomLoading = 100;

inline constexpr std::string_view Loading_GuideText_default = "Bats Aim at the Target Directly";

/// The loading curtain's tip of that index; the default tip for any other index.
constexpr std::string_view Loading_GuideText(int index) {
    constexpr std::array<std::string_view, 12> kTips{
        "Bless 5 target runes more quantities randomly",
        "Change 3 other runes to target runes",
        "Change a normal rune to a bat",
        "Change a normal rune to a beam rune",
        "Hint the hidden sun location",
        "Break 3 ices",
        "Break 2 rocks",
        "Hit 2 books",
        "Hit 2 Chrismas Gifts",
        "Untie two runes",
        "Clear 3 scorched earth",
        "Crack 2 eggs randomly",
    };
    return index >= 0 && index < std::ssize(kTips) ? kTips[index] : Loading_GuideText_default;
}

}  // namespace quintaro::M_Functions
