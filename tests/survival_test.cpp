// The real program killed at random moments, started again on the same save under another clock, and run on a disk
// that fills up.
#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include "core/island/archive.h"
#include "core/island/map_config.h"
#include "core/save/coins.h"
#include "core/save/collection_events.h"
#include "core/save/lives.h"
#include "core/save/monthly_events.h"
#include "core/save/offers.h"
#include "core/save/progress.h"
#include "core/save/side_events.h"
#include "core/save/solo_event.h"
#include "core/save/win_streak.h"
#include "core/util/wall_clock.h"
#include "engine/io/resources.h"
#include "platform/loopback_server.h"
#include "platform/native/products.h"
#include "support/bot.h"
#include "support/expected_errors.h"
#include "support/phone.h"
#include "support/replay.h"
#include "support/setting.h"
#include "support/soak_process.h"
#include "support/temporary_folder.h"

namespace quintaro {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace keys = M_GameData::keys;
/// A Sunday, two minutes before midnight: the first minutes of play cross a day's and a week's end.
constexpr double kSundayBeforeMidnight = 1'709'510'280;

std::string ClockText(double seconds) {
    const std::time_t moment = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&moment, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    return text;
}

/// The key's value in the game's save, or `otherwise` (the key's own default unless given) where it has none.
template <class T>
int ReadSaved(DriveProcess& game, const SavedKey<T>& key, std::optional<int> otherwise = {}) {
    const Json value = game.Ask(fmt::format("get {}", key.name))["value"];
    return value.is_number_integer() ? value.get<int>() : otherwise.value_or(static_cast<int>(key.fallback));
}

void ExpectClean(DriveProcess& game) {
    EXPECT_EQ(game.Ask("state")["errors"], 0) << game.log();
}

/// Plays the level the player has reached to its end, and leaves the popup there.
void PlayOn(DriveProcess& game) {
    game.Ask(fmt::format("level {}", ReadSaved(game, keys::LastLevel)));
    game.Ask("autoplay");
    game.Ask("wait 3");
}

/// Whether the screen that `state` describes offers a button of that name.
bool Offers(const Json& state, std::string_view name) {
    return std::ranges::any_of(state["buttons"], [&](const Json& button) { return button["name"] == name; });
}

bool PressIfShown(DriveProcess& game, const std::string& name) {
    if (!Offers(game.Ask("state"), name)) return false;
    game.Ask("press " + name);
    return true;
}

/// Leaves a level's last popups for the map, as a player does between levels: arriving there is also what ends a visit
/// to an event's ladder, whose next level would otherwise open in the world's place.
void BackToMap(DriveProcess& game) {
    constexpr std::string_view kWaysOut[] = {"Egg1", "Next", "Claim", "QuitButton", "Button_Close", "Cancel", "Ok"};
    constexpr int kMostSteps = 20;
    for (int step = 0;; ++step) {
        const Json state = game.Ask("state");
        if (state["scene"] == "MapSence") break;
        if (step == kMostSteps) Fail("the level's popups do not lead back to the map: {}", state.dump());
        const auto way = std::ranges::find_if(kWaysOut, [&](std::string_view name) { return Offers(state, name); });
        if (way != std::end(kWaysOut)) game.Ask(fmt::format("press {}", *way));
        game.Ask(way != std::end(kWaysOut) ? "wait 2" : "wait 1");
    }
    game.Ask("wait 2");
}

/// Writes saved keys. A key of a family names itself in a text of its own, which dies with the statement that made it:
/// a loop over a braced list of such names would read them after they are gone, while a call's argument outlives the
/// call.
void SetValues(DriveProcess& game, std::initializer_list<std::pair<std::string_view, int>> values) {
    for (const auto& [key, value] : values) game.Ask(fmt::format("set {} {}", key, value));
}

/// A save and how it was made: by play, from an empty one, through the driver.
struct SaveRecipe {
    std::string name;
    std::string locale = "en";
    std::function<void(DriveProcess&)> play = [](DriveProcess&) {};
    /// Holds values that play cannot give, which the game must bear but need not mend.
    bool odd = false;
    /// Lays files in the data folder before the game first opens it.
    std::function<void(const fs::path&)> lay = [](const fs::path&) {};
    /// The moment at which the save is made and from which it is played again, for events of a fixed date; by
    /// default the save is made at the driver's own moment and played from the Sunday.
    std::optional<double> clock = {};
};

/// The options of a run on the recipe's save: its language and, when it has one, its moment.
std::vector<std::string> OptionsFor(const SaveRecipe& recipe, std::optional<double> clock) {
    std::vector<std::string> options{"--locale", recipe.locale};
    if (clock) options.insert(options.end(), {"--clock", ClockText(*clock)});
    return options;
}

/// A Sunday in the valentine week, two minutes before midnight.
constexpr double kValentineSunday = 1'581'292'680;

/// The local day of the clock at which saves are made.
constexpr int kSaveDay = static_cast<int>(kSundayBeforeMidnight / 86400);

/// A player far enough for the events, in a solo ladder (Ice unless told) that runs for days; the day's draw is done.
std::vector<std::string> IceLadderRunning(int kind = 0) {
    return {"set Dader3_LastLevel 100",
            fmt::format("set {} {}", keys::CurrentActivityIndex.name, kind),
            fmt::format("set {} 0", keys::ActivityMap[kind].name),
            fmt::format("set {} \"{}\"", keys::ActivityEndTimeStamp.name,
                        static_cast<int64_t>(kSundayBeforeMidnight) + 3 * 86400),
            fmt::format("set {} \"{}\"", keys::ActivityChallengeStartTime.name,
                        static_cast<int64_t>(kSundayBeforeMidnight) - 600),
            fmt::format("set {} {}", keys::ActivityRefreshNew.name, kSaveDay)};
}

/// An island with land, roads, buildings and plants, as a player builds it over many levels.
std::string BuiltIsland() {
    BHArchiveEntity island;
    island.lv = 120;
    for (int x = 20; x < 40; ++x) {
        for (int y = 26; y < 46; ++y) island.map.ground.SetNode({x, y}, x < 30 ? "meadow" : "sand", 7 * x + y);
    }
    for (int x = 22; x < 38; ++x) island.map.road.SetNode({x, 35}, "gravel_path", x);
    island.map.building.SetNode({28, 37}, "pingfang", {3, 3}, false);
    island.map.building.SetNode({22, 28}, "windmill", {3, 3}, true);
    island.map.building.SetNode({33, 29}, "lighthouse", {2, 2}, false);
    island.map.grass.SetNode({25, 40}, "daisies", {1, 1}, false);
    island.map.grass.SetNode({35, 40}, "palm", {1, 1}, false);
    using enum MapTileType;
    const std::tuple<const char*, MapTileType, int> owned[] = {
        {"meadow", Ground, 200},     {"sand", Ground, 200}, {"gravel_path", Road, 30}, {"windmill", Building, 1},
        {"lighthouse", Building, 1}, {"daisies", Grass, 3}, {"palm", Grass, 2}};
    for (const auto& [name, type, count] : owned) {
        island.tileBag.AddTile(name, type, count);
        island.tileBag.SetTileUnlock(name, type, true);
    }
    return island.ToJson();
}

std::vector<SaveRecipe> Recipes() {
    const auto wins = [](int count) {
        return [count](DriveProcess& game) {
            for (int i = 0; i < count; ++i) PlayOn(game);
        };
    };
    std::vector<SaveRecipe> recipes{
        {"empty"},
        {"early map", "en", wins(3)},
        {"mid map", "en", wins(15)},
        {"late map", "en",
         [](DriveProcess& game) {
             game.Ask("set Dader3_LastLevel 1500");
             for (int i = 0; i < 3; ++i) PlayOn(game);
         }},
        {"no lives, a refill pending", "en",
         [](DriveProcess& game) {
             // The bot loses some of the late levels, and the map takes the life of each.
             for (int tries = 0; tries < 80 && ReadSaved(game, keys::HeartLeft, 5) > 0; ++tries) {
                 game.Ask(fmt::format("level {}", 1600 + tries));
                 game.Ask("autoplay");
                 game.Ask("start");
                 game.Ask("wait 2");
                 for (const char* button : {"Accept", "Guest"}) PressIfShown(game, button);
                 game.Ask("wait 3");
             }
             EXPECT_EQ(ReadSaved(game, keys::HeartLeft, 5), 0);
         }},
        {"rich", "en",
         [](DriveProcess& game) {
             game.Ask(fmt::format("set {} 60000", keys::PlayerGold.name));
             PlayOn(game);
             game.Ask("start");
             game.Ask("monkey 300");
         }},
        {"left in a level", "en",
         [](DriveProcess& game) {
             PlayOn(game);
             game.Ask(fmt::format("level {}", ReadSaved(game, keys::LastLevel, 0)));
             game.Ask("monkey 20");
             game.Kill();
         }},
        {"in a daily bonus", "en",
         [](DriveProcess& game) {
             game.Ask("set Dader3_LastLevel 12");
             game.Ask("video ready accept");
             PlayOn(game);
             game.Ask("start");
             game.Ask("wait 2");
             for (const char* button : {"Accept", "Guest"}) PressIfShown(game, button);
             game.Ask("wait 4");
             PressIfShown(game, "Claim");
             game.Ask("wait 1.5");
             PressIfShown(game, "Video");
             game.Ask("wait 0.5");
             game.Kill();
         }},
        {"a piggy bank ready to open", "en",
         [](DriveProcess& game) {
             game.Ask("set Dader3_LastLevel 40");
             PlayOn(game);
             game.Ask("clock 600");  // into the new week, which the map then starts, emptying the pig
             // Then the pig is filled, and a purchase of it left pending.
             for (const int coins : {0, 900}) {
                 if (coins > 0) game.Ask(fmt::format("set {} {}", keys::GoldenPigCoinNum.name, coins));
                 game.Ask("start");
                 for (const char* button : {"Accept", "Guest"}) {
                     game.Ask("wait 2");
                     PressIfShown(game, button);
                 }
                 game.Ask("wait 5");
             }
             // The day's bonus, the day's VIP offer and whatever else the arrival shows come first.
             for (int look = 0; look < 8 && !PressIfShown(game, "GoldPig"); ++look) {
                 if (!PressIfShown(game, "Claim") && !PressIfShown(game, "Button_Close")) game.Ask("back");
                 game.Ask("wait 3");
             }
             game.Ask("wait 1.5");
             game.Ask("store silent");
             EXPECT_TRUE(PressIfShown(game, "BuyPig"));
             game.Ask("wait 0.5");
             EXPECT_EQ(ReadSaved(game, keys::GoldenPigCoinNum), 900);
             game.Kill();
         }},
        {"in an Ice ladder", "en",
         [](DriveProcess& game) {
             for (const std::string& line : IceLadderRunning()) game.Ask(line);
             game.Ask(fmt::format("set {} 2", keys::ActivityLevel.name));
             // A level of the ladder, won, and the map not yet seen since.
             game.Ask(fmt::format("set {} 1", keys::IsInActivity.name));
             game.Ask("level 100");
             game.Ask("autoplay");
             game.Ask("wait 3");
         }},
        {"on a Pearl ladder with its first gift waiting", "en",
         [](DriveProcess& game) {
             for (const std::string& line : IceLadderRunning(1)) game.Ask(line);
             game.Ask(fmt::format("set {} 5", keys::ActivityLevel.name));
             game.Ask(fmt::format("set {} 1", keys::ActivityIsTakePrize.name));
         }},
        {"on a Rich-man board short of its first prize", "en",
         [](DriveProcess& game) {
             for (const std::string& line : IceLadderRunning(2)) game.Ask(line);
             game.Ask("set Dader3_LastLevel 150");
             game.Ask(fmt::format("set {} 5", keys::LastPoint_RichMan.name));
             game.Ask(fmt::format("set {} 1", keys::CompleteLastLevel_RichMan.name));
         }},
        {"with the win streak's gifts due", "en",
         [](DriveProcess& game) {
             game.Ask("set Dader3_LastLevel 100");
             SetValues(game, {{keys::CurrentActivityEnergyIndex.name, 1},
                              {keys::IsInActivityEnergy.name, 1},
                              {keys::ActivityEnergyOneWinCurLv.name, 2},
                              {keys::ActivityEnergyOneWinBefLv.name, 2},
                              {keys::ActivityEnergyOneWinGetReward.name, 1}});
             game.Ask(fmt::format("set {} \"{}\"", keys::ActivityEnergyEndTimeStamp.name,
                                  static_cast<int64_t>(kSundayBeforeMidnight) + 2 * 86400));
             game.Ask("level 100");
             game.Ask("wait 1");
         }},
        {"with a box of the total wins waiting", "en",
         [](DriveProcess& game) {
             game.Ask("set Dader3_LastLevel 100");
             SetValues(game, {{keys::CurrentActivityEnergyIndex.name, 2},
                              {keys::IsInActivityEnergy.name, 1},
                              {keys::ActivityEnergyTotalWinCurLv.name, 8},
                              {keys::ActivityEnergyTotalWinBefLv.name, 7},
                              {keys::ActivityEnergyIsTakePrize.name, 1}});
             game.Ask(fmt::format("set {} \"{}\"", keys::ActivityEnergyEndTimeStamp.name,
                                  static_cast<int64_t>(kSundayBeforeMidnight) + 2 * 86400));
         }},
        {"with the three slots of the challenge of earlier levels filled", "en",
         [](DriveProcess& game) {
             game.Ask("set Dader3_LastLevel 100");
             SetValues(game, {{keys::ChallengeUnFullLevelActivityDay.name, kSaveDay},
                              {keys::HasChallengeUnFullCount.name, 3},
                              {keys::ChallengeUnFullLevel[1].name, 20},
                              {keys::ChallengeUnFullLevel[2].name, 31},
                              {keys::ChallengeUnFullLevel[3].name, 44},
                              {keys::CurrentChallengeLevel.name, 44}});
         }},
        // The valentine week lies in the past of this clock: what it leaves behind is hearts, an unclaimed prize and
        // free pre-level gifts, which the level-start popup still spends.
        {"with valentine hearts, a prize unclaimed and free gifts left", "en",
         [](DriveProcess& game) {
             game.Ask("set Dader3_LastLevel 100");
             game.Ask(fmt::format("set {} 5", keys::ValentineDayProgress.name));
             game.Ask(fmt::format("set {} 1", keys::ValentineDayPrize[0].name));
             game.Ask(fmt::format("set {} 3", keys::ValentineDayFreeToolTime.name));
         }},
        // A Sunday of the valentine week: hearts on the way and a prize ready, and the double sweet running in
        // its month beside it.
        {"in the valentine week with the double sweet running", "en",
         [](DriveProcess& game) {
             game.Ask("set Dader3_LastLevel 100");
             SetValues(game, {{keys::ValentineDayProgress.name, 3},
                              {keys::ValentineDayPrize[0].name, 1},
                              {keys::DoubleSweetMonthStartTime.name, 202002},
                              {keys::DoubleSweetMonthEndTime.name, 202003},
                              {keys::DoubleSweetLaunchSkillTime.name, 12}});
             game.Ask(fmt::format("set {} \"{}\"", keys::DoubleSweetEndTimeStamp.name,
                                  static_cast<int64_t>(kValentineSunday) + kSecondsPerDay));
             PlayOn(game);
             EXPECT_GE(ReadSaved(game, keys::ValentineDayProgress), 3);
         },
         false, [](const fs::path&) {}, kValentineSunday},
        // The month of this clock runs the candy tree one watering short of its fruit and the flower bed one feed short
        // of its first line.
        {"with the candy tree and the flower bed under way", "en",
         [](DriveProcess& game) {
             game.Ask("set Dader3_LastLevel 100");
             SetValues(game, {{keys::WateringMonthStartTime.name, 202403},
                              {keys::WateringMonthEndTime.name, 202404},
                              {keys::WateringDropCount.name, 250},
                              {keys::WateringTreeTotalExp.name, 900},
                              {keys::WaterTreeState.name, 4},
                              {keys::FertilizerMonthStartTime.name, 202403},
                              {keys::FertilizerMonthEndTime.name, 202404},
                              {keys::FertilizerCount.name, 130}});
             // A member of a family is named only while it lives: each is asked for in the statement that makes it.
             for (const int flower : {1, 2}) game.Ask(fmt::format("set {} 3", keys::FlowersFertilizer[flower].name));
             game.Ask(fmt::format("set {} 2", keys::FlowersFertilizer[3].name));
         }},
        {"an event's prize waiting", "en",
         [](DriveProcess& game) {
             for (const std::string& line : IceLadderRunning()) game.Ask(line);
             SetValues(game, {{keys::ActivityLevel.name, 6},
                              {keys::ActivityIsTakePrize.name, 1},
                              {keys::DeliciousCandyActiveDay.name, kSaveDay},
                              {keys::DeliciousCandyCollectCount.name, 40}});
             game.Ask("start");
             game.Ask("wait 2");
             for (const char* button : {"Accept", "Guest"}) PressIfShown(game, button);
             game.Ask("wait 3");
         }},
        {"lucky eggs with a hammer and a full candy boom", "en",
         [](DriveProcess& game) {
             game.Ask("set Dader3_LastLevel 100");
             SetValues(game, {{keys::LuckyEggsActiveDay.name, kSaveDay},
                              {keys::IsLuckyEggReady.name, 1},
                              {keys::LuckyEggsLevel.name, 3},
                              {keys::LuckyEggsState[0].name, 1},
                              {keys::LuckyEggsState[1].name, 1},
                              {keys::LuckyEggsState[2].name, 1},
                              {keys::LuckyEggsRewards[4].name, 1},
                              {keys::CandyBoomActiveDay.name, kSaveDay},
                              {keys::CandyBoomLevel.name, 2},
                              {keys::CandyBoomLevelNext.name, 3},
                              {keys::CandyBoomTargetCollectCount.name, 90},
                              {keys::IsCandyBoomPopupReadyShow.name, 1}});
             game.Ask("start");
             game.Ask("wait 2");
             for (const char* button : {"Accept", "Guest"}) PressIfShown(game, button);
             game.Ask("wait 3");
         }},
        // Double Sweet's run is over with a prize waiting in a window that stays open; the joker's chests and Lily's
        // sale run on the day of the save.
        {"with the double sweet prize waiting, the joker's chests and Lily's sale", "en",
         [](DriveProcess& game) {
             game.Ask("set Dader3_LastLevel 110");
             SetValues(game, {{keys::DoubleSweetMonthStartTime.name, 200001},
                              {keys::DoubleSweetMonthEndTime.name, 209901},
                              {keys::DoubleSweetLaunchSkillTime.name, 75},
                              {keys::DoubleSweetStage.name, 2},
                              {keys::GoldChestTimerInDay.name, kSaveDay},
                              {keys::goldChestStartLevel.name, 108},
                              {keys::goldChestTakeState.name, 1},
                              {keys::LilySaleActivityDay.name, kSaveDay},
                              {keys::LilySaleCanBuyCount.name, 2}});
             game.Ask(fmt::format("set {} \"{}\"", keys::DoubleSweetEndTimeStamp.name,
                                  static_cast<int64_t>(kSundayBeforeMidnight) - 600));
         }},
        {"odd values", "en",
         [](DriveProcess& game) {
             for (const char* line :
                  {"set Dader3_HeartLeft -3", "set Dader3_PlayerGold -50", "set Dader3_Timer 99999",
                   "set Dader3_TimeStamp 9e9", "set Dader3_LastLevel \"ten\"", "set Dader3_Tools_Count0 -2",
                   "set Dader3_Tools_Count1 -1", "set Dader3_Tools_Count2 -5", "set Dader3_PreItem0 -3",
                   "set dader3_GameMapID 999", "set Dader3_HeartUse 7"}) {
                 game.Ask(line);
             }
         },
         true},
        {"built island", "en",
         [](DriveProcess& game) {
             PlayOn(game);
             game.Ask("set _vidide_data " + Json(BuiltIsland()).dump());
             game.Ask("start");
             game.Ask("monkey 200");
         }},
        {"damaged", "en", wins(1), false,
         [](const fs::path& data) {
             fs::create_directories(data);
             std::ofstream(data / "save.db") << std::string(5000, 'x');
         }},
    };
    for (const char* locale : {"de", "ru", "ja", "fr", "es", "it", "zh-cn", "zh-tw"}) {
        recipes.push_back({fmt::format("early map in {}", locale), locale, wins(2)});
    }
    return recipes;
}

/// What the player holds, to be weighed against what a kill left.
struct Holdings {
    int lastLevel;
    int gold;
    int lives;
    /// Whether a life was at stake in a level.
    bool lifeAtStake;
};

Holdings HoldingsOf(DriveProcess& game) {
    return {ReadSaved(game, keys::LastLevel), ReadSaved(game, keys::PlayerGold), ReadSaved(game, keys::HeartLeft, 5),
            ReadSaved(game, keys::HeartUse) != 0};
}

/// Commands that run long enough to be killed in the middle.
std::vector<std::string> LongCommands(RandomSource& chance, int lastLevel) {
    switch (chance.Range(0, 5)) {
        case 0: return {fmt::format("monkey {}", chance.Range(20, 400))};
        case 1: return {fmt::format("level {}", lastLevel), fmt::format("monkey {}", chance.Range(5, 50))};
        case 2: return {fmt::format("level {}", lastLevel), "autoplay", "wait 2"};
        case 3: return {"start", "wait 1", "start"};
        default: return {fmt::format("wait {}", chance.Range(1, 60))};
    }
}

/// Forward and back by minutes, days and months.
double ClockJump(RandomSource& chance) {
    const int sign = chance.Range(0, 3) == 0 ? -1 : 1;
    switch (chance.Range(0, 3)) {
        case 0: return sign * 60.0 * chance.Range(1, 60);
        case 1: return sign * static_cast<double>(kSecondsPerDay) * chance.Range(1, 8);
        default: return sign * 30.0 * kSecondsPerDay * chance.Range(1, 4);
    }
}

/// A copy of the save that outlasts the test, to replay a failure from.
fs::path KeepCopy(const fs::path& data) {
    std::string pattern = fs::temp_directory_path() / "quintaro-failed-XXXXXX";
    if (!mkdtemp(pattern.data())) return "(not kept)";
    fs::copy(data, pattern, fs::copy_options::recursive);
    return pattern;
}

/// Lays the recipe's save in `data` and plays it to its point.
void MakeSave(const SaveRecipe& recipe, const fs::path& data) {
    recipe.lay(data);
    DriveProcess maker(data, OptionsFor(recipe, recipe.clock));
    // Play goes straight into levels, past the island's first guide: the save says so, as a returning player's does.
    if (recipe.name != "empty") {
        maker.Ask("set RepeatPutHouse 2");
        maker.Ask("set ShowFirstDialogKey 1");
    }
    recipe.play(maker);
    if (maker.running()) {
        EXPECT_EQ(maker.Finish(), 0) << maker.log();
    }
}

/// Makes the save, then kills the game on it again and again. Answers the kills it survived.
int KillOver(const SaveRecipe& recipe, int kills, RandomSource& chance, int firstSeed) {
    // The kills of the saves before this one drew on `chance` too: the same settings take a round back to it.
    const std::initializer_list<SoakSetting> settings{{"QUINTARO_KILL_SEED", firstSeed}, {"QUINTARO_KILLS", kills}};
    const TemporaryFolder folder;
    const fs::path data = folder.path() / "data", before = folder.path() / "before";
    const std::vector<std::string> options = OptionsFor(recipe, {});
    {
        const Replay trace(settings, "the making of the save");
        MakeSave(recipe, data);
    }
    const auto damagedCopies = [&] {
        return std::ranges::count_if(fs::directory_iterator(data), [](const auto& entry) {
            return entry.path().string().find("damaged") != std::string::npos;
        });
    };
    const auto damagedAtFirst = damagedCopies();
    double clock = recipe.clock.value_or(kSundayBeforeMidnight);
    Holdings kept{1, 0, 0, false};
    for (int round = 0; round < kills; ++round) {
        if (round > 0) clock += ClockJump(chance);
        std::vector<std::string> run = options;
        run.insert(run.end(), {"--clock", ClockText(clock), "--seed", std::to_string(firstSeed + round)});
        fs::remove_all(before);
        fs::copy(data, before, fs::copy_options::recursive);
        std::vector<std::string> sent;
        const Replay trace(settings, fmt::format("round {}", round));
        // Kept only when something failed.
        const auto replay = [&] {
            return fmt::format("round {}\nreplay: quintaro-drive --data-dir {} {} with\n{}", round,
                               KeepCopy(before).string(), fmt::join(run, " "), fmt::join(sent, "\n"));
        };
        try {
            DriveProcess game(data, run);
            // Some kills come while the save is being opened.
            if (chance.Range(0, 8) == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(chance.Range(0, 100)));
                game.Kill();
                continue;
            }
            const auto ask = [&](const std::string& command) {
                sent.push_back(command);
                return game.Ask(command);
            };
            const Holdings found = HoldingsOf(game);
            EXPECT_GE(found.lastLevel, kept.lastLevel) << "round " << round;
            if (!recipe.odd) {
                EXPECT_GE(found.gold, 0);
                EXPECT_THAT(found.lives, testing::AllOf(testing::Ge(0), testing::Le(7)));
            }
            ask("start");
            // The title settles a life left at stake, once; time can only give lives back.
            if (!recipe.odd) {
                EXPECT_GE(HoldingsOf(game).lives, found.lives - found.lifeAtStake);
            }
            for (int step = chance.Range(0, 4); step > 0; --step) {
                if (chance.Range(0, 2) == 0) ask(fmt::format("clock {}", ClockJump(chance)));
                for (const std::string& command : LongCommands(chance, ReadSaved(game, keys::LastLevel))) ask(command);
            }
            ExpectClean(game);
            kept = HoldingsOf(game);
            for (const std::string& command : LongCommands(chance, kept.lastLevel)) game.Send(command);
            std::this_thread::sleep_for(std::chrono::milliseconds(chance.Range(0, 400)));
            game.Kill();
            EXPECT_EQ(FindReportedFault(game.log()), "") << replay();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what() << "\n" << replay();
            return round;
        }
    }
    const Replay trace(settings, "the run after the last round");
    DriveProcess last(data, options);
    EXPECT_GE(ReadSaved(last, keys::LastLevel), kept.lastLevel);
    PlayOn(last);
    ExpectClean(last);
    EXPECT_EQ(last.Finish(), 0) << last.log();
    EXPECT_EQ(FindReportedFault(last.log()), "");
    EXPECT_EQ(damagedCopies(), damagedAtFirst) << "a kill damaged the save";
    return kills;
}

