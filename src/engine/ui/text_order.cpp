#include "engine/ui/text_order.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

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

/// Draw nothing, and no face needs to have them. The zero-width space is kept: it tells the line breaker where a line
/// of Chinese may end, and the breaker leaves it out.
bool IsUnseen(char32_t character) {
    return (character >= 0xfe00 && character <= 0xfe0f) || (character >= 0x200c && character <= 0x200f) ||
           (character >= 0x2060 && character <= 0x2064) || (character >= 0xe0100 && character <= 0xe01ef);
}

/// Arabic's own digits, which like all digits are written from the left.
bool IsArabicDigit(char32_t character) {
    return (character >= 0x660 && character <= 0x669) || (character >= 0x6f0 && character <= 0x6f9);
}

bool IsRightToLeft(char32_t character) {
    return (character >= 0x590 && character <= 0x8ff && !IsArabicDigit(character)) ||
           (character >= 0xfb1d && character <= 0xfdff) || (character >= 0xfe70 && character <= 0xfeff);
}

bool IsDigit(char32_t character) {
    return (character >= '0' && character <= '9') || IsArabicDigit(character);
}

/// Latin, Cyrillic and the like.
bool IsLeftToRight(char32_t character) {
    if (character < 0x80) return std::isalpha(static_cast<int>(character));
    // Punctuation, symbols and emoji take the way of the text around them.
    const bool symbol = (character >= 0x2000 && character < 0x3000) || character >= 0x1f000;
    return !IsRightToLeft(character) && !IsDigit(character) && !symbol &&
           (character >= 0xc0 && (character < 0x590 || character >= 0x900));
}

/// How a character takes part in the order of a line.
enum class Way { Left, Right, Number, Neutral };

Way WayOf(char32_t character) {
    if (IsRightToLeft(character)) return Way::Right;
    if (IsLeftToRight(character)) return Way::Left;
    return IsDigit(character) ? Way::Number : Way::Neutral;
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

// The usual rules for text of both ways, for a line without embedding marks: each character gets a depth (even
// from the left, odd from the right), and the runs at each depth and deeper are turned round, deepest first.
std::u32string InDrawingOrder(std::u32string_view line) {
    const size_t count = line.size();
    std::vector<Way> ways(count);
    std::ranges::transform(line, ways.begin(), WayOf);
    const auto first = std::ranges::find_if(ways, [](Way way) { return way == Way::Left || way == Way::Right; });
    const Way own = first != ways.end() ? *first : Way::Left;
    if (own == Way::Left && std::ranges::find(ways, Way::Right) == ways.end()) return std::u32string(line);
    // A number after a left-to-right letter reads as one of its words.
    for (Way last = own; Way & way : ways) {
        if (way == Way::Number && last == Way::Left) way = Way::Left;
        if (way == Way::Left || way == Way::Right) last = way;
    }
    // A number counts as right-to-left for the neutrals beside it, which take the way of both sides where they agree
    // and the line's own elsewhere; a point or comma between two digits belongs to the number.
    const auto side = [&](ptrdiff_t at) {
        if (at < 0 || at >= std::ssize(ways)) return own;
        return ways[at] == Way::Number ? Way::Right : ways[at];
    };
    for (size_t begin = 0; begin < count;) {
        if (ways[begin] != Way::Neutral) {
            ++begin;
            continue;
        }
        size_t end = begin;
        while (end < count && ways[end] == Way::Neutral) ++end;
        const bool inNumber = end == begin + 1 && begin > 0 && end < count && ways[begin - 1] == Way::Number &&
                              ways[end] == Way::Number && (line[begin] == '.' || line[begin] == ',');
        const Way before = side(static_cast<ptrdiff_t>(begin) - 1), after = side(static_cast<ptrdiff_t>(end));
        const Way taken = inNumber ? Way::Number : before == after ? before : own;
        std::fill(ways.begin() + begin, ways.begin() + end, taken);
        begin = end;
    }
    const int base = own == Way::Right ? 1 : 0;
    std::vector<int> depths(count);
    std::ranges::transform(ways, depths.begin(), [&](Way way) {
        if (way == Way::Number) return 2;
        return way == Way::Right ? 1 : base == 1 ? 2 : 0;
    });
    std::u32string ordered(line);
    for (int depth = *std::ranges::max_element(depths); depth >= 1; --depth) {
        for (size_t begin = 0; begin < count;) {
            if (depths[begin] < depth) {
                ++begin;
                continue;
            }
            size_t end = begin;
            while (end < count && depths[end] >= depth) ++end;
            std::reverse(ordered.begin() + begin, ordered.begin() + end);
            std::reverse(depths.begin() + begin, depths.begin() + end);
            begin = end;
        }
    }
    return ordered;
}

}  // namespace quintaro
