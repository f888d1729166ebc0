// The real program killed at random moments, started again on the same save under another clock, and run on a disk
// that fills up.
#include <gmock/gmock.h>
#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

#include "core/save/coins.h"
#include "core/save/lives.h"
#include "core/save/progress.h"
#include "core/util/wall_clock.h"
#include "platform/native/products.h"
#include "support/bot.h"
#include "support/phone.h"
#include "support/setting.h"
#include "support/soak_process.h"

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

void PressIfShown(DriveProcess& game, const std::string& name) {
    const Json state = game.Ask("state");
    for (const Json& button : state["buttons"]) {
        if (button["name"] == name) {
            game.Ask("press " + name);
            return;
        }
    }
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
    DriveProcess maker(data, {"--locale", recipe.locale});
    recipe.play(maker);
    if (maker.running()) {
        EXPECT_EQ(maker.Finish(), 0) << maker.log();
    }
}

/// Makes the save, then kills the game on it again and again. Answers the kills it survived.
int KillOver(const SaveRecipe& recipe, int kills, RandomSource& chance, int firstSeed) {
    const TemporaryFolder folder;
    const fs::path data = folder.path() / "data", before = folder.path() / "before";
    const std::vector<std::string> options{"--locale", recipe.locale};
    MakeSave(recipe, data);
    const auto damagedCopies = [&] {
        return std::ranges::count_if(fs::directory_iterator(data), [](const auto& entry) {
            return entry.path().string().find("damaged") != std::string::npos;
        });
    };
    const auto damagedAtFirst = damagedCopies();
    double clock = kSundayBeforeMidnight;
    Holdings kept{1, 0, 0, false};
    for (int round = 0; round < kills; ++round) {
        if (round > 0) clock += ClockJump(chance);
        std::vector<std::string> run = options;
        run.insert(run.end(), {"--clock", ClockText(clock), "--seed", std::to_string(firstSeed + round)});
        fs::remove_all(before);
        fs::copy(data, before, fs::copy_options::recursive);
        std::vector<std::string> sent;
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
            EXPECT_EQ(FindReportedFault(game.log()), "");
        } catch (const std::exception& error) {
            ADD_FAILURE() << "round " << round << ": " << error.what() << "\nreplay: quintaro-drive --data-dir "
                          << KeepCopy(before).string() << " " << fmt::format("{}", fmt::join(run, " ")) << " with\n"
                          << fmt::format("{}", fmt::join(sent, "\n"));
            return round;
        }
    }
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
        DriveProcess game(folder.path() / "data",
                          {"--locale", recipe.locale, "--clock", ClockText(kSundayBeforeMidnight)});
        try {
            for (int i = 0; i < games; ++i, ++played) {
                const int level = ReadSaved(game, keys::LastLevel);
                game.Ask(fmt::format("level {}", level));
                won += game.Ask("autoplay")["result"] == "won";
                game.Ask("wait 2");
                ExpectClean(game);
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
    SmallDisk() {
        if (geteuid() != 0) {
            problem_ = "mounting a small filesystem needs root";
        } else if (mount("tmpfs", folder_.path().c_str(), "tmpfs", 0, "size=2m") != 0) {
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
        const int committed = ReadSaved(game, keys::LastLevel);
        game.Ask("start");
        if (when == Filled::DuringPlay) disk.Fill();
        PlayOn(game);
        PlayOn(game);
        ExpectClean(game);
        const int reached = ReadSaved(game, keys::LastLevel, 0);
        EXPECT_EQ(reached, committed + 2);
        EXPECT_EQ(CountOf(game.log(), "cannot write the save"), 1) << game.log();

        disk.Empty();
        game.Ask("wait 2");
        EXPECT_THAT(game.log(), HasSubstr("the save has been written again"));
        PlayOn(game);
        game.Kill();
        DriveProcess after(disk.data(), {});
        EXPECT_EQ(ReadSaved(after, keys::LastLevel, 0), reached + 1);

        // A kill while the disk is full loses only what could not be written.
        disk.Fill();
        PlayOn(after);
        after.Kill();
        disk.Empty();
        DriveProcess last(disk.data(), {});
        EXPECT_EQ(ReadSaved(last, keys::LastLevel, 0), reached + 1);
        PlayOn(last);
        ExpectClean(last);
        EXPECT_EQ(last.Finish(), 0);
        for (const DriveProcess* run : {&game, &after, &last})
            EXPECT_EQ(FindReportedFault(run->log(), "cannot write the save"), "");
    }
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