/// QUINTARO_KILLS says how many kills each save gets, QUINTARO_KILL_SEED from which seed on.
TEST(Survival, SavesLiveThroughKillsAndClockJumps) {
    const int kills = Setting("QUINTARO_KILLS", 3);
    const int firstSeed = Setting("QUINTARO_KILL_SEED", 1);
    RandomSource chance(firstSeed);
    int survived = 0;
    const std::vector<SaveRecipe> recipes = Recipes();
    for (const SaveRecipe& recipe : recipes) {
        SCOPED_TRACE(recipe.name);
        survived += KillOver(recipe, kills, chance, firstSeed);
    }
    fmt::print("{} kills survived from {} saves\n", survived, recipes.size());
}

/// QUINTARO_SAVE_GAMES says how many levels the bot plays on each save, in one run of the program.
TEST(Survival, TheBotPlaysOnFromEverySave) {
    const int games = Setting("QUINTARO_SAVE_GAMES", 2);
    int played = 0, won = 0;
    const std::vector<SaveRecipe> recipes = Recipes();
    for (const SaveRecipe& recipe : recipes) {
        SCOPED_TRACE(recipe.name);
        const TemporaryFolder folder;
        MakeSave(recipe, folder.path() / "data");
        DriveProcess game(folder.path() / "data", OptionsFor(recipe, recipe.clock.value_or(kSundayBeforeMidnight)));
        try {
            for (int i = 0; i < games; ++i, ++played) {
                const int level = ReadSaved(game, keys::LastLevel);
                game.Ask(fmt::format("level {}", level));
                won += game.Ask("autoplay")["result"] == "won";
                game.Ask("wait 2");
                ExpectClean(game);
                BackToMap(game);
            }
            EXPECT_EQ(game.Finish(), 0) << game.log();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "game " << played << ": " << error.what();
        }
        EXPECT_EQ(FindReportedFault(game.log()), "");
    }
    fmt::print("{} games, {} won, from {} saves\n", played, won, recipes.size());
}

