#include "platform/server/island_envelope.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "core/island/island_store.h"
#include "core/util/date_util.h"
#include "core/util/wall_clock.h"
#include "engine/io/json_text.h"
#include "platform/codecs/compression.h"
#include "platform/codecs/text_codecs.h"

namespace quintaro::PreviewSwtichInterface {
namespace {

/// The values of "mCompress". At or below `kPlain` the archive itself is in "mData".
enum Compression { kPlain, kLzf, kRunLength, kGzip };

Bytes Decompress(int kind, ByteView payload) {
    switch (kind) {
        case kLzf: return CompressLZF::Decompress(payload);
        case kRunLength: return CompressRLE::Decompress(payload);
        case kGzip: return CompressGZip::Decompress(payload);
        default: throw CodecError("the island is packed in an unknown way");
    }
}

static_assert(kMaxDecodedBytes >= 2 * BHArchiveEntity::kMostBytes, "the longest archive unpacks whole");

/// The most Base64 that an envelope can carry: all that a reply of the data server may hold.
constexpr size_t kMostPackedBytes = 1 << 20;

/// The envelope as it is read: the archive in "mData" is bounded as a saved one is, and nothing else is built.
const JsonShape& EnvelopeShape() {
    static const JsonShape shape = [] {
        JsonShape made(Json{{"mCompress", 0}, {"mCompressData", ""}, {"mData", Json::object()}}, 0);
        made.Member("mCompressData").AllowText(kMostPackedBytes);
        made.Member("mData") = BHArchiveEntity::Shape();
        return made;
    }();
    return shape;
}

int KindOf(const Json& envelope) {
    const auto found = envelope.find("mCompress");
    if (found == envelope.end() || found->is_null()) return kPlain;
    if (!found->is_number_integer()) throw CodecError("an integer was expected");
    const auto kind = found->get<int64_t>();
    if (kind < std::numeric_limits<int>::min() || kind > std::numeric_limits<int>::max())
        throw CodecError("an integer is out of range");
    return static_cast<int>(kind);
}

std::optional<BHArchiveEntity> ReadArchive(const Json& envelope) {
    const int kind = KindOf(envelope);
    if (kind <= kPlain) return BHArchiveEntity::FromTree(envelope.at("mData"));
    const auto packed = envelope.find("mCompressData");
    if (packed == envelope.end() || !packed->is_string()) throw CodecError("the envelope holds no packed island");
    // In two steps, so that the unpacked bytes are gone before the archive is read.
    const std::string text =
        FromUtf16(Decompress(kind, ParseBase64(packed->get<std::string>())), BHArchiveEntity::kMostBytes);
    return BHArchiveEntity::FromJson(text);
}

}  // namespace

std::string GetIslandCompeleteData() {
    BHArchiveEntity island = VIdideData::Data().Copy();
    island.saveTime = DateUtil::FormateDateTime(DateTime::Now());
    return nlohmann::ordered_json{
        {"mCompress", static_cast<int>(kGzip)},
        {"mCompressData", ToBase64(CompressGZip::Compress(ToUtf16(island.ToJson())))},
        {"mData", nlohmann::ordered_json::parse(BHArchiveEntity{}.ToJson())},
    }
        .dump();
}

BHArchiveEntity DecompressData(std::string_view envelope) {
    const Json read = ParseJsonWithin(envelope, EnvelopeShape());
    if (read.is_discarded() || !read.is_object()) throw CodecError("the envelope is no JSON of its form");
    std::optional<BHArchiveEntity> island = ReadArchive(read);
    if (!island) throw CodecError("the envelope holds no island");
    return std::move(*island);
}

}  // namespace quintaro::PreviewSwtichInterface
