// The whole game, played the way a person would.
#include <gtest/gtest.h>

#include "core/island/wish_list.h"
#include "core/save/game_data.h"
#include "core/text/language_util.h"
#include "island/island_fixture.h"
#include "island/panels/tiles_panel.h"
#include "island/panels/tool_canvas.h"
#include "island/panels/wish_list_panel.h"
#include "support/bot.h"
#include "support/game.h"
#include "support/player.h"
#include "support/replay.h"
#include "support/setting.h"

namespace quintaro {
namespace {

using namespace M_GameData;

/// Starts at the title with that level as the furthest.
void StartAt(Game& game, int level) {
    keys::LastLevel.Set(level);
    // A save that begins past the first level has been shown the island, as a returning player's has.
    if (level > 1) PassTheIslandsFirstGuide();
    game.Start();
}

TEST(Journey, FromAnEmptySaveAcrossTheFirstChaptersEndAndARestart) {
    constexpr int kGoal = 32;
    constexpr int kMostGames = 120;
    Game game;
    game.Start();
    BoardDriver driver(game);
    for (int games = 0; getLastLevel() < kGoal; ++games) {
        ASSERT_LT(games, kMostGames) << "still at level " << getLastLevel();
        FindWayIntoLevel(driver);
        ASSERT_EQ(getMapLevel(), getLastLevel());
        Bot(driver, {.seed = static_cast<uint64_t>(games)}).PlayLevel();
        game.Wait(1);
    }
    game.PressWhenReady("Egg1");
    game.PressWhenReady("Next");
    game.PressWhenReady("Button_Close");
    game.Wait(2);
    const auto progress = [] {
        return std::tuple(getLastLevel(), getTotalStar(kGoal), GetPlayerGold(), getHeart(), GetLevelScore(31),
                          GameMapID());
    };
    const auto before = progress();

    game.Restart();
    game.Start();
    game.PressWhenReady("Guest");
    game.PressWhenReady("Level32");
    EXPECT_EQ(progress(), before);
}

/// A player who plays on and does on the island what its wishes ask, with what the levels' eggs give and coins buy.
class IslandJourney : public IslandTest {
protected:
    static WishListLogic& Wishes() { return WishListLogic::instance(); }

    /// From the end of a level, back to the map and over to the island.
    void GoToTheIsland() {
        for (int step = 0; step < 30 && !game.FindButton("Hammer"); ++step) {
            for (const char* way : {"Guest", "Egg1", "Next", "Claim", "Button_Close", "Switch"}) {
                if (!game.FindButton(way)) continue;
                game.Press(way);
                break;
            }
            game.Wait(1);
        }
        ASSERT_TRUE(game.FindButton("Hammer")) << fmt::format("{}", fmt::join(game.Texts(), "|"));
    }

    /// Opens the wishes by the bar's button and checks what the panel draws: the current wish's count, or the level
    /// that brings the next; a complete wish is granted and flies away while the next comes in.
    void LookAtTheWishes() {
        game.Press("Star");
        game.Wait(6);
        const Ref<WishListManager> panel = WishListManager::instance;
        const std::string done = LanguageUtil::instance().DirectGetByKey("WishList_AllDone");
        EXPECT_FALSE(game.Shows(done)) << "the list goes on past level " << getLastLevel();
        if (const WishListObjects* next = WishListLogic::NextWish()) {
            EXPECT_GT(next->UnlockLevel, getLastLevel());
            EXPECT_EQ(game.Unseen(panel->mNextWishText->object()), std::nullopt);
            EXPECT_TRUE(game.Shows(std::to_string(next->UnlockLevel)));
        } else if (const WishListObjects* row = Wishes().CurrentRow()) {
            wishesSeen.insert(row->ID);
            const WishProgress progress = Wishes().ShownProgress();
            EXPECT_LT(progress.cur, progress.total) << "a complete wish was granted when the panel opened";
            EXPECT_TRUE(game.Shows(fmt::format("{}/{}", progress.cur, progress.total))) << row->ID;
            EXPECT_EQ(game.Unseen(panel->TargetIcon->object()), std::nullopt);
            EXPECT_EQ(game.Unseen(panel->RewardIcon->object()), std::nullopt);
        } else {
            ADD_FAILURE() << "no wish and none to come at level " << getLastLevel();
        }
        game.Press("Button_Close");
        game.Wait(1);
    }

    /// A cell of bare ground where an item of that size fits, in the open part of the screen: clear of the bar, the
    /// tool column and the top.
    std::optional<Cell> FreeCell(Cell size) const {
        const Vec2 screen = Screen::WindowPixels();
        for (int y = 33; y < 43; ++y) {
            for (int x = 25; x < 36; ++x) {
                const Vec2 pixel = PixelOfCell({x, y});
                if (pixel.x < 0.1f * screen.x || pixel.x > 0.8f * screen.x || pixel.y < 0.3f * screen.y ||
                    pixel.y > 0.65f * screen.y) {
                    continue;
                }
                bool free = true;
                for (int dx = 0; dx < size.x && free; ++dx) {
                    for (int dy = 0; dy < size.y && free; ++dy) {
                        const Cell cell{x + dx, y + dy};
                        free = !Map().ground.Get(cell).IsNull() && Map().road.Get(cell).IsNull() &&
                               Map().grass.Get(cell).IsNull() && Map().building.Get(cell).IsNull();
                    }
                }
                if (free) return Cell{x, y};
            }
        }
        return std::nullopt;
    }

