#include "platform/server/island_envelope.h"

#include <nlohmann/json.hpp>

#include "core/island/island_store.h"
#include "core/util/date_util.h"
#include "core/util/wall_clock.h"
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

std::string ArchiveText(const nlohmann::json& envelope) {
    const nlohmann::json* compression = OptionalMember(envelope, "mCompress");
    const int kind = compression ? StrictInt(*compression) : kPlain;
    if (kind <= kPlain) return envelope.at("mData").dump();
    return FromUtf16(Decompress(kind, ParseBase64(envelope.at("mCompressData").get<std::string>())));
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
    std::optional<BHArchiveEntity> island = BHArchiveEntity::FromJson(ArchiveText(ParseOutsideJson(envelope)));
    if (!island) throw CodecError("the envelope holds no island");
    return std::move(*island);
}

}  // namespace quintaro::PreviewSwtichInterface
