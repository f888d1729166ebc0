#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quintaro {

/// Raw bytes. They live in strings because that is what files and HTTP bodies come in.
using Bytes = std::string;
using ByteView = std::string_view;

/// Thrown by a codec whose input, or key, is not what it should be.
struct CodecError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// No decoder produces more than this, however small its input: a few hostile bytes must not fill the memory. It is
/// what the longest island archive that is read, 1.5 MB of JSON, takes in UTF-16 at the most.
inline constexpr std::size_t kMaxDecodedBytes = 3'000'000;

}  // namespace quintaro