    /// In build mode, on the wish's theme: buys what it asks to buy, or places from the bar's cards what it asks to
    /// place, as long as the bag holds some.
    void WorkOnTheWish() {
        const WishListObjects* row = Wishes().CurrentRow();
        if (!row || Wishes().IsCompleteWishList()) return;
        const WishListObjects wish = *row;
        EnterBuildMode();
        game.Press(fmt::format("Tab{}", wish.ThemeID));
        game.Wait(0.5f);
        const Ref<MTTilesPanel> bar = MTTilesPanel::instance;
        const auto wanted = [&](const MapItemInfo& item) {
            if (wish.TargetName != WishListObjects::kAnyThemeItem) return item.name == wish.TargetName;
            return item.type != MapTileType::Ground && !item.feature;
        };
        std::vector<std::string> names;
        for (const Ref<MapTileBtt>& card : bar->shown()) {
            if (wanted(*card->item())) names.push_back(card->item()->name);
        }
        for (const std::string& name : names) {
            const MapItemInfo& item = *MapConfig::instance().GetItemByName(name);
            const auto card = game.FindButton(LanguageConstKey::GetTileAlias(name));
            ASSERT_TRUE(card) << name;
            EXPECT_EQ(game.Unseen(card->object), std::nullopt) << "the card is drawn";
            // Chosen once, the card's item goes wherever the player taps.
            if (BHTileDao::GetLeftCount(name, item.type) > 0) ChooseItem(name);
            while (!Wishes().IsCompleteWishList() && BHTileDao::GetLeftCount(name, item.type) > 0) {
                const std::optional<Cell> cell = FreeCell(item.size);
                if (!cell) break;
                const int before = BHTileDao::GetLeftCount(name, item.type);
                TapCell(*cell);
                game.Wait(0.3f);
                ASSERT_EQ(BHTileDao::GetLeftCount(name, item.type), before - 1)
                    << name << " at " << cell->x << "," << cell->y;
            }
            // A card whose bag is empty offers the item for sale.
            if (!wish.IsPlace() && M_GameData::GetPlayerGold() >= item.cost) {
                ChooseItem(name);
                const auto buy = game.FindButton("Buy");
                ASSERT_TRUE(buy) << name;
                TapShown(buy->object);
                game.Wait(1);
            }
            if (Wishes().IsCompleteWishList()) break;
        }
        LeaveBuildMode();
        if (Wishes().IsCompleteWishList()) {
            EXPECT_EQ(game.Unseen(WishListBtt::instance->mFlagObj), std::nullopt) << "the wish button counts it done";
        }
    }

    /// The wishes that the panel has shown.
    std::set<int> wishesSeen;

