#pragma once

#include "platform/codecs/bytes.h"

/// The three codecs of the island envelope. Each `Decompress` throws `CodecError` on damaged input and on
/// output beyond `kMaxDecodedBytes`.
namespace quintaro {

namespace CompressGZip {
Bytes Compress(ByteView bytes);
Bytes Decompress(ByteView stream);
/// Text to gzip to Base64, and back; an empty text stays empty.
std::string GZipCompressString(std::string_view text);
std::string GZipDecompressString(std::string_view base64);
}  // namespace CompressGZip

/// With E the backslash: E E stands for one E, E b n for n + 4 times b, and any other byte for itself.
namespace CompressRLE {
Bytes Compress(ByteView bytes);
Bytes Decompress(ByteView tokens);
}  // namespace CompressRLE

/// One LZF block, without its decoded length. Fewer than two bytes pass unchanged both ways.
namespace CompressLZF {
Bytes Compress(ByteView bytes);
Bytes Decompress(ByteView block);
}  // namespace CompressLZF

}  // namespace quintaro
