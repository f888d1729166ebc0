/*
 * Translates a player's progress to JSON text and back. Writing takes the record as it is, while
 * reading treats the text as foreign: each number is checked against a range, and an exception
 * ends the reading at the first bad member. ReadCloudRecord works straight on the caller's record,
 * so what was read before an error stays in it. Both directions share the key names, which have to
 * match the records already stored.
 */
#include "platform/server/cloud_record.h"

#include <nlohmann/json.hpp>

#include "core/save/progress.h"
#include "core/tuning/vals.h"
#include "engine/base/strings.h"
#include "platform/codecs/strict_json.h"
#include "platform/codecs/text_codecs.h"

namespace quintaro {
namespace {

using nlohmann::json;

constexpr int kMostStars = 3;
/// Far above what play and purchases give, and far below where a gain would overflow.
constexpr int kMostCoins = 100'000'000;
constexpr int kMostBoosters = 100'000;
/// The guides' flags: shown or not.
constexpr int kMostTipFlag = 1;

constexpr const char* DATA_LASTLEVEL = "LastLevel";
constexpr const char* DATA_PLAYERGOLD = "PlayerGold";
constexpr const char* DATA_TOOLHAMMER = "ToolHammer";
constexpr const char* DATA_TOOLFLYBROOM = "ToolFlyBroom";
constexpr const char* DATA_TOOLMAGICCAP = "ToolMagicCap";
constexpr const char* DATA_LEVELSTARS = "LevelStars";
constexpr const char* BOOL_ISGOLDPIGBUY = "IsGoldPigBuy";
constexpr const char* DATA_GOLDENPIGCOINNUM = "GoldenPigCoinNum";
constexpr const char* DATA_OWNSKINS = "OwnSkins";
constexpr const char* DATA_AllISLAND = "Allisland";
// The key does not tell the content: this one holds mBuildModeNewTips.
constexpr const char* DATA_CHAPTER = "ChapterReward";
constexpr const char* DATA_TatagumTips = "TatagumTips";

// Brings a value sent bare or in quotes to one form: 250 and "250" both give the text 250, and a
// JSON true gives the text true.
std::string TextOf(const json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

/// A count or level within what the game itself can have written.
int IntBetween(int number, int least, int most) {
    if (number < least || number > most) throw CodecError("a number is beyond what the game can have written");
    return number;
}

int IntBetween(const json& value, int least, int most) {
    return IntBetween(StrictInt(value), least, most);
}

// Needs LastLevel already read and LevelStars empty, since the list's size gives the next level.
// With LastLevel 4, the text [3,2,3,1] yields stars for levels 1 to 3; the fourth entry is neither
// stored nor checked. A shorter list is accepted as it is.
void ReadStars(const std::string& arrayText, GameData& record) {
    const json stars = ParseOutsideJson(arrayText);
    if (!stars.is_array()) throw CodecError("the stars are not a list");
    for (const json& count : stars) {
        const int level = static_cast<int>(record.LevelStars.size()) + 1;
        if (level >= record.LastLevel) break;
        record.LevelStars.push_back(IntBetween(count, 0, kMostStars));
    }
}

}  // namespace

std::string WriteCloudRecord(const GameData& record) {
    // The ordered type keeps the members in the order written here. Some go out as text although
    // the record holds them otherwise: stars 3 and 2 become "[3,2]", the pig's flag "True" or
    // "False", and its coins a quoted number.
    return nlohmann::ordered_json{
        {DATA_LASTLEVEL, record.LastLevel},
        {DATA_PLAYERGOLD, record.PlayerGold},
        {DATA_TOOLHAMMER, record.ToolHammer},
        {DATA_TOOLFLYBROOM, record.ToolFlyBroom},
        {DATA_TOOLMAGICCAP, record.ToolMagicCap},
        {DATA_LEVELSTARS, json(record.LevelStars).dump()},
        {BOOL_ISGOLDPIGBUY, record.IsGoldPigBuy ? "True" : "False"},
        {DATA_GOLDENPIGCOINNUM, std::to_string(record.GoldenPigCoinNum)},
        {DATA_OWNSKINS, record.OwnSkinsSaveInfoStr},
        {DATA_AllISLAND, record.IslandData},
        {DATA_CHAPTER, record.mBuildModeNewTips},
        {DATA_TatagumTips, record.mTataGumTips},
    }
        .dump();
}

void ReadCloudRecord(const std::string& text, GameData& record) {
    const json object = ParseOutsideJson(text);
    const auto member = [&object](const char* key, const auto& read) {
        // The lookup happens inside the wrapped function, so a missing key fails in the same place
        // as a bad value.
        ReadNamedMember(key, [&] { read(object.at(key)); });
    };
    // An absent member leaves the field as the caller passed it in.
    const auto optional = [&](const char* key, const auto& read) {
        if (OptionalMember(object, key)) member(key, read);
    };
    const auto asText = [](const json& value) {
        if (!value.is_string()) throw CodecError("a text was expected");
        return value.get<std::string>();
    };

    // Comes before the stars because ReadStars uses it to cut the list.
    member(DATA_LASTLEVEL, [&](const json& v) { record.LastLevel = IntBetween(v, 1, M_GameData::kLastWorldLevel); });
    member(DATA_PLAYERGOLD, [&](const json& v) { record.PlayerGold = IntBetween(v, 0, kMostCoins); });
    member(DATA_TOOLHAMMER, [&](const json& v) { record.ToolHammer = IntBetween(v, 0, kMostBoosters); });
    member(DATA_TOOLFLYBROOM, [&](const json& v) { record.ToolFlyBroom = IntBetween(v, 0, kMostBoosters); });
    member(DATA_TOOLMAGICCAP, [&](const json& v) { record.ToolMagicCap = IntBetween(v, 0, kMostBoosters); });
    member(DATA_LEVELSTARS, [&](const json& v) { ReadStars(asText(v), record); });

    optional(BOOL_ISGOLDPIGBUY, [&](const json& v) {
        const std::optional<bool> bought = ParseTruthValue(TextOf(v));
        if (!bought) throw CodecError("neither true nor false");
        record.IsGoldPigBuy = *bought;
    });
    optional(DATA_GOLDENPIGCOINNUM, [&](const json& v) {
        // TextOf lets the coins arrive as a number or as the text that WriteCloudRecord produces.
        const std::optional<int> coins = ParseInt(TextOf(v));
        if (!coins) throw CodecError("no whole number");
        // The pig holds no more than it can be filled with.
        record.GoldenPigCoinNum = IntBetween(*coins, 0, Vals::Inst().goldenPigTotalAmount);
    });
    optional(DATA_OWNSKINS, [&](const json& v) { record.OwnSkinsSaveInfoStr = asText(v); });
    optional(DATA_AllISLAND, [&](const json& v) { record.IslandData = asText(v); });
    optional(DATA_CHAPTER, [&](const json& v) { record.mBuildModeNewTips = IntBetween(v, 0, kMostTipFlag); });
    optional(DATA_TatagumTips, [&](const json& v) { record.mTataGumTips = IntBetween(v, 0, kMostTipFlag); });
}

}  // namespace quintaro