/// A small filesystem of its own, which the test can fill and empty.
class SmallDisk {
public:
    explicit SmallDisk(int megabytes = 2) {
        if (geteuid() != 0) {
            problem_ = "mounting a small filesystem needs root";
        } else if (mount("tmpfs", folder_.path().c_str(), "tmpfs", 0, fmt::format("size={}m", megabytes).c_str()) !=
                   0) {
            problem_ = fmt::format("cannot mount a small filesystem: {}", std::strerror(errno));
        }
    }
    ~SmallDisk() {
        if (problem_.empty()) umount2(folder_.path().c_str(), MNT_DETACH);
    }

    /// Why there is none; empty when there is.
    const std::string& problem() const { return problem_; }
    fs::path data() const { return folder_.path() / "data"; }

    void Fill() const {
        std::ofstream filler(folder_.path() / "filler", std::ios::binary | std::ios::app);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
    }
    void Empty() const { fs::remove(folder_.path() / "filler"); }

private:
    TemporaryFolder folder_;
    std::string problem_;
};

int CountOf(const std::string& text, std::string_view part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Every run of the driver has its log read when it has gone, however it went: ended, killed, or killed while the save
// opened, and the status of one that ended says so too.
TEST(Survival, AnErrorLineInAnyRunOfTheDriverCountsAgainstTheTest) {
    const TemporaryFolder folder;
    folder.Write("assets/LevelRes/Maps/5.txt", "LMT 0/20 oops");
    const std::vector<std::string> options{"--assets", (folder.path() / "assets").string()};
    // The level is refused, with an error line that names it.
    {
        DriveProcess ended(folder.path() / "data", options);
        EXPECT_THROW(ended.Ask("level 5"), std::exception);
        EXPECT_EQ(ended.Finish(), 1);
        EXPECT_THAT(ended.log(), HasSubstr("lines were logged at error level"));
    }
    ExpectLoggedErrors("the driver reported a fault");
    {
        DriveProcess killed(folder.path() / "data", options);
        EXPECT_THROW(killed.Ask("level 5"), std::exception);
    }
    ExpectLoggedErrors("the driver reported a fault");
    {
        DriveProcess provoked(folder.path() / "data", options);
        provoked.AllowErrorsNaming("level 5");
        EXPECT_THROW(provoked.Ask("level 5"), std::exception);
    }
    EXPECT_EQ(Errors::Count(), 0) << Errors::Messages().front();
}

TEST(Survival, PlaysOnThroughAFullDiskAndKeepsWhatItCommitted) {
    enum class Filled { BeforeStart, DuringPlay, BeforeTheFirstStart };
    for (const Filled when : {Filled::BeforeStart, Filled::DuringPlay, Filled::BeforeTheFirstStart}) {
        SCOPED_TRACE(static_cast<int>(when));
        const SmallDisk disk;
        if (!disk.problem().empty()) GTEST_SKIP() << disk.problem();
        if (when != Filled::BeforeTheFirstStart) {
            DriveProcess first(disk.data(), {});
            PlayOn(first);
            ASSERT_EQ(first.Finish(), 0) << first.log();
        }
        if (when != Filled::DuringPlay) disk.Fill();
        DriveProcess game(disk.data(), {});
        game.AllowErrorsNaming("cannot write the save");
        const int committed = ReadSaved(game, keys::LastLevel);
        game.Ask("start");
        if (when == Filled::DuringPlay) disk.Fill();
        PlayOn(game);
        PlayOn(game);
        // The full disk is said once, at error level, and nothing else goes wrong.
        EXPECT_EQ(game.Ask("state")["errors"], 1) << game.log();
        const int reached = ReadSaved(game, keys::LastLevel, 0);
        EXPECT_EQ(reached, committed + 2);
        EXPECT_EQ(CountOf(game.log(), "cannot write the save"), 1) << game.log();

        disk.Empty();
        game.Ask("wait 2");
        EXPECT_THAT(game.log(), HasSubstr("the save has been written again"));
        PlayOn(game);
        game.Kill();
        DriveProcess after(disk.data(), {});
        after.AllowErrorsNaming("cannot write the save");
        EXPECT_EQ(ReadSaved(after, keys::LastLevel, 0), reached + 1);

        // A kill while the disk is full loses only what could not be written.
        disk.Fill();
        PlayOn(after);
        after.Kill();
        disk.Empty();
        DriveProcess last(disk.data(), {});
        last.AllowErrorsNaming("cannot write the save");
        EXPECT_EQ(ReadSaved(last, keys::LastLevel, 0), reached + 1);
        PlayOn(last);
        ExpectClean(last);
        EXPECT_EQ(last.Finish(), 0);
        for (const DriveProcess* run : {&game, &after, &last})
            EXPECT_EQ(FindReportedFault(run->log(), "cannot write the save"), "");
    }
}

TEST(Survival, DownloadsLeaveTheSaveItsRoomAndGiveItBackWhenTheDiskIsFull) {
    constexpr int kDiskMegabytes = 16;
    const SmallDisk disk(kDiskMegabytes);
    if (!disk.problem().empty()) GTEST_SKIP() << disk.problem();
    // A content server whose list, within what the game may keep, asks for more than the disk holds.
    constexpr int kFiles = 20;
    const std::string file(1 << 20, 'x');
    std::string list;
    for (int i = 0; i < kFiles; ++i) list += fmt::format("fill-{}.txt,v1,{}\n", i, file.size());
    const LoopbackServer server([&](const LoopbackServer::Request& request) {
        return LoopbackServer::Reply{request.path.ends_with("fileInfo.txt") ? list : file};
    });
    const TemporaryFolder assets;
    ASSERT_TRUE(
        WriteFile(assets.path() / "HUpdateSetting.json",
                  fmt::format(R"({{"version": "1", "serverUrl": "{}", "fileKey": "kalunerD"}})", server.url())));
    const fs::path content = disk.data() / "HUpdate";

    DriveProcess game(disk.data(), {"--assets", assets.path().string()});
    game.Ask("start");
    for (const char* button : {"Accept", "Guest"}) {
        game.Ask("wait 3");
        PressIfShown(game, button);
    }
    for (int second = 0; second < 60 && game.log().find("The content update failed") == std::string::npos; ++second)
        game.Ask("wait 1");
    EXPECT_THAT(game.log(), HasSubstr("which the save needs to go on"));
    EXPECT_GT(FolderBytes(content), 0);
    EXPECT_GE(fs::space(disk.data()).available, std::uintmax_t{2} << 20);
    PlayOn(game);
    const int won = ReadSaved(game, keys::LastLevel);

    // Filled by something else, the disk takes the save's room; the content, which can be fetched again, gives it.
    disk.Fill();
    PlayOn(game);
    EXPECT_EQ(ReadSaved(game, keys::LastLevel), won + 1);
    EXPECT_THAT(game.log(), HasSubstr("the downloaded content"));
    EXPECT_FALSE(fs::exists(content));
    ExpectClean(game);
    game.Kill();
    disk.Empty();

    DriveProcess after(disk.data(), {});
    EXPECT_EQ(ReadSaved(after, keys::LastLevel, 0), won + 1);
    ExpectClean(after);
    EXPECT_EQ(after.Finish(), 0);
}

/// Another user than the one who made the save: nobody, where this process is root and may become them.
uid_t AnotherUser() {
    const passwd* nobody = getpwnam("nobody");
    return geteuid() == 0 && nobody ? nobody->pw_uid : geteuid();
}

// Root may write any file, so the game runs as another user, who owns the save but may not write it; a read-only
// mount would need a filesystem to mount, which a container may not allow, where changing user works wherever root
// runs.
TEST(Survival, PlaysOnWithASaveThatMayOnlyBeReadAndSavesOnceItMay) {
    enum class ReadOnly { File, Folder, FolderOfAKilledGame, FolderWhereTMPDIRIsNoFolder, HomeWithoutTheFolder };
    const std::pair<ReadOnly, const char*> cases[] = {
        {ReadOnly::File, "the save file is read-only"},
        {ReadOnly::Folder, "the data folder is read-only"},
        {ReadOnly::FolderOfAKilledGame, "the data folder is read-only"},
        {ReadOnly::FolderWhereTMPDIRIsNoFolder, "the data folder is read-only"},
        {ReadOnly::HomeWithoutTheFolder, "the data folder cannot be made"},
    };
    for (const auto& [what, trouble] : cases) {
        SCOPED_TRACE(trouble);
        const TemporaryFolder folder;
        const fs::path home = folder.path() / "home", data = home / "data";
        int reached = 1;
        if (what == ReadOnly::HomeWithoutTheFolder) {
            fs::create_directories(home);
        } else {
            DriveProcess first(data, {});
            PlayOn(first);
            ++reached;
            // A killed game leaves its last frames in the log beside the save.
            if (what == ReadOnly::FolderOfAKilledGame) {
                first.Kill();
            } else {
                ASSERT_EQ(first.Finish(), 0) << first.log();
            }
        }
        const uid_t user = AnotherUser();
        fs::permissions(folder.path(), fs::perms::others_exec, fs::perm_options::add);
        for (const auto& entry : fs::recursive_directory_iterator(home))
            ASSERT_EQ(chown(entry.path().c_str(), user, -1), 0);
        ASSERT_EQ(chown(home.c_str(), user, -1), 0);
        const fs::path locked = what == ReadOnly::File                   ? data / "save.db"
                                : what == ReadOnly::HomeWithoutTheFolder ? home
                                                                         : data;
        const fs::perms usual = fs::status(locked).permissions();
        fs::permissions(locked, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);

        // Where TMPDIR names no folder, the copy of the save that is read goes to the system's temporary folder.
        std::vector<std::string> environment;
        if (what == ReadOnly::FolderWhereTMPDIRIsNoFolder)
            environment.push_back("TMPDIR=" + (folder.path() / "gone").string());
        DriveProcess game(data, {}, user, environment);
        EXPECT_EQ(ReadSaved(game, keys::LastLevel), reached);
        EXPECT_THAT(game.log(), HasSubstr(fmt::format("progress cannot be saved, as {}", trouble)));
        game.Ask("start");
        PlayOn(game);
        ExpectClean(game);
        EXPECT_EQ(ReadSaved(game, keys::LastLevel), reached + 1);

        fs::permissions(locked, usual);
        game.Ask("wait 2");
        EXPECT_THAT(game.log(), HasSubstr("the save has been written again"));
        game.Kill();
        DriveProcess after(data, {}, user);
        EXPECT_EQ(ReadSaved(after, keys::LastLevel), reached + 1);
        EXPECT_EQ(after.Finish(), 0) << after.log();
        for (const DriveProcess* run : {&game, &after}) EXPECT_EQ(FindReportedFault(run->log()), "");
    }
}

TEST(Survival, ASaveThatMayOnlyBeReadAndCannotBeCopiedRefusesTheStartWithTheSystemsReason) {
    const TemporaryFolder folder;
    const fs::path data = folder.path() / "data";
    {
        DriveProcess first(data, {});
        ASSERT_EQ(first.Finish(), 0) << first.log();
    }
    const uid_t user = AnotherUser();
    if (user == geteuid()) GTEST_SKIP() << "only root may run the game as another user";
    fs::permissions(folder.path(), fs::perms::others_exec, fs::perm_options::add);
    for (const auto& entry : fs::recursive_directory_iterator(data))
        ASSERT_EQ(chown(entry.path().c_str(), user, -1), 0);
    ASSERT_EQ(chown(data.c_str(), user, -1), 0);
    fs::permissions(data, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // A folder in which nobody may make a folder.
    DriveProcess game(data, {}, user, {"TMPDIR=/proc"});
    game.AllowErrorsNaming("a copy cannot be made");
    EXPECT_NE(game.Finish(), 0);
    EXPECT_THAT(game.log(), HasSubstr("a copy cannot be made in /proc: "));
    EXPECT_THAT(game.log(), testing::Not(HasSubstr("no room")));
}

/// A data folder as a desktop, another program or the player may leave it, and what the game answers at its start.
struct FolderLayout {
    const char* what;
    /// Lays it out in the folder of a save that the user has made.
    std::function<void(const fs::path& data)> lay;
    /// What the start says: the reason of a refusal, or why the game plays on without saving.
    std::string said;
    bool refused = true;
    std::vector<RefusedCall> refusedCalls = {};
};

void Fifo(const fs::path& file, fs::perms mode) {
    fs::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0) << file;
    fs::permissions(file, mode);
}

// Each layout is met by the user who owns the folder: root may read and write whatever the modes say.
TEST(Survival, ADataFolderThatHoldsNoFileWhereOneBelongsIsRefusedAtOnceWithItsTrueReason) {
    const uid_t user = AnotherUser();
    if (geteuid() == 0 && user == 0)
        GTEST_SKIP() << "root reads and writes whatever the modes say, and there is no other user";
    const auto folderAt = [](const fs::path& data, const char* name) {
        fs::remove(data / name);
        fs::create_directory(data / name);
    };
    const FolderLayout layouts[] = {
        {"a pipe at save.lock that the user may not write",
         [](const fs::path& data) { Fifo(data / "save.lock", fs::perms::owner_read); },
         "cannot lock the data folder {}: save.lock there is a pipe, not a file"},
        {"a folder at save.lock", [&](const fs::path& data) { folderAt(data, "save.lock"); },
         "cannot lock the data folder {}: save.lock there is a folder, not a file"},
        {"a link at save.lock",
         [](const fs::path& data) {
             fs::remove(data / "save.lock");
             fs::create_symlink(data.parent_path() / "elsewhere", data / "save.lock");
         },
         "cannot lock the data folder {}: save.lock there is a link to another place"},
        {"a folder at save.db", [&](const fs::path& data) { folderAt(data, "save.db"); },
         "cannot open the save {}/save.db: it is a folder, not a file"},
        {"a pipe at save.db that the user may not write",
         [](const fs::path& data) { Fifo(data / "save.db", fs::perms::owner_read); },
         "cannot open the save {}/save.db: it is a pipe, not a file"},
        {"a folder at save.db-wal", [&](const fs::path& data) { folderAt(data, "save.db-wal"); },
         "cannot open the save {}/save.db: its log save.db-wal is a folder, not a file"},
        {"a pipe at save.db-wal", [](const fs::path& data) { Fifo(data / "save.db-wal", fs::perms::owner_read); },
         "cannot open the save {}/save.db: its log save.db-wal is a pipe, not a file"},
        {"a save that the user may not read",
         [](const fs::path& data) { fs::permissions(data / "save.db", fs::perms::none); },
         "cannot read the save {}/save.db: Permission denied"},
        {"a data folder that the user may not enter",
         [](const fs::path& data) { fs::permissions(data, fs::perms::none); },
         "cannot read the data folder {}: Permission denied"},
        {"a lock file that the user may neither read nor write",
         [](const fs::path& data) { fs::permissions(data / "save.lock", fs::perms::none); },
         "progress cannot be saved, as the lock file save.lock may not be opened", false},
        {"a file system without locks",
         [](const fs::path&) {},
         "cannot lock the data folder {}: No locks available",
         true,
         {{__NR_flock, ENOLCK}}},
    };
    for (const FolderLayout& layout : layouts) {
        SCOPED_TRACE(layout.what);
        const TemporaryFolder folder;
        const fs::path data = folder.path() / "data";
        fs::permissions(folder.path(), fs::perms::others_exec, fs::perm_options::add);
        fs::create_directory(data);
        ASSERT_EQ(chown(data.c_str(), user, -1), 0);
        {
            DriveProcess first(data, {}, user);
            first.Ask(fmt::format("set {} 3", keys::LastLevel.name));
            ASSERT_EQ(first.Finish(), 0) << first.log();
        }
        layout.lay(data);
        if (user != geteuid()) {
            for (const auto& entry : fs::directory_iterator(data)) ASSERT_EQ(lchown(entry.path().c_str(), user, -1), 0);
        }

        DriveProcess game(data, {}, user, {}, layout.refusedCalls);
        const std::string said = fmt::format(fmt::runtime(layout.said), data.string());
        if (layout.refused) {
            EXPECT_EQ(game.Finish(), 1);
            EXPECT_THAT(game.log(), HasSubstr(said));
            for (const char* blame : {"another copy", "cannot be copied", "filesystem error"})
                EXPECT_THAT(game.log(), testing::Not(HasSubstr(blame)));
        } else {
            EXPECT_EQ(ReadSaved(game, keys::LastLevel), 3);
            EXPECT_THAT(game.log(), HasSubstr(said));
            EXPECT_EQ(game.Finish(), 0) << game.log();
        }
        fs::permissions(data, fs::perms::owner_all);
    }
}

// The log beside a save is the game's own file: a link in its place is taken away, and the game saves on.
TEST(Survival, ALinkInThePlaceOfTheSavesLogIsReplacedAndTheGameSavesOn) {
    const TemporaryFolder folder;
    const fs::path data = folder.path() / "data";
    {
        DriveProcess first(data, {});
        first.Ask(fmt::format("set {} 3", keys::LastLevel.name));
        ASSERT_EQ(first.Finish(), 0) << first.log();
    }
    folder.Write("mine.txt", "mine");
    fs::create_symlink(folder.path() / "mine.txt", data / "save.db-wal");
    {
        DriveProcess game(data, {});
        EXPECT_EQ(ReadSaved(game, keys::LastLevel), 3);
        PlayOn(game);
        EXPECT_EQ(ReadSaved(game, keys::LastLevel), 4);
        EXPECT_THAT(game.log(), testing::Not(HasSubstr("progress cannot be saved")));
        game.Kill();
    }
    EXPECT_EQ(ReadFile(folder.path() / "mine.txt"), "mine");
    EXPECT_FALSE(fs::is_symlink(data / "save.db-wal"));
    DriveProcess after(data, {});
    EXPECT_EQ(ReadSaved(after, keys::LastLevel), 4);
    EXPECT_EQ(after.Finish(), 0) << after.log();
}

// A disk that fails is no full disk: the game tells the system's reason, and keeps the content it downloaded.
TEST(Survival, AFailingDiskIsNotTakenForAFullOne) {
    const TemporaryFolder folder;
    const fs::path data = folder.path() / "data";
    {
        DriveProcess first(data, {});
        PlayOn(first);
        ASSERT_EQ(first.Finish(), 0) << first.log();
    }
    folder.Write("data/HUpdate/1/12.txt", "downloaded");
    DriveProcess game(data, {}, geteuid(), {}, {{__NR_pwrite64, EIO}});
    game.AllowErrorsNaming("cannot write the save");
    PlayOn(game);
    game.Ask("wait 2");
    EXPECT_THAT(game.log(), HasSubstr("cannot write the save, and will keep trying: disk I/O error"));
    EXPECT_THAT(game.log(), testing::Not(HasSubstr("The disk is full")));
    EXPECT_EQ(ReadFile(data / "HUpdate/1/12.txt"), "downloaded");
    EXPECT_EQ(game.Ask("state")["errors"], 1) << game.log();
}

class SurvivalOfASheet : public Phone {};

TEST_F(SurvivalOfASheet, ALevelOpenedOverAPurchaseAnswersItFirstAndCanBePlayed) {
    facade().iapBuy(LF_IAP_Products::consumes_coin100, "Test", Hear("bought"), Hear("cancelled"));
    game.Step(2);
    BoardDriver driver(game);
    driver.OpenLevel(1, 1);
    EXPECT_EQ(heard, (Texts{"cancelled"}));
    EXPECT_EQ(Bot(driver, {}).PlayLevel().result, LevelResult::Won);
}

}  // namespace
}  // namespace quintaro