    void VisitTheIsland() {
        GoToTheIsland();
        CloseGreetings();
        for (int wish = 0; wish < 4; ++wish) {
            LookAtTheWishes();
            const int before = VIdideData::Data().wishList.mNewestID;
            WorkOnTheWish();
            if (!Wishes().IsCompleteWishList()) break;
            LookAtTheWishes();
            if (VIdideData::Data().wishList.mNewestID == before) break;
        }
        if (const WishListObjects* next = WishListLogic::NextWish()) {
            EXPECT_EQ(game.Unseen(WishListBtt::instance->mNextLevelObj), std::nullopt);
            EXPECT_EQ(WishListBtt::instance->mNextLevelText->text(), "Lv." + std::to_string(next->UnlockLevel));
        }
    }
};

TEST_F(IslandJourney, PlaysOnToLevel110DoingEachWishAsItComesWithARestartAtEachThemesOpening) {
    constexpr int kGoal = 110;
    constexpr int kMostGames = 600;
    constexpr int kVisitEvery = 10;
    PassTheIslandsFirstGuide();
    game.Start();
    BoardDriver driver(game);
    int visited = 0;
    for (int games = 0; getLastLevel() < kGoal; ++games) {
        ASSERT_LT(games, kMostGames) << "still at level " << getLastLevel();
        FindWayIntoLevel(driver);
        const int before = getLastLevel();
        Bot(driver, {.seed = static_cast<uint64_t>(games)}).PlayLevel();
        game.Wait(1);
        const int reached = getLastLevel();
        if (reached == before) continue;
        if (std::ranges::count(MapConfig::instance().themeSet.list, reached, &ThemeSetDomain::lv) > 0) {
            SCOPED_TRACE(fmt::format("the theme that opens at {}, after a restart", reached));
            game.Restart();
            game.Start();
            VisitTheIsland();
            EXPECT_EQ(VIdideData::Data().lv, reached);
            EnterBuildMode();
            const Ref<MapToolBarBtt> chosen = MapToolBarBtt::_selectedBtt;
            EXPECT_FALSE(chosen->isLocked());
            EXPECT_FALSE(MTTilesPanel::instance->shown().empty());
            EXPECT_EQ(game.Unseen(MapToolCanvas::instance->FeatureBtt()->object()), std::nullopt);
            LeaveBuildMode();
            visited = reached;
        } else if (reached >= visited + kVisitEvery || reached >= kGoal) {
            SCOPED_TRACE(fmt::format("at level {}", reached));
            VisitTheIsland();
            visited = reached;
        }
    }
    // Every wish that opened by level 40 came true on the way, and the first of level 100 was offered.
    const int newest = VIdideData::Data().wishList.mNewestID;
    EXPECT_NE(newest, WishListLogic::CompleteAllMisson);
    bool offeredAtHundred = false;
    for (const WishListObjects& row : WishListUtil::instance().datas()) {
        SCOPED_TRACE(row.ID);
        if (row.UnlockLevel <= 40) {
            EXPECT_TRUE(wishesSeen.contains(row.ID));
            EXPECT_LT(row.ID, newest);
        }
        offeredAtHundred |= row.UnlockLevel == 100 && wishesSeen.contains(row.ID);
    }
    EXPECT_TRUE(offeredAtHundred);
    EXPECT_EQ(Errors::Count(), 0);
}

TEST(Journey, AKillAtAnyFrameOfAWinKeepsAllOfItOrNone) {
    Game game;
    BoardDriver driver(game);
    driver.OpenLevel(1, 1);
    Bot(driver, {.stopAtWin = true}).PlayLevel();
    // What is in memory at the end of a frame is what a kill would leave, so every frame can be checked in one run.
    const auto wholeOrNone = [] {
        const bool won = getLastLevel() == 2;
        EXPECT_EQ(getLevelStar(1) > 0, won);
        EXPECT_FALSE(getHeartUse() && won);
        return won;
    };
    ASSERT_TRUE(game.WaitUntil(wholeOrNone, 120));
    game.Kill();
    EXPECT_TRUE(wholeOrNone());

    game.Start();
    FindWayIntoLevel(driver);
    EXPECT_EQ(getMapLevel(), 2);
    EXPECT_EQ(getHeart(), 5);
}

TEST(Journey, TheSameSeedAndInputGiveTheSameGameDrawnOrNot) {
    const auto play = [](bool drawn) {
        Game game({.seed = 7, .width = 180, .height = 320});
        const TemporaryFolder shots;
        std::vector<std::string> account;
        BoardDriver driver(game);
        driver.OpenLevel(12, 7);
        for (int round = 0; round < 20; ++round) {
            game.Monkey(15);
            if (drawn) game.Shot(shots.path() / "frame.png");
            account.push_back(fmt::format("{} {} {} {}", Time::Frame(), game.ObjectCount(), Random::Looks().Next(),
                                          fmt::join(game.Texts(), "|")));
        }
        return std::tuple(account, Random::Rules().Next(), Prefs().values());
    };
    const auto undrawn = play(false);
    EXPECT_EQ(play(true), undrawn);
}

class Monkey : public testing::TestWithParam<int> {};

/// QUINTARO_MONKEY_SEED and QUINTARO_MONKEY_ACTIONS make it a soak.
TEST_P(Monkey, LeavesAGameThatCanBePlayedOnThroughKillsAndClockJumps) {
    const int actions = Setting("QUINTARO_MONKEY_ACTIONS", 5000);
    const int seed = Setting("QUINTARO_MONKEY_SEED", 1);
    const Replay replay({{"QUINTARO_MONKEY_SEED", seed}, {"QUINTARO_MONKEY_ACTIONS", actions}});
    constexpr int kActionsBetweenUpsets = 500;
    Game game({.seed = static_cast<uint64_t>(seed * 10'000 + GetParam())});
    RandomSource chance(game.options().seed);
    BoardDriver driver(game);
    StartAt(game, GetParam());
    for (int done = 0; done < actions && Errors::Count() == 0; done += kActionsBetweenUpsets) {
        game.Monkey(kActionsBetweenUpsets);
        if (chance.Range(0, 2) == 0) game.MoveClock(chance.Range(-2 * 86400, 5 * 86400));
        if (chance.Range(0, 3) == 0) {
            const int reached = getLastLevel();
            game.Kill();
            ASSERT_EQ(getLastLevel(), reached);
            game.Start();
        }
        FindWayIntoLevel(driver);
        // Chance alone hardly ever gets as far as the screens at a level's end.
        if (chance.Range(0, 2) == 0) Bot(driver, {.stopAtWin = true}).PlayLevel();
    }
}

INSTANTIATE_TEST_SUITE_P(FromLevel, Monkey, testing::Values(1, 12, 30, 400), testing::PrintToStringParamName());

}  // namespace
}  // namespace quintaro
