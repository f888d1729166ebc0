#pragma once

#include <charconv>
#include <optional>
#include <vector>

#include "platform/codecs/bytes.h"

namespace quintaro {

/// The standard alphabet, with padding and without line breaks.
std::string ToBase64(ByteView bytes);
/// Skips white space; throws `CodecError` on anything else that is not Base64.
Bytes ParseBase64(std::string_view text);

/// UTF-8 to little-endian UTF-16 without a byte-order mark, and back. Both throw `CodecError` on broken text.
Bytes ToUtf16(std::string_view text);
std::string FromUtf16(ByteView bytes);

std::string_view TrimBlanks(std::string_view text);
/// Every field, the empty ones too.
std::vector<std::string> SplitFields(std::string_view text, char separator);

/// "true" or "false" in any case, with any blanks around it.
std::optional<bool> ParseTruthValue(std::string_view text);

/// A decimal integer with any blanks around it.
template <class Integer = int>
std::optional<Integer> ParseDecimal(std::string_view text) {
    text = TrimBlanks(text);
    Integer value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// An id as it may appear in the log. The whole id is the server's only credential.
std::string MaskId(std::string_view id);

}  // namespace quintaro
