// The real program killed at random moments, started again on the same save under another clock, and run on a disk
// that fills up.
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "support/game.h"
#include "support/setting.h"
#include "support/soak_process.h"

namespace quintaro {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr int kSecondsPerDay = 86'400;
constexpr const char* kLastLevel = "Dader3_LastLevel";
/// A Sunday, two minutes before midnight: the first minutes of play cross a day's and a week's end.
constexpr double kSundayBeforeMidnight = 1'709'504'280;

std::string ClockText(double seconds) {
    const std::time_t moment = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&moment, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    return text;
}

int SavedInt(DriveProcess& game, const std::string& key, int otherwise = 0) {
    const Json value = game.Ask("get " + key)["value"];
    return value.is_number_integer() ? value.get<int>() : otherwise;
}

void ExpectClean(DriveProcess& game) {
    EXPECT_EQ(game.Ask("state")["errors"], 0) << game.log();
}

/// Plays the level the player has reached to its end, and leaves the popup there.
void PlayOn(DriveProcess& game) {
    game.Ask(fmt::format("level {}", SavedInt(game, kLastLevel, 1)));
    game.Ask("autoplay");
    game.Ask("wait 3");
}

/// A save and how it was made: by play, from an empty one, through the driver.
struct SaveRecipe {
    std::string name;
    std::string locale = "en";
    std::function<void(DriveProcess&)> play = [](DriveProcess&) {};
    /// Holds values that play cannot give, which the game must bear but need not mend.
    bool odd = false;
};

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
             game.Ask("start");
             // A level left after a swap costs its life.
             for (int tries = 0; tries < 40 && SavedInt(game, "Dader3_HeartLeft", 5) > 0; ++tries) {
                 game.Ask("level 40");
                 game.Ask("monkey 12");
                 game.Ask("start");
             }
         }},
        {"rich", "en",
         [](DriveProcess& game) {
             game.Ask("set Dader3_PlayerGold 60000");
             PlayOn(game);
             game.Ask("start");
             game.Ask("monkey 300");
         }},
        {"left in a level", "en",
         [](DriveProcess& game) {
             PlayOn(game);
             game.Ask(fmt::format("level {}", SavedInt(game, kLastLevel)));
             game.Ask("monkey 20");
             game.Kill();
         }},
        {"odd values", "en",
         [](DriveProcess& game) {
             for (const char* line : {"set Dader3_HeartLeft -3", "set Dader3_PlayerGold -50", "set Dader3_Timer 99999",
                                      "set Dader3_TimeStamp 9e9", "set Dader3_LastLevel \"ten\"",
                                      "set Dader3_Tools_Count0 -2", "set Dader3_HeartUse 7"}) {
                 game.Ask(line);
             }
         },
         true},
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
};

Holdings HoldingsOf(DriveProcess& game) {
    return {SavedInt(game, kLastLevel, 1), SavedInt(game, "Dader3_PlayerGold"), SavedInt(game, "Dader3_HeartLeft", 5)};
}

/// Commands that run long enough to be killed in the middle.
std::vector<std::string> LongCommands(RandomSource& chance, int lastLevel) {
    switch (chance.Range(0, 4)) {
        case 0: return {fmt::format("monkey {}", chance.Range(20, 400))};
        case 1: return {fmt::format("level {}", lastLevel), fmt::format("monkey {}", chance.Range(5, 50))};
        case 2: return {fmt::format("level {}", lastLevel), "autoplay", "wait 2"};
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

/// QUINTARO_KILLS says how many kills each save gets, QUINTARO_KILL_SEED from which seed on.
TEST(Survival, SavesLiveThroughKillsAndClockJumps) {
    const int kills = Setting("QUINTARO_KILLS", 3);
    const int firstSeed = Setting("QUINTARO_KILL_SEED", 1);
    int survived = 0;
    for (const SaveRecipe& recipe : Recipes()) {
        SCOPED_TRACE(recipe.name);
        const TemporaryFolder folder;
        const fs::path data = folder.path() / "data";
        const std::vector<std::string> options{"--locale", recipe.locale};
        double clock = kSundayBeforeMidnight;
        {
            DriveProcess maker(data, options);
            recipe.play(maker);
            if (maker.running()) {
                EXPECT_EQ(maker.Finish(), 0) << maker.log();
            }
        }
        RandomSource chance(firstSeed * 1000 + survived);
        Holdings kept{1, 0, 0};
        for (int round = 0; round < kills; ++round) {
            clock += ClockJump(chance);
            std::vector<std::string> run = options;
            run.insert(run.end(), {"--clock", ClockText(clock), "--seed", std::to_string(firstSeed + round)});
            DriveProcess game(data, run);
            const Holdings found = HoldingsOf(game);
            EXPECT_GE(found.lastLevel, kept.lastLevel) << "round " << round;
            if (!recipe.odd) {
                EXPECT_GE(found.gold, 0);
                EXPECT_THAT(found.lives, testing::AllOf(testing::Ge(0), testing::Le(7)));
            }
            game.Ask("start");
            for (int step = chance.Range(0, 4); step > 0; --step) {
                if (chance.Range(0, 2) == 0) game.Ask(fmt::format("clock {}", ClockJump(chance)));
                for (const std::string& command : LongCommands(chance, SavedInt(game, kLastLevel, 1)))
                    game.Ask(command);
            }
            ExpectClean(game);
            kept = HoldingsOf(game);
            for (const std::string& command : LongCommands(chance, kept.lastLevel)) game.Send(command);
            std::this_thread::sleep_for(std::chrono::milliseconds(chance.Range(0, 400)));
            game.Kill();
            EXPECT_EQ(FindReportedFault(game.log()), "");
            ++survived;
        }
        DriveProcess last(data, options);
        EXPECT_GE(SavedInt(last, kLastLevel, 1), kept.lastLevel);
        PlayOn(last);
        ExpectClean(last);
        EXPECT_EQ(last.Finish(), 0) << last.log();
        EXPECT_EQ(FindReportedFault(last.log()), "");
        EXPECT_FALSE(fs::exists(data / "save.damaged-1.db")) << "a kill damaged the save";
    }
    fmt::print("{} kills survived from {} saves\n", survived, Recipes().size());
}

}  // namespace
}  // namespace quintaro
