#include "engine/ui/text_order.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace quintaro {
namespace {

constexpr char32_t kFirstLetter = 0x621, kLastLetter = 0x64a, kTatweel = 0x640, kLam = 0x644;
constexpr char32_t kFirstForm = 0xfe80;

/// How a letter joins its neighbours. The reading order runs from the right, so "before" is the one on its right.
enum class Joining { None, Before, Both, Marker };

/// The letters in order, each with the count of its forms: one that joins nothing has one, one that joins only the
/// letter before it two (alone, last), one that joins both four (alone, last, first, middle). U+063B to U+063F have
/// none.
constexpr std::u32string_view kFormCounts = U"\1\2\2\2\2\4\2\4\2\4\4\4\4\4\2\2\2\2\4\4\4\4\4\4\4\4";
constexpr char32_t kFirstAfterGap = 0x641;
constexpr std::u32string_view kFormCountsAfterGap = U"\4\4\4\4\4\4\4\2\2\4";

struct Letter {
    char32_t alone;
    Joining joining;
};

std::optional<Letter> LetterOf(char32_t character) {
    if (character == kTatweel) return Letter{character, Joining::Marker};
    if (character < kFirstLetter || character > kLastLetter) return std::nullopt;
    char32_t form = kFirstForm;
    const auto find = [&](std::u32string_view counts, char32_t first) -> std::optional<Letter> {
        for (size_t at = 0; at < counts.size(); form += counts[at++]) {
            if (first + at != character) continue;
            return Letter{form, counts[at] == 4 ? Joining::Both : counts[at] == 2 ? Joining::Before : Joining::None};
        }
        return std::nullopt;
    };
    if (const auto letter = find(kFormCounts, kFirstLetter)) return letter;
    return find(kFormCountsAfterGap, kFirstAfterGap);
}

/// The vowel marks over and under a letter, which a join passes through.
bool IsMark(char32_t character) {
    return (character >= 0x64b && character <= 0x65f) || character == 0x670;
}

/// Draw nothing, and no face needs to have them.
bool IsUnseen(char32_t character) {
    return (character >= 0xfe00 && character <= 0xfe0f) || (character >= 0x200b && character <= 0x200f) ||
           (character >= 0x2060 && character <= 0x2064) || (character >= 0xe0100 && character <= 0xe01ef);
}

bool IsRightToLeft(char32_t character) {
    return (character >= 0x590 && character <= 0x8ff) || (character >= 0xfb1d && character <= 0xfdff) ||
           (character >= 0xfe70 && character <= 0xfeff);
}

/// Latin, Cyrillic and the like, and digits, which keep their order within a line that reads from the right.
bool IsLeftToRight(char32_t character) {
    if (character < 0x80) return std::isalnum(static_cast<int>(character));
    // Punctuation, symbols and emoji take the way of the text around them.
    const bool symbol = (character >= 0x2000 && character < 0x3000) || character >= 0x1f000;
    return !IsRightToLeft(character) && !symbol && (character >= 0xc0 && (character < 0x590 || character >= 0x900));
}

/// The alef that lam takes into one sign, and the first of that sign's two forms (alone, last).
std::optional<char32_t> LamAlef(char32_t alef) {
    switch (alef) {
        case 0x622: return 0xfef5;
        case 0x623: return 0xfef7;
        case 0x625: return 0xfef9;
        case 0x627: return 0xfefb;
        default: return std::nullopt;
    }
}

}  // namespace

std::u32string JoinLetters(std::u32string_view text) {
    std::u32string kept;
    for (const char32_t character : text)
        if (!IsUnseen(character)) kept += character;
    // The letter beside `at` on one side, past the marks.
    const auto neighbour = [&](size_t at, int step) -> std::optional<Letter> {
        for (auto next = static_cast<ptrdiff_t>(at) + step; next >= 0 && next < std::ssize(kept); next += step) {
            if (!IsMark(kept[next])) return LetterOf(kept[next]);
        }
        return std::nullopt;
    };
    const auto joinsOnward = [](const std::optional<Letter>& letter) {
        return letter && (letter->joining == Joining::Both || letter->joining == Joining::Marker);
    };
    const auto joinsBack = [](const std::optional<Letter>& letter) {
        return letter && letter->joining != Joining::None;
    };
    std::u32string joined;
    for (size_t at = 0; at < kept.size(); ++at) {
        const auto letter = LetterOf(kept[at]);
        if (!letter || letter->joining == Joining::Marker) {
            joined += kept[at];
            continue;
        }
        const bool before = letter->joining != Joining::None && joinsOnward(neighbour(at, -1));
        if (kept[at] == kLam && at + 1 < kept.size()) {
            if (const auto sign = LamAlef(kept[at + 1])) {
                joined += *sign + (before ? 1 : 0);
                ++at;
                continue;
            }
        }
        const bool after = letter->joining == Joining::Both && joinsBack(neighbour(at, 1));
        const int form = after ? (before ? 3 : 2) : (before ? 1 : 0);
        joined += letter->alone + form;
    }
    return joined;
}

std::u32string InDrawingOrder(std::u32string_view line) {
    const auto first = std::ranges::find_if(line, [](char32_t c) { return IsRightToLeft(c) || IsLeftToRight(c); });
    const bool fromRight = first != line.end() && IsRightToLeft(*first);
    // The runs that go against the line's own way, with what lies between two of their letters.
    const auto against = [&](char32_t character) {
        return fromRight ? IsLeftToRight(character) : IsRightToLeft(character);
    };
    std::u32string ordered(line);
    if (fromRight) std::ranges::reverse(ordered);
    for (size_t begin = 0; begin < ordered.size(); ++begin) {
        if (!against(ordered[begin])) continue;
        size_t end = begin + 1, lastOwn = begin;
        for (; end < ordered.size() &&
               (against(ordered[end]) || !(fromRight ? IsRightToLeft(ordered[end]) : IsLeftToRight(ordered[end])));
             ++end) {
            if (against(ordered[end])) lastOwn = end;
        }
        std::reverse(ordered.begin() + begin, ordered.begin() + lastOwn + 1);
        begin = lastOwn;
    }
    return ordered;
}

}  // namespace quintaro
