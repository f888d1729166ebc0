#pragma once

#include <optional>

#include "platform/codecs/bytes.h"

namespace quintaro {

/// The standard alphabet, with padding and without line breaks.
std::string ToBase64(ByteView bytes);
/// Skips white space; throws `CodecError` on anything else that is not Base64.
Bytes ParseBase64(std::string_view text);

/// UTF-8 to little-endian UTF-16 without a byte-order mark, and back. Both throw `CodecError` on broken text, and
/// the way back on a text of more than `most` bytes, before it is made.
Bytes ToUtf16(std::string_view text);
std::string FromUtf16(ByteView bytes, std::size_t most = std::string::npos);

/// "true" or "false" in any case, with any blanks around it.
std::optional<bool> ParseTruthValue(std::string_view text);

/// An id as it may appear in the log. The whole id is the server's only credential.
std::string MaskId(std::string_view id);

}  // namespace quintaro
