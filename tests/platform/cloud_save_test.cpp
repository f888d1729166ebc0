/*
 * Checks how a player's progress travels between a device and a data server run by the test:
 * written as a record with its island packed inside, weighed against the local progress at login,
 * then restored or uploaded. `Device` signs in against a `DataServer`, and its calls drive the one
 * shared server helper, waiting for the network where an answer comes from there. A restore takes
 * no record of its own, so the tests that restore a player's copy call `Decide` first. Local
 * progress is read and set through the global save functions, which see whichever game is current,
 * so what must outlive a device is copied out. The title tests go the same way through the buttons
 * a player presses.
 */
#include "platform/server/cloud_save.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/island/island_store.h"
#include "core/island/wish_list.h"
#include "core/save/game_data.h"
#include "core/skins/skin_config.h"
#include "core/text/language_util.h"
#include "platform/codecs/compression.h"
#include "platform/codecs/text_codecs.h"
#include "platform/data_server.h"
#include "platform/native/facade.h"
#include "platform/native/products.h"
#include "platform/native/sdk_agent.h"
#include "platform/native/stand_in.h"
#include "platform/native/store_goods.h"
#include "platform/server/island_envelope.h"
#include "support/captured_log.h"
#include "support/game.h"

namespace quintaro {
namespace {

using namespace M_GameData;
using enum DataExecuteType;

// The id under which a device that has signed in finds its record on the server; after a restore
// it is also the owner noted in the save.
constexpr const char* kPlayer = "local-player";

LF_SDKServerHelper& Cloud() {
    return LF_SDKServerHelper::Instance();
}

// Level and coins are parameters because an upload is weighed by them; the fields not named here
// keep their defaults.
std::string RecordAt(int level, int coins = 0, std::string island = "") {
    return WriteCloudRecord({.LastLevel = level, .PlayerGold = coins, .IslandData = std::move(island)});
}

// The data is pasted in unescaped, so it must be text that JSON needs no escapes for, as base64
// is. `Envelope(4, "")` gives `{"mCompress":4,"mCompressData":""}`.
std::string Envelope(int kind, std::string_view base64) {
    return fmt::format(R"({{"mCompress":{},"mCompressData":"{}"}})", kind, base64);
}

/// A fresh data folder on which the player has just signed in.
struct Device : Game {
    // The server is put in place before the login, so that the requests which the login causes
    // reach it. The wait at the end lets a test start with none of them still under way.
    explicit Device(const DataServer& server) {
        server.Serve(*this);
        StartServices();
        LF_SDKAgent::Instance().InitSDK();
        Cloud().Init();
        Aux_CorvaneAndroid::Instance().FBLogin({});
        AwaitQuietNetwork(*this);
    }

    // Answers what the login check decided, or nothing if its callback never ran, which then fails
    // a comparison with any decision. The callback writes to a local, so the network has to be
    // quiet before this returns.
    std::optional<DataExecuteType> Decide() {
        std::optional<DataExecuteType> decision;
        Cloud().CheckPlayerDataFromServerWhileLogin([&](DataExecuteType answer) { decision = answer; });
        AwaitQuietNetwork(*this);
        return decision;
    }

    // Waits for nothing: the answer counts only if it comes within the call. False therefore
    // stands for a refusal as well as for no answer.
    static bool Restore() {
        bool restored = false;
        Cloud().SyncPlayerData([&](bool success) { restored = success; });
        return restored;
    }

