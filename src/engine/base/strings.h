#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quintaro {

enum class EmptyParts { Drop, Keep };

/// The parts point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Drop);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

/// The whole text as a number, blanks around it allowed; nothing when it is not one or does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// What the log quotes of a text that came from outside: the whole of a short one, else its start, cut between
/// characters, and how long it was.
std::string Excerpt(std::string_view text);

/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace quintaro
