#include "platform/server/island_envelope.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "core/island/island_store.h"
#include "core/util/date_util.h"
#include "core/util/wall_clock.h"
#include "engine/io/json_text.h"
#include "platform/codecs/compression.h"
#include "platform/codecs/strict_json.h"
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

/// The archive read, or else why there was none.
BHArchiveEntity Whole(std::optional<BHArchiveEntity> read, const std::string& refusal) {
    if (!read) throw CodecError(fmt::format("no island: {}", refusal));
    return std::move(*read);
}

/// Every reason that an envelope is refused names the member that broke it, as a cloud record's do.
BHArchiveEntity ReadArchive(const Json& envelope) {
    int kind = kPlain;
    ReadNamedMember("mCompress", [&] { kind = KindOf(envelope); });
    BHArchiveEntity island;
    std::string refusal;
    if (kind <= kPlain) {
        ReadNamedMember("mData", [&] {
            const auto data = envelope.find("mData");
            if (data == envelope.end()) throw CodecError("missing");
            island = Whole(BHArchiveEntity::FromTree(*data, &refusal), refusal);
        });
        return island;
    }
    ReadNamedMember("mCompressData", [&] {
        const auto packed = envelope.find("mCompressData");
        if (packed == envelope.end() || !packed->is_string()) throw CodecError("no packed island");
        // In two steps, so that the unpacked bytes are gone before the archive is read.
        const std::string text =
            FromUtf16(Decompress(kind, ParseBase64(packed->get<std::string>())), BHArchiveEntity::kMostBytes);
        island = Whole(BHArchiveEntity::FromJson(text, &refusal), refusal);
    });
    return island;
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
    std::string refusal;
    const Json read = ParseJsonWithin(envelope, EnvelopeShape(), &refusal);
    if (read.is_discarded()) throw CodecError(fmt::format("the envelope is no JSON of its form: {}", refusal));
    if (!read.is_object()) throw CodecError("the envelope is no object");
    return ReadArchive(read);
}

}  // namespace quintaro::PreviewSwtichInterface
