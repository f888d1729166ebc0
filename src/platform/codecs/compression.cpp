#include "platform/codecs/compression.h"

#include <liblzf/lzf.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "platform/codecs/text_codecs.h"

namespace quintaro {
namespace {

void CheckDecodedSize(std::size_t size) {
    if (size > kMaxDecodedBytes) throw CodecError("the data decodes to more than any island needs");
}

}  // namespace

namespace CompressGZip {
namespace {

constexpr int kGzipWindow = MAX_WBITS + 16;  // zlib's way of asking for the gzip wrapper
constexpr int kMemoryLevel = 8;
constexpr std::size_t kBlockBytes = 1024;
/// A gzip stream ends in the CRC and the size of what it packs, four bytes each, the size's lowest byte first.
constexpr std::size_t kTrailerBytes = 8;

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream StreamOver(ByteView input) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

}  // namespace

Bytes Compress(ByteView bytes) {
    z_stream stream = StreamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY)) {
        throw CodecError("gzip cannot start");
    }
    const StreamCloser closer(&stream, deflateEnd);

    Bytes output(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw CodecError("gzip failed");
    output.resize(stream.total_out);
    return output;
}

Bytes Decompress(ByteView input) {
    z_stream stream = StreamOver(input);
    if (inflateInit2(&stream, kGzipWindow)) throw CodecError("gzip cannot start");
    const StreamCloser closer(&stream, inflateEnd);

    // Room for the size that the trailer gives, so that the bytes are not copied as they grow; a trailer that lies
    // costs no more than the most that may be unpacked.
    Bytes output;
    if (input.size() >= kTrailerBytes) {
        std::uint32_t size = 0;
        for (int i = 1; i <= 4; ++i)
            size = size << 8 | static_cast<unsigned char>(input[input.size() - static_cast<std::size_t>(i)]);
        output.reserve(std::min<std::size_t>(size, kMaxDecodedBytes));
    }
    for (int status = Z_OK; status != Z_STREAM_END;) {
        char block[kBlockBytes];
        stream.next_out = reinterpret_cast<Bytef*>(block);
        stream.avail_out = kBlockBytes;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) throw CodecError("damaged gzip data");
        CheckDecodedSize(output.size() + kBlockBytes - stream.avail_out);
        output.append(block, kBlockBytes - stream.avail_out);
    }
    return output;
}

std::string GZipCompressString(std::string_view text) {
    return text.empty() ? "" : ToBase64(Compress(text));
}

std::string GZipDecompressString(std::string_view base64) {
    return base64.empty() ? "" : Decompress(ParseBase64(base64));
}

}  // namespace CompressGZip

namespace CompressRLE {
namespace {

constexpr char kEscape = '\\';
constexpr std::size_t kShortestRun = 4;
constexpr std::size_t kLongestWrittenRun = 256;

}  // namespace

Bytes Compress(ByteView bytes) {
    Bytes tokens;
    while (!bytes.empty()) {
        const char byte = bytes.front();
        const ByteView window = bytes.substr(0, kLongestWrittenRun);
        const std::size_t run = std::min(window.find_first_not_of(byte), window.size());
        if (byte != kEscape && run >= kShortestRun) {
            tokens += {kEscape, byte, static_cast<char>(run - kShortestRun)};
            bytes.remove_prefix(run);
        } else {
            tokens.append(byte == kEscape ? 2 : 1, byte);
            bytes.remove_prefix(1);
        }
    }
    return tokens;
}

/// Calls `put(count, byte)` for each run that the tokens stand for.
template <class Put>
void ForEachRun(ByteView tokens, Put put) {
    const auto next = [&tokens] {
        if (tokens.empty()) throw CodecError("[RLE]Error compress data format ...");
        const char byte = tokens.front();
        tokens.remove_prefix(1);
        return byte;
    };
    while (!tokens.empty()) {
        char byte = next();
        std::size_t count = 1;
        if (byte == kEscape) {
            byte = next();
            if (byte != kEscape) count = static_cast<unsigned char>(next()) + kShortestRun;
        }
        put(count, byte);
    }
}

Bytes Decompress(ByteView tokens) {
    // Counted first, so that the bytes are made in room of their own size.
    std::size_t size = 0;
    ForEachRun(tokens, [&size](std::size_t count, char) { CheckDecodedSize(size += count); });
    Bytes bytes;
    bytes.reserve(size);
    ForEachRun(tokens, [&bytes](std::size_t count, char byte) { bytes.append(count, byte); });
    return bytes;
}

}  // namespace CompressRLE

namespace CompressLZF {
namespace {

constexpr std::size_t kShortestCoded = 2;

/// Runs `code` with ever larger buffers. It answers the size of its output, or 0 when that did not fit.
template <class Coder>
Bytes CodeIntoGrowingBuffer(ByteView input, Coder code) {
    if (input.size() < kShortestCoded) return Bytes(input);
    // The room grows no further than the most that may be decoded.
    for (std::size_t room = std::min(input.size() * 2, kMaxDecodedBytes);;
         room = std::min(room * 2, kMaxDecodedBytes)) {
        Bytes output(room, '\0');
        const unsigned size =
            code(input.data(), static_cast<unsigned>(input.size()), output.data(), static_cast<unsigned>(room));
        if (size > 0) return output.substr(0, size);
        CheckDecodedSize(room + 1);
    }
}

}  // namespace

Bytes Compress(ByteView bytes) {
    return CodeIntoGrowingBuffer(bytes, lzf_compress);
}

Bytes Decompress(ByteView block) {
    return CodeIntoGrowingBuffer(block, [](const char* in, unsigned inSize, char* out, unsigned room) {
        const unsigned size = lzf_decompress(in, inSize, out, room);
        if (size == 0 && errno != E2BIG) throw CodecError("damaged LZF data");
        return size;
    });
}

}  // namespace CompressLZF

}  // namespace quintaro