namespace quintaro {
// A kill is the end of a round only when it ended the program: one that had ended before, as at a crash in the commands
// sent just before the kill, fails the round with what its log says.
TEST(Survival, AKillFindsTheDriverRunningOrFailsWithHowItHadEnded) {
    const TemporaryFolder folder;
    DriveProcess gone(folder.path() / "data", {"--size", "none"});
    EXPECT_THROW(gone.Ask("state"), std::exception) << "it ends at once";
    EXPECT_THAT([&] { gone.Kill(); }, testing::ThrowsMessage<std::exception>(testing::AllOf(
                                          HasSubstr("had ended with exit status"), HasSubstr("before it was killed"))));

    DriveProcess running(folder.path() / "data", {});
    running.Ask("state");
    EXPECT_NO_THROW(running.Kill());
}

namespace {

/// What the player holds of the island: of each item of the bag how many are owned (placed ones included) and placed,
/// and the coins that buy more.
struct IslandHoldings {
    std::map<std::string, std::pair<int, int>> items;
    int coins = 0;
};

/// Fails where the save holds no island that the loader takes whole.
IslandHoldings HoldingsOnTheIsland(DriveProcess& game) {
    const Json value = game.Ask("get _vidide_data")["value"];
    if (!value.is_string()) Fail("the save holds no island");
    const std::optional<BHArchiveEntity> island = BHArchiveEntity::FromJson(value.get<std::string>());
    if (!island) Fail("the loader does not take the island whole");
    IslandHoldings held{.coins = ReadSaved(game, keys::PlayerGold)};
    const BHMapEntity& map = island->map;
    for (const TileEntity& tile : island->tileBag.list) {
        int placed = 0;
        switch (tile.type) {
            case MapTileType::Ground: placed = map.ground.CountCells(tile.name); break;
            case MapTileType::Road: placed = map.road.CountCells(tile.name); break;
            case MapTileType::Grass: placed = map.grass.CountMainCells(tile.name); break;
            case MapTileType::Building: placed = map.building.CountMainCells(tile.name); break;
            default: break;
        }
        held.items[tile.name] = {tile.count, placed};
    }
    return held;
}

/// Checks what a kill left of the island against what it held before: every item still owned at least as often, and
/// none placed more often than owned.
void ExpectNoItemLost(const IslandHoldings& before, const IslandHoldings& now) {
    for (const auto& [name, held] : before.items) {
        const auto found = now.items.find(name);
        if (found == now.items.end()) {
            ADD_FAILURE() << name << " has gone from the bag";
        } else {
            EXPECT_GE(found->second.first, held.first) << name << " was lost";
        }
    }
    for (const auto& [name, held] : now.items) {
        const auto& [owned, placed] = held;
        // A feature building needs no copy in the bag, and stands at most once.
        const MapItemInfo* item = MapConfig::instance().GetItemByName(name);
        const int most = item && item->feature ? std::max(owned, 1) : owned;
        EXPECT_LE(placed, most) << name << " is placed more often than owned";
    }
}

/// The coins that the items owned in `now` and not in `before` cost, bought as the item shop sells them.
int PriceOfWhatWasBought(const IslandHoldings& before, const IslandHoldings& now) {
    int price = 0;
    for (const auto& [name, held] : now.items) {
        const auto was = before.items.find(name);
        const int bought = held.first - (was == before.items.end() ? 0 : was->second.first);
        const MapItemInfo* item = MapConfig::instance().GetItemByName(name);
        if (bought > 0 && item && item->useGold) price += bought * item->cost;
    }
    return price;
}

/// Opens the shop of an item of the first theme of which none is left, as a player does: at the title, past what the
/// map shows on arrival, to the island, into build mode and among the theme's tiles, each of which opens its shop when
/// none of it is left.
void OpenAnItemShop(DriveProcess& game) {
    game.Ask("start");
    // A map popup's Play would open a level.
    constexpr std::string_view kWaysOnAtTheTitle[] = {"Accept", "Guest", "Play"};
    constexpr std::string_view kWaysOnOnTheMap[] = {"Claim", "Next", "Button_Close", "Ok"};
    constexpr int kMostSteps = 12;
    for (int step = 0;; ++step) {
        const Json state = game.Ask("state");
        if (Offers(state, "Switch")) break;
        if (step == kMostSteps) Fail("the map's arrival does not lead to the island: {}", state.dump());
        const std::span<const std::string_view> ways =
            state["scene"] == "Title" ? std::span<const std::string_view>(kWaysOnAtTheTitle) : kWaysOnOnTheMap;
        const auto way = std::ranges::find_if(ways, [&](std::string_view name) { return Offers(state, name); });
        if (way != ways.end()) game.Ask(fmt::format("press {}", *way));
        game.Ask("wait 2");
    }
    for (const char* button : {"Switch", "Hammer", "Tab1"}) {
        game.Ask(fmt::format("press {}", button));
        game.Ask("wait 2");
    }
    const Json tiles = game.Ask("state")["buttons"];
    for (const Json& tile : tiles) {
        if (tile["name"] != "Tile(Clone)") continue;
        game.Ask(fmt::format("press {}", tile["label"].get<std::string>()));
        game.Ask("wait 1");
        if (Offers(game.Ask("state"), "Buy")) return;
    }
    Fail("no item of the first theme offers its shop: {}", game.Ask("state").dump());
}

/// QUINTARO_KILLS also says how many kills the island's editing gets, and QUINTARO_KILL_SEED from which seed of the
/// game on, as well as the monkey's moves and the moments of the kills. Each round kills a purchase in the item shop,
/// on the island as it was built, and then the monkey.
TEST(Survival, KillsInTheMiddleOfIslandEditsAndPurchasesLoseNoItemAndDuplicateNone) {
    const int kills = Setting("QUINTARO_KILLS", 3);
    const int firstSeed = Setting("QUINTARO_KILL_SEED", 1);
    const std::initializer_list<SoakSetting> settings{{"QUINTARO_KILL_SEED", firstSeed}, {"QUINTARO_KILLS", kills}};
    RandomSource chance(firstSeed);
    const TemporaryFolder folder;
    const fs::path data = folder.path() / "data";
    const std::string island = "set _vidide_data " + Json(BuiltIsland()).dump();
    {
        DriveProcess maker(data, {"--locale", "en"});
        maker.Ask("set RepeatPutHouse 2");
        maker.Ask("set ShowFirstDialogKey 1");
        maker.Ask(fmt::format("set {} 40", keys::LastLevel.name));
        maker.Ask(fmt::format("set {} 90000", keys::PlayerGold.name));
        EXPECT_EQ(maker.Finish(), 0) << maker.log();
    }
    int edited = 0, bought = 0, rounds = 0;
    // Whether a kill lands after an edit or a purchase was saved depends on the machine's load, so rounds go on, a few
    // more at most, until one has.
    constexpr int kRoundsPerKill = 2;
    constexpr int kMostRoundsPerKill = 4 * kRoundsPerKill;
    constexpr int kMostItemsBoughtAtOnce = 3;
    constexpr int kMostFramesBeforeBuying = 120;
    constexpr double kFrameSeconds = 1.0 / 60;
    constexpr int kLongestPurchaseMilliseconds = 20;
    for (int round = 0;
         round < kills * kRoundsPerKill || ((edited == 0 || bought == 0) && round < kills * kMostRoundsPerKill);
         ++round) {
        const Replay trace(settings, fmt::format("round {}", round));
        ++rounds;
        const std::vector<std::string> options{"--locale", "en", "--seed", std::to_string(firstSeed + round)};
        try {
            {
                DriveProcess builder(data, options);
                builder.Ask(island);
                EXPECT_EQ(builder.Finish(), 0) << builder.log();
            }
            DriveProcess shopper(data, options);
            OpenAnItemShop(shopper);
            const IslandHoldings paying = HoldingsOnTheIsland(shopper);
            for (int more = chance.Range(0, kMostItemsBoughtAtOnce); more > 0; --more) shopper.Send("press Plus");
            // The kill comes before the purchase or after it, as the machine's pace has it.
            shopper.Send(fmt::format("wait {}", chance.Range(0, kMostFramesBeforeBuying) * kFrameSeconds));
            shopper.Send("press Buy");
            shopper.Send("wait 1");
            std::this_thread::sleep_for(std::chrono::milliseconds(chance.Range(0, kLongestPurchaseMilliseconds)));
            shopper.Kill();
            EXPECT_EQ(FindReportedFault(shopper.log()), "");

            DriveProcess game(data, options);
            const IslandHoldings before = HoldingsOnTheIsland(game);
            ExpectNoItemLost(paying, before);
            // Nothing but the purchase took coins or gave items: what was paid is what the items cost.
            EXPECT_EQ(before.coins, paying.coins - PriceOfWhatWasBought(paying, before))
                << "the coins pay for the items bought, no more and no less";
            bought += before.items != paying.items;
            game.Ask("start");
            for (const char* button : {"Accept", "Guest", "Switch", "Hammer"}) {
                game.Ask("wait 2");
                PressIfShown(game, button);
            }
            game.Ask(fmt::format("monkey {}", chance.Range(10, 120)));
            ExpectClean(game);
            game.Send(fmt::format("monkey {}", chance.Range(100, 400)));
            std::this_thread::sleep_for(std::chrono::milliseconds(chance.Range(0, 600)));
            game.Kill();
            EXPECT_EQ(FindReportedFault(game.log()), "");

            DriveProcess after(data, {"--locale", "en"});
            const IslandHoldings now = HoldingsOnTheIsland(after);
            edited += now.items != before.items;
            ExpectNoItemLost(before, now);
            EXPECT_EQ(after.Finish(), 0) << after.log();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            return;
        }
    }
    fmt::print("{} rounds: {} purchases and {} edits saved before their kills\n", rounds, bought, edited);
    EXPECT_GT(edited, 0) << "the island was edited and saved before some kill";
    EXPECT_GT(bought, 0) << "a purchase was saved before some kill";
}

}  // namespace
}  // namespace quintaro
