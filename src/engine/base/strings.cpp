/*
 * Cuts up text, reads numbers and converts UTF-8 both ways. The number readers share one template,
 * which refuses a text that is not used up to its end, while decoding marks a broken sequence and
 * carries on.
 */
#include "engine/base/strings.h"

#include <bit>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace quintaro {
namespace {

constexpr char32_t kReplacementCharacter = 0xfffd;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus, so a leading plus is dropped; "+-5" keeps its plus
    // and is refused, where it would otherwise read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator, EmptyParts empty) {
    std::vector<std::string_view> parts;
    // Going on when `begin` equals the size yields the last empty part: with `Keep`, "a," gives
    // "a" and "", and an empty text gives one empty part.
    for (size_t begin = 0; begin <= text.size();) {
        const size_t end = std::min(text.find(separator, begin), text.size());
        if (end > begin || empty == EmptyParts::Keep) parts.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return parts;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    // The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
    // again.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto value = ParseNumber<float>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int ones = std::countl_one(lead);
        // The leading ones of the first byte tell the length: 0xe2 has three, so its low four bits
        // are kept and two more bytes are due.
        char32_t character = lead & (0x7f >> ones);
        int missing = ones == 0 ? 0 : ones - 1;
        // Stops before a byte that does not continue the sequence; the next round reads it as a
        // lead, so a cut-off character does not swallow its neighbour.
        for (; missing > 0 && at < text.size() && (text[at] & 0xc0) == 0x80; --missing)
            character = character << 6 | (text[at++] & 0x3f);
        decoded += missing > 0 || ones == 1 || ones > 4 ? kReplacementCharacter : character;
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t character : text) {
        const int tail = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // The shift leaves the length mark in the low byte: U+20AC has a tail of 2, which gives
        // the mark 0xe0 and the first byte 0xe2.
        encoded += static_cast<char>((tail ? 0xff80 >> tail : 0) | character >> 6 * tail);
        for (int i = tail - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
    }
    return encoded;
}

std::string Excerpt(std::string_view text) {
    constexpr size_t kLongestQuote = 200;
    if (text.size() <= kLongestQuote) return std::string(text);
    size_t end = kLongestQuote;
    // Not inside a character: its continuation bytes are 10xxxxxx.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return fmt::format("{}… ({} bytes)", text.substr(0, end), text.size());
}

}  // namespace quintaro
