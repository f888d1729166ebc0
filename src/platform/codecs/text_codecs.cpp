#include "platform/codecs/text_codecs.h"

#include <iconv.h>
#include <nettle/base64.h>

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace quintaro {
namespace {

Bytes Recode(ByteView input, const char* from, const char* to) {
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) throw CodecError("no converter between UTF-8 and UTF-16");

    Bytes output(input.size() * 2, '\0');  // neither direction more than doubles the size
    char* in = const_cast<char*>(input.data());
    char* out = output.data();
    std::size_t inLeft = input.size();
    std::size_t outLeft = output.size();
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);

    if (inLeft != 0) throw CodecError(std::string("the text is not ") + from);
    output.resize(output.size() - outLeft);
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

Bytes ToUtf16(std::string_view text) { return Recode(text, "UTF-8", "UTF-16LE"); }

std::string FromUtf16(ByteView bytes) { return Recode(bytes, "UTF-16LE", "UTF-8"); }

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> SplitFields(std::string_view text, char separator) {
    std::vector<std::string> fields;
    for (;;) {
        const std::size_t end = text.find(separator);
        fields.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return fields;
        text.remove_prefix(end + 1);
    }
}

std::optional<bool> ParseTruthValue(std::string_view text) {
    const auto says = [word = TrimBlanks(text)](std::string_view lowerCase) {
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
