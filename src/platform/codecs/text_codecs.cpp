#include "platform/codecs/text_codecs.h"

#include <iconv.h>
#include <nettle/base64.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <memory>

#include "engine/base/strings.h"

namespace quintaro {
namespace {

/// Converts the whole input into `output` when it is given, else into a block at a time only to count the bytes;
/// `npos` when the input is not in the encoding.
std::size_t Convert(iconv_t converter, ByteView input, Bytes* output) {
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    std::array<char, 1 << 16> block{};
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    std::size_t written = 0;
    while (inLeft > 0) {
        char* out = output ? output->data() + written : block.data();
        std::size_t outLeft = output ? output->size() - written : block.size();
        const std::size_t room = outLeft;
        const bool stopped = iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1);
        written += room - outLeft;
        if (stopped && (errno != E2BIG || output)) break;
    }
    return inLeft == 0 ? written : Bytes::npos;
}

/// Converted twice, first to count the bytes, so that the text holds no more room than it needs: a whole island
/// doubled in room, as it was, cost more than reading it.
Bytes Recode(ByteView input, const char* from, const char* to, std::size_t most = Bytes::npos) {
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) throw CodecError("no converter between UTF-8 and UTF-16");
    const std::unique_ptr<void, int (*)(iconv_t)> closer(converter, iconv_close);

    const std::size_t size = Convert(converter, input, nullptr);
    if (size == Bytes::npos) throw CodecError(std::string("the text is not ") + from);
    if (size > most) throw CodecError("the text is longer than any it may be");
    Bytes output(size, '\0');
    if (Convert(converter, input, &output) != size) throw CodecError(std::string("the text is not ") + from);
    return output;
}

}  // namespace

std::string ToBase64(ByteView bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    return text;
}

Bytes ParseBase64(std::string_view text) {
    base64_decode_ctx context;
    base64_decode_init(&context);
    Bytes bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
    std::size_t size = 0;
    auto* out = reinterpret_cast<std::uint8_t*>(bytes.data());
    if (!base64_decode_update(&context, &size, out, text.size(), text.data()) || !base64_decode_final(&context)) {
        throw CodecError("the text is not Base64");
    }
    bytes.resize(size);
    return bytes;
}

Bytes ToUtf16(std::string_view text) {
    return Recode(text, "UTF-8", "UTF-16LE");
}

std::string FromUtf16(ByteView bytes, std::size_t most) {
    return Recode(bytes, "UTF-16LE", "UTF-8", most);
}

std::optional<bool> ParseTruthValue(std::string_view text) {
    const auto says = [word = Trim(text)](std::string_view lowerCase) {
        return std::ranges::equal(word, lowerCase, [](unsigned char a, char b) { return std::tolower(a) == b; });
    };
    if (says("true")) return true;
    if (says("false")) return false;
    return std::nullopt;
}

std::string MaskId(std::string_view id) {
    constexpr std::size_t kShown = 2;
    constexpr std::size_t kShortestHinted = 8;
    if (id.empty()) return "(none)";
    return "***" + std::string(id.size() < kShortestHinted ? "" : id.substr(id.size() - kShown));
}

}  // namespace quintaro