    // Waits until the upload is over, so a test may look at the server's record straight
    // afterwards.
    void Upload() {
        Cloud().SetPlayerDataToServer();
        AwaitQuietNetwork(*this);
    }
};

TEST(CloudRecord, HasTheAgreedKeysAndTypes) {
    // The text is compared whole, so the order of the keys counts as much as their types. Stars,
    // the pig's coins and its flag travel as texts ("[3,1]", "12", "True"), while the level, the
    // coins and the tools are numbers.
    const GameData record{3, 50, 1, 2, 4, 12, true, {3, 1}, "a b", "{}", 1, 0};
    EXPECT_EQ(WriteCloudRecord(record),
              R"({"LastLevel":3,"PlayerGold":50,"ToolHammer":1,"ToolFlyBroom":2,"ToolMagicCap":4,"LevelStars":"[3,1]",)"
              R"("IsGoldPigBuy":"True","GoldenPigCoinNum":"12","OwnSkins":"a b","Allisland":"{}","ChapterReward":1,)"
              R"("TatagumTips":0})");
}

TEST(CloudRecord, TakesNoStarsBeyondTheLastLevelAndRefusesNonsense) {
    // Both arguments are pasted in as raw JSON, so a case can pass a value of the wrong kind. The
    // keys left out, such as the skins and the island, are ones a record can be read without.
    const auto read = [](std::string_view level, std::string_view stars) {
        GameData record;
        ReadCloudRecord(
            fmt::format(R"({{"LastLevel":{},"PlayerGold":0,"ToolHammer":0,"ToolFlyBroom":0,"ToolMagicCap":0,)"
                        R"("LevelStars":{}}})",
                        level, stars),
            record);
        return record.LevelStars;
    };
    // A last level of 3 means that levels 1 and 2 are won, so the first two stars are kept and the
    // other two dropped. The refusals below are a bare list instead of a text, a level in quotes,
    // a level far too high and a star count of 99.
    EXPECT_EQ(read("3", R"("[1,2,3,3]")"), (std::vector{1, 2}));
    EXPECT_ANY_THROW(read("3", "[1,2]"));
    EXPECT_ANY_THROW(read(R"("3")", R"("[]")"));
    EXPECT_ANY_THROW(read("2000000000", R"("[]")"));
    EXPECT_ANY_THROW(read("3", R"("[1,99]")"));
}

TEST(IslandEnvelope, IsReadInEveryPacking) {
    // The é lies outside ASCII, so the name survives only if the UTF-16 inside the packing is
    // turned back correctly. The gzip envelope comes from other programs, so that reader is not
    // merely tested against its own writer.
    const std::string island = R"({"lv":30,"tileBag":{"list":[{"name":"café","type":3,"count":2}]}})";
    const std::string envelopes[] = {
        // Made with: iconv -t UTF-16LE | gzip -n | base64
        Envelope(3,
                 "H4sIAAAAAAAAA6tmUGLIYSgDklYMxgwGDDpAVglDJlAslcGJIZEhHSxTDVaVyVAMlAPxo8EieUD5XKA6kIgSQzKQl8bwEsiCmFHJU"
                 "ACVMwaLJDPkM5QC9UBMMGKoZYgF4loGAAnDKDWCAAAA"),
        Envelope(2, ToBase64(CompressRLE::Compress(ToUtf16(island)))),
        Envelope(1, ToBase64(CompressLZF::Compress(ToUtf16(island)))),
        R"({"mCompress":0,"mData":)" + island + "}",
    };
    for (const std::string& envelope : envelopes) {
        const BHArchiveEntity read = PreviewSwtichInterface::DecompressData(envelope);
        EXPECT_EQ(read.lv, 30);
        EXPECT_EQ(read.tileBag.list.at(0).name, "café");
    }
    // An unknown kind, data that its kind cannot unpack, and a text that is no JSON at all: each
    // has to throw rather than give an empty island.
    for (const std::string& damaged :
         {Envelope(4, ""), Envelope(3, "AAAA"), Envelope(2, "XA=="), std::string("island")}) {
        EXPECT_ANY_THROW(PreviewSwtichInterface::DecompressData(damaged)) << damaged;
    }
}

// Every refusal names the member of the envelope, and within the island the value, that broke it.
TEST(IslandEnvelope, ARefusalNamesWhatBrokeIt) {
    const auto packed = [](std::string_view island) {
        return Envelope(3, ToBase64(CompressGZip::Compress(ToUtf16(std::string(island)))));
    };
    // One byte more than the 64 that the refusal quotes as the limit.
    const std::string longName(65, 'a');
    // Each reason need only be part of the message. A plain island is named by its path from the
    // envelope (`mData.tileBag...`), whereas a packed one is blamed on `mCompressData`, followed
    // by the path inside the island (`lv`).
    const std::pair<std::string, std::string> cases[] = {
        {R"({"mCompress":"3"})", R"(no JSON of its form: mCompress: a text where the game writes a number)"},
        {R"({"mCompress":0,"mData":{"tileBag":{"list":[{"name":"a"},{"name":7}]}}})",
         "no JSON of its form: mData.tileBag.list[1].name: a number where the game writes a text"},
        {R"({"mCompress":0})", R"("mData": missing)"},
        {R"({"mCompress":7,"mCompressData":""})", R"("mCompressData": the island is packed in an unknown way)"},
        {R"({"mCompress":3})", R"("mCompressData": no packed island)"},
        {Envelope(2, "XA=="), R"("mCompressData": )"},
        {packed(R"({"lv":"30"})"), R"("mCompressData": no island: lv: a text where the game writes a number)"},
        {packed(R"({"tileBag":{"list":[{"name":")" + longName + R"("}]}})"),
         R"("mCompressData": no island: tileBag.list[0].name: a text of 65 bytes, where the game writes at most 64)"},
        {packed(R"({"lv":30)"), R"("mCompressData": no island: no JSON ()"},
        {packed("[]"), R"("mCompressData": no island: a list where the game writes an object)"},
    };
    for (const auto& [envelope, reason] : cases) {
        EXPECT_THAT([&] { PreviewSwtichInterface::DecompressData(envelope); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(reason)))
            << envelope;
    }
}

TEST(CloudSave, CarriesProgressFromOneDeviceToAnother) {
    DataServer server;
    // Kept outside the block because the first device, and the island data that goes with it, is
    // gone by the time the second is compared with it.
    BHMapEntity islandMap;
    {
        Device first(server);
        setLastLevel(40);
        // Gives neighbouring levels different stars (level 1 gets 2, level 2 gets 3, level 3 gets
        // 1), so a list shifted by one place would show. It stops at 39, since level 40 is reached
        // but not won.
        for (int level = 1; level < 40; ++level) setLevelStar(level, level % 3 + 1);
        SetPlayerGold(777);
        SetGoldenPigCoinNum(60);
        LF_IAPStore::DeliverGoods(LF_IAP_Products::consumes_summerred);
        ResetTool(M_Tool_Type::MagicCap, 9);
        VIdideData::Data().map.road.SetNode({7, 8}, "road", 2);
        islandMap = VIdideData::Data().map;
        first.Upload();
        EXPECT_TRUE(IsNewRecord());
    }

    Device second(server);
    // A star beyond the 40 levels of the cloud's copy. The restore must clear it, not merge the
    // two, which is why level 55 is expected to have none below.
    setLevelStar(55, 3);
    ASSERT_EQ(second.Decide(), SyncServerData);
    ASSERT_TRUE(second.Restore());
    // One frame, then the game is ended, so the checks below look at what the restore left behind
    // for good.
    second.Step();
    second.Kill();

    EXPECT_EQ(getLastLevel(), 40);
    for (int level = 1; level < 40; ++level) EXPECT_EQ(getLevelStar(level), level % 3 + 1);
    EXPECT_EQ(getLevelStar(55), 0);
    EXPECT_EQ(GetPlayerGold(), 777);
    EXPECT_EQ(GetGoldenPigCoinNum(), 60);
    EXPECT_EQ(getToolCount(M_Tool_Type::Hammer), 3);
    EXPECT_EQ(getToolCount(M_Tool_Type::MagicCap), 9);
    // The record holds no map, so this one has to follow from the restored level.
    EXPECT_EQ(GameMapID(), GetMapIdFromMapLevel(40));
    EXPECT_EQ(PlayerFBID(), kPlayer);
    EXPECT_TRUE(VIdideData::Data().map == islandMap);

    GameData uploaded;
    ReadCloudRecord(server.Record(kPlayer), uploaded);
    // Without this, a record that names no skins would let the loop below pass without checking
    // anything.
    ASSERT_FALSE(uploaded.OwnSkinsSaveInfoStr.empty());
    for (const auto skin : Split(uploaded.OwnSkinsSaveInfoStr, ' ')) {
        EXPECT_TRUE(GetPlayerOwnSkin(GetPlayerOwnSkinKeyByRoleSkinKey(skin))) << skin;
    }
}

TEST(CloudSave, DecidesAtLoginByWhoseProgressIsWhereAndHowFar) {
    // The device stands at level 10. Its own record at the same level keeps the local progress and
    // marks it newest, while level 11 is taken from the server. Under another owner even level 2
    // is taken, because the progress here is not this account's. A record that cannot be read
    // leaves a player's own progress in place, but fails the login where the progress belongs to
    // somebody else.
    const struct {
        std::string record;
        const char* owner;
        DataExecuteType decision;
        bool knownToBeNewest;
    } cases[] = {
        {"", "", KeyCurrentData, false},
        {"{}", "somebody", StartANewGame, false},
        {RecordAt(10), kPlayer, KeyCurrentData, true},
        {RecordAt(11), "", SyncServerData, false},
        {RecordAt(2), "somebody", SyncServerData, false},
        {"not a record at all", kPlayer, KeyCurrentData, false},
        {"not a record at all", "somebody", LoginFailed, false},
    };
    DataServer server;
    Device device(server);
    setLastLevel(10);
    for (const auto& [record, owner, decision, knownToBeNewest] : cases) {
        SCOPED_TRACE(record + " on a device of " + owner);
        server.SetRecord(kPlayer, record);
        SetPlayerFBID(owner);
        // Set to the opposite of what is expected, so a case passes only if the decision itself
        // writes the mark.
        SetIsNewRecord(!knownToBeNewest);
        EXPECT_EQ(device.Decide(), decision);
        EXPECT_EQ(IsNewRecord(), knownToBeNewest);
    }
}

TEST(CloudSave, UploadsOnlyOverAnOlderCopy) {
    // Weighed against level 10 with 100 coins. The level comes first, so level 9 loses despite its
    // 500 coins; at equal levels 99 coins lose and 100 are left alone. A record that cannot be
    // read is not overwritten either, since nothing shows that it is older.
    const std::pair<std::string, bool> cases[] = {
        {RecordAt(9, 500), true}, {RecordAt(10, 99), true},       {RecordAt(10, 100), false},
        {RecordAt(11, 0), false}, {"not a record at all", false}, {"", true},
    };
    DataServer server;
    Device device(server);
    setLastLevel(10);
    SetPlayerGold(100);
    for (const auto& [record, replaced] : cases) {
        server.SetRecord(kPlayer, record);
        // An upload can leave this mark set, so it is cleared to let every case start alike.
        SetIsNewRecord(false);
        device.Upload();
        EXPECT_EQ(server.Record(kPlayer) != record, replaced) << record;
    }
}

TEST(CloudSave, NeverUploadsAnotherAccountsProgressNorAfterLogout) {
    DataServer server;
    Device device(server);
    // Even progress marked as newest must stay here while its owner is another account.
    SetIsNewRecord(true);
    SetPlayerFBID("somebody");
    device.Upload();

    // With the other owner's id taken away, the logout is what remains to hold the second upload
    // back. The check at the end covers both uploads.
    SetPlayerFBID("");
    Aux_CorvaneAndroid::Instance().FBLogOut();
    device.Upload();
    EXPECT_TRUE(server.Requests("/setData").empty());
}

TEST(CloudSave, UploadsFiveSecondsAfterAPurchase) {
    DataServer server;
    Device device(server);
    // The purchase is answered by this script, so no one has to confirm it.
    StandIn::Instance().script.purchase = StandIn::Answer::Accept;
    Aux_CorvaneAndroid::Instance().iapBuy(LF_IAP_Products::consumes_coin100, "Test", {});
    // Just short of the five seconds nothing may have been stored; the wait below then allows one
    // second more for the record with the 100 coins bought.
    device.Wait(4.9);
    EXPECT_EQ(server.Record(kPlayer), "");
    AwaitNetwork(
        device, [&] { return server.Record(kPlayer).find(R"("PlayerGold":100)") != std::string::npos; }, 1);
}

TEST(CloudSave, ARestoreThatCannotSucceedChangesNothingAndTheLogQuotesLittleOfIt) {
    constexpr size_t kLongestLine = 400;
    DataServer server;
    Device device(server);
    setLastLevel(10);
    // The text of the coins is never closed, so the parser runs through all 700,000 characters
    // before it fails. A log line that quoted what it had read would be far over the limit.
    const std::string unterminated = R"({"LastLevel": 50, "PlayerGold": ")" + std::string(700'000, 'x');
    for (const std::string& record :
         {RecordAt(50, 5, Envelope(3, "AAAA")), std::string("not a record at all"), unterminated}) {
        const CapturedLog log;
        server.SetRecord(kPlayer, record);
        // Called to fetch the record for the restore below; its answer is not compared here.
        device.Decide();
        // Copied only after the decision, which may itself write to the save. It is the restore
        // that must leave every value as it was.
        const PrefStore::Values before = Prefs().values();
        EXPECT_FALSE(device.Restore());
        EXPECT_TRUE(Prefs().values() == before);
        EXPECT_LT(log.LongestLine(), kLongestLine) << record.substr(0, 40);
    }
}

// The privacy notice is answered before the start, so that it does not stand in front of the
// title. The second wait lets the server's answer to the login arrive before the caller presses
// anything.
void LogInAtTheTitle(Game& game) {
    SetIsPrivacyProvided(true);
    game.Start();
    AwaitQuietNetwork(game);
    game.PressWhenReady("Login");
    AwaitQuietNetwork(game);
}

/// Whether a line of Japanese ends where a phrase does: after a mark or a particle, not inside a word such as
/// 読み|取れない.
bool EndsAPhrase(std::string_view line) {
    // The endings are whole UTF-8 characters, so comparing bytes cannot match the tail of some
    // other character.
    for (const std::string_view end : {"、", "。", "！", "の", "を", "に", "は", "が", "で", "と", "へ", "も"})
        if (line.ends_with(end)) return true;
    return false;
}

TEST(CloudSave, ARecordRefusedAfterThePlayerChoseItSaysSoInEveryLanguageAndKeepsTheProgressHere) {
    // Lines break at different places as the width changes, so every language is laid out in each
    // of these shapes.
    const GameOptions shapes[] = {{}, {.width = 540, .height = 960}, {.width = 720, .height = 960}};
    for (int language = 0; language < kLanguageCount; ++language) {
        for (const GameOptions& shape : shapes) {
            const auto type = static_cast<LanguageType>(language);
            SCOPED_TRACE(fmt::format("{} at {}x{}", EnumName(type), shape.width, shape.height));
            DataServer server;
            // A record that reads, with an island that cannot be unpacked.
            server.SetRecord(kPlayer, RecordAt(25, 640, Envelope(3, "AAAA")));
            Game game(shape);
            server.Serve(game);
            // Behind the record's level 25, so the player is asked which progress to take. These
            // values differ from the record's 25 and 640, so a restore that got halfway would
            // show.
            setLastLevel(7);
            SetPlayerGold(70);
            LanguageUtil::instance().SetLanguageType(type);
            LogInAtTheTitle(game);
            game.PressWhenReady("Yes");
            // Past the note that the login succeeded, which stands over every popup for a while.
            game.Wait(4);
            // Looked up in the language under test; the same text is then searched for on the
            // screen.
            const std::string said = LanguageUtil::instance().DirectGetByKey("sync_refused");
            EXPECT_TRUE(game.Shows(said));
            for (const Ref<Text> text : game.ShownTexts()) {
                EXPECT_TRUE(IsReadable(*text)) << text->text();
                if (text->text() == said) {
                    EXPECT_EQ(game.NotSeenWhole(text->object()), std::nullopt) << said;
                    const std::vector<std::string> lines = text->Lines();
                    // Japanese puts no spaces between words, so a break could fall inside one. The
                    // last line is left out, as no break follows it.
                    if (type != LanguageType::Japanese) continue;
                    for (size_t line = 0; line + 1 < lines.size(); ++line)
                        EXPECT_TRUE(EndsAPhrase(lines[line])) << lines[line] << " | " << lines[line + 1];
                }
            }
            // The question must not stand there again behind the refusal.
            EXPECT_FALSE(game.FindButton("Yes"));
            EXPECT_EQ(getLastLevel(), 7);
            EXPECT_EQ(GetPlayerGold(), 70);
            // It stays until the player has read it.
            game.Wait(10);
            EXPECT_TRUE(game.Shows(said));
            game.PressWhenReady("Ok");
            game.Wait(2);
            EXPECT_FALSE(game.Shows(said));
            EXPECT_TRUE(game.FindButton("Play"));
            EXPECT_EQ(getLastLevel(), 7);
        }
    }
}

// The counterpart of the refusal above: the same presses, with a record that can be taken.
TEST(CloudSave, APlayerTakesTheServersProgressAtTheTitle) {
    DataServer server;
    server.SetRecord(kPlayer, RecordAt(25, 640));
    Game game;
    server.Serve(game);
    LogInAtTheTitle(game);
    game.PressWhenReady("Yes");
    game.Wait(4);
    EXPECT_EQ(getLastLevel(), 25);
    EXPECT_EQ(GetPlayerGold(), 640);
    EXPECT_TRUE(game.FindButton("Play"));
}

TEST(CloudSave, AServerThatIsDownDoesNotCostAnotherAccountItsProgress) {
    DataServer server;
    // A failed request must not be mistaken for an empty record: with another owner in the save,
    // an empty record means starting a new game, and the 80 levels would be lost.
    server.AlwaysReply({{.status = 503}});
    Game game;
    server.Serve(game);
    SetPlayerFBID("somebody");
    setLastLevel(80);
    LogInAtTheTitle(game);
    game.Wait(4);
    // Exactly one, so the failure is not followed by further tries during the wait.
    EXPECT_EQ(server.Requests("/getData").size(), 1u);
    EXPECT_EQ(getLastLevel(), 80);
    EXPECT_EQ(PlayerFBID(), "somebody");
}

TEST(CloudSave, AVisitReadsAnotherPlayersRecord) {
    DataServer server;
    Device device(server);
    server.SetRecord("friend", RecordAt(33));
    std::vector<int> levels;
    for (const char* host : {"friend", "stranger"}) {
        // The callback also runs for a player without a record, with nothing in it, which is noted
        // as -1.
        Cloud().CheckOtherPlayerDataFromServer(
            host, [&](const auto& record) { levels.push_back(record ? record->LastLevel : -1); });
        AwaitQuietNetwork(device);
    }
    EXPECT_EQ(levels, (std::vector{33, -1}));
    // A record fetched for a visit must not be left where a restore would take it for the player's
    // own.
    EXPECT_FALSE(device.Restore());
}

TEST(CloudSave, ARecordWithCountsThatNoPlayReachesRestoresNothing) {
    DataServer server;
    Device device(server);
    setLastLevel(10);
    SetPlayerGold(321);
    // Changes a single key of a record that is otherwise good, so a refusal can only be due to
    // that key.
    const auto recordWith = [](const char* key, nlohmann::json value) {
        nlohmann::json record = nlohmann::json::parse(RecordAt(50, 5));
        record[key] = std::move(value);
        return record.dump();
    };
    // The limits lie close to some of these values: 100,000,001 coins are refused, while
    // 100,000,000 are taken at the end of the test.
    const std::pair<const char*, nlohmann::json> beyond[] = {
        {"PlayerGold", -2147483648},
        {"PlayerGold", 100'000'001},
        {"ToolHammer", 2147483647},
        {"ToolFlyBroom", -2147483648},
        {"ToolMagicCap", -1},
        {"GoldenPigCoinNum", "2147483647"},
        {"GoldenPigCoinNum", "-5"},
        {"ChapterReward", 2147483647},
        {"TatagumTips", -1},
        // Values of another kind than the game writes.
        {"IsGoldPigBuy", "maybe"},
        {"GoldenPigCoinNum", "many"},
        {"OwnSkins", 5},
        {"Allisland", nlohmann::json::array()},
        {"LevelStars", 3},
        {"LastLevel", "50"},
    };
    for (const auto& [key, value] : beyond) {
        SCOPED_TRACE(fmt::format("{} {}", key, value.dump()));
        server.SetRecord(kPlayer, recordWith(key, value));
        const CapturedLog log;
        // Could the record be read, its level 50 would win over the 10 here, so keeping the local
        // progress shows that it was refused as a whole.
        EXPECT_EQ(device.Decide(), KeyCurrentData) << "the server's copy cannot be read";
        // The reason names what broke it.
        EXPECT_THAT(log.Text(), testing::HasSubstr(fmt::format("A player record cannot be read: \"{}\": ", key)));
        const PrefStore::Values before = Prefs().values();
        EXPECT_FALSE(device.Restore());
        EXPECT_TRUE(Prefs().values() == before);
    }
    // The most that play gives is taken.
    server.SetRecord(kPlayer, recordWith("PlayerGold", 100'000'000));
    ASSERT_EQ(device.Decide(), SyncServerData);
    ASSERT_TRUE(device.Restore());
    EXPECT_EQ(GetPlayerGold(), 100'000'000);
}

/// An island that claims more than play makes of the levels won below `reached`: every theme opened, all the money
/// an int holds, and an open wish to buy as good as done many times over.
BHArchiveEntity IslandBeyondItsLevels(int reached) {
    BHArchiveEntity island;
    island.lv = island.themeFlagCheckLv = 2147483647;
    island.money = 2147483647;
    const auto& rows = WishListUtil::instance().datas();
    // Looks the wish up in the table instead of naming an id, so the test holds as long as some
    // wish to buy opens by `reached`.
    const auto buy = std::ranges::find_if(
        rows, [&](const WishListObjects& row) { return !row.IsPlace() && row.UnlockLevel <= reached; });
    if (buy == rows.end()) throw std::logic_error("no wish to buy opens so early");
    island.wishList.mNewestID = island.wishList.mItem1.mID = buy->ID;
    island.wishList.mItem1.mProcess = 2147483647;
    island.wishList.mItem2 = {.mID = 3, .mProcess = 2147483647, .mShowHead = 9};
    // An item of no layer, a marker of no state, a neighbour who is none and a picture larger than any.
    island.tileBag.list.push_back({.name = "well", .type = static_cast<MapTileType>(7), .count = 1});
    // The one well that is meant to survive: its layer is valid, so only its marker has to be
    // brought back into range. The well before it has to go, which leaves a count of one.
    island.tileBag.list.push_back(
        {.name = "well", .type = MapTileType::Building, .count = 1, .IsShowNew = static_cast<NewMarker>(9)});
    island.fbPlayers.list.push_back({.mNPCIndex = 9, .mResname = "FBPlayer1", .mPicName = "pic9"});
    return island;
}

TEST(CloudSave, AnIslandIsKeptToWhatTheLevelsWonMakeFromTheCloudAndFromTheSave) {
    // Forty levels won, which open the first wish to buy.
    constexpr int kReached = 41;
    const BHArchiveEntity hostile = IslandBeyondItsLevels(kReached);
    // Holds whichever way the island came in. Excess numbers are cut to their limit, whereas
    // entries that make no sense are dropped or emptied.
    const auto expectWithinPlay = [&](const BHArchiveEntity& island) {
        EXPECT_EQ(island.lv, kReached);
        EXPECT_LE(island.themeFlagCheckLv, kReached);
        EXPECT_EQ(island.money, VIdideDao::MostMoneyBelow(kReached));
        EXPECT_LT(island.money, 100'000) << "forty levels pay a few thousand";
        const WishListObjects* row = WishListUtil::instance().GetData(hostile.wishList.mItem1.mID);
        EXPECT_EQ(island.wishList.mItem1.mProcess, row->TargetRequire);
        EXPECT_EQ(island.wishList.mItem2, WishListItemEntity{});
        EXPECT_EQ(std::ranges::count(island.tileBag.list, "well", &TileEntity::name), 1);
        const auto well = std::ranges::find(island.tileBag.list, "well", &TileEntity::name);
        // Ends only this lambda when it fails, and keeps the lines below from reading past the end
        // of the list.
        ASSERT_NE(well, island.tileBag.list.end());
        EXPECT_EQ(well->type, MapTileType::Building);
        EXPECT_LE(well->IsShowNew, NewMarker::Cleared);
        EXPECT_TRUE(island.fbPlayers.list.empty());
    };
    for (const bool fromTheCloud : {true, false}) {
        SCOPED_TRACE(fromTheCloud ? "from the cloud" : "from the save");
        DataServer server;
        Device device(server);
        if (fromTheCloud) {
            // The reverse of how an envelope is read: JSON to UTF-16, then gzip, then base64,
            // under kind 3.
            const std::string packed = ToBase64(CompressGZip::Compress(ToUtf16(hostile.ToJson())));
            server.SetRecord(kPlayer, RecordAt(kReached, 0, Envelope(3, packed)));
            ASSERT_EQ(device.Decide(), SyncServerData);
            ASSERT_TRUE(device.Restore());
        } else {
            setLastLevel(kReached);
            // Written straight under the island's key, past the code that saves islands; the
            // restart makes the game load it from there.
            Prefs().SetString(VIdideDao::DATA_KEY, hostile.ToJson());
            device.Restart();
        }
        device.Step();
        expectWithinPlay(VIdideData::Data());
        // A boost of the wish goes no further than its target either.
        WishListLogic& wishes = WishListLogic::instance();
        const WishListTrayData& tray = *wishes.datas().front();
        ASSERT_TRUE(tray.mConfig);
        // The wish already stands at its target, so adding the largest int would overflow unless
        // the sum is bounded.
        wishes.MissionBoost(tray.mConfig->TargetName, tray.mConfig->condition, 2147483647);
        EXPECT_EQ(tray.mSave->mProcess, tray.mConfig->TargetRequire);
    }
}

TEST(CloudSave, OnlyTheSkinsOfTheCatalogueThatARecordNamesBecomeOwned) {
    DataServer server;
    Device device(server);
    LF_IAPStore::DeliverGoods(LF_IAP_Products::consumes_summerred);
    // Taken from a delivered purchase, so these names are real ones of the catalogue.
    const std::string owned = Skin_Config::Inst().GetOwnSkinInfoForSaveData();
    ASSERT_FALSE(owned.empty());
    std::string named = owned;
    for (int i = 0; i < 100'000; ++i) named += fmt::format(" {}", i);
    server.SetRecord(kPlayer, WriteCloudRecord({.LastLevel = 40, .OwnSkinsSaveInfoStr = named}));
    // Takes away the skins just delivered, so any that are owned later came from the record. The
    // keys are counted after this and before the restore.
    ForgetProgress();
    const size_t keys = Prefs().values().size();

    ASSERT_EQ(device.Decide(), SyncServerData);
    ASSERT_TRUE(device.Restore());
    device.Step();
    for (const std::string_view skin : Split(owned, ' ')) {
        EXPECT_TRUE(GetPlayerOwnSkin(GetPlayerOwnSkinKeyByRoleSkinKey(skin))) << skin;
    }
    EXPECT_FALSE(GetPlayerOwnSkin(GetPlayerOwnSkinKeyByRoleSkinKey("7")));
    // Leaves 200 keys for what a restore rightly writes, far fewer than the 100,000 made-up names
    // would add.
    EXPECT_LT(Prefs().values().size(), keys + 200) << "the made-up names left no keys";
}

}  // namespace
}  // namespace quintaro
