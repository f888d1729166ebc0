// The back key acts on what is on top of the screen: a popup, a panel, the settings' fan or build mode. What has no way
// back yet (a popup that only claims or goes on, or one still opening) takes the key and does nothing with it; the
// screen beneath never sees it.

#include "core/tuning/config.h"
#include "island/island_fixture.h"
#include "island/panels/tool_canvas.h"
#include "map/map_test.h"
#include "screens/failed_popup.h"
#include "shop/daily/daily_bonus.h"
#include "shop/daily/daily_bonus_claim.h"
#include "support/replay.h"
#include "support/screens.h"

namespace quintaro {
namespace {

using namespace M_GameData;

/// The shown text that holds `part`, as the frame draws it; null when none is seen.
Ref<Object> SeenText(Game& game, std::string_view part) {
    for (const Ref<Text> text : game.ShownTexts()) {
        if (text->text().find(part) != std::string::npos && game.Seen(text->object())) return text->object();
    }
    return nullptr;
}

std::string Screen(Game& game) {
    return fmt::format("{}, showing: {}", Scenes::Current(), fmt::join(game.Texts(), " | "));
}

using BackKeyOnTheMap = MapTest;

TEST(BackKeyOverTheMap, APopupThatOnlyClaimsOrGoesOnKeepsTheKeyAndWhatItGives) {
    struct Case {
        const char* name;
        /// Saves what brings the popup to a returning player on the way to the map.
        std::function<void(Game&)> save;
        /// Whether what the key must meet is up.
        std::function<bool(Game&)> up;
        /// Ends the popup as a player does, and checks that it paid what it showed, once.
        std::function<void(Game&)> afterwards;
    };
    const auto dailyBonus = [](Game& game) {
        MapTest::ComeAsFarAs(game, 10);
        State().CanDailyBonusShow = true;
    };
    const auto claimOnce = [](Game& game) {
        ASSERT_TRUE(Offers(game, "Claim")) << Screen(game);
        // A player's first bonus is coins.
        Ref<Object> shown;
        ASSERT_TRUE(game.WaitUntil([&] { return bool(shown = SeenText(game, "x")); }, 5)) << Screen(game);
        const int gold = GetPlayerGold();
        game.PressWhenReady("Claim");
        game.Wait(1);
        EXPECT_EQ(fmt::format("x{}", GetPlayerGold() - gold), shown->Get<Text>()->text()) << "paid as shown";
        EXPECT_EQ(Prefs().GetInt("PlayerDailyTimes"), 2) << "the day's bonus was drawn once";
        EXPECT_EQ(GetDailyBonusID(), 1);
    };
    const auto newMonth = [](Game& game) {
        // Past the level that opens the calendar.
        MapTest::ComeAsFarAs(game, 200);
        // The island's shells were handed out long ago, and the day's VIP offer was seen.
        Prefs().SetInt("CompensateTips", 1);
        SetShowVipTimeInDay(M_Functions::GetTodaysDate());
        SetMonthlyActivityCalendarRefreshTime(M_Functions::CurrentMonth() - 1);
    };
    constexpr std::string_view kNews = "A new month of events has begun!";
    for (const Case& c : {
             Case{"the daily screen as its boxes come in", dailyBonus,
                  [](Game&) { return FindComponent<DailyBonus>() && !FindComponent<PopupBonus>(); }, claimOnce},
             Case{"the daily bonus's claim popup", dailyBonus,
                  [](Game& game) { return game.FindButton("Claim").has_value(); }, claimOnce},
             Case{"the new month's notice", newMonth, [&](Game& game) { return bool(SeenText(game, kNews)); },
                  [&](Game& game) {
                      game.PressWhenReady("Next");
                      game.Wait(1);
                      EXPECT_FALSE(game.Shows(kNews));
                  }},
         }) {
        SCOPED_TRACE(c.name);
        Game game;
        game.StartServices();
        c.save(game);
        SetIsPrivacyProvided(true);
        game.Start();
        game.PressWhenReady("Guest");
        ASSERT_TRUE(game.WaitUntil([&] { return c.up(game); }, 10)) << Screen(game);
        game.Back();
        game.Wait(1);
        EXPECT_EQ(Scenes::Current(), "MapSence");
        EXPECT_FALSE(game.FindButton("Guest")) << "the title is not back";
        EXPECT_TRUE(c.up(game) || FindComponent<DailyBonus>()) << "what was on top is still there: " << Screen(game);
        c.afterwards(game);
        EXPECT_EQ(Errors::Count(), 0);
    }
}

TEST_F(BackKeyOnTheMap, ClosesTheFanAndTheStartPopupWithItsTipAndWaitsForAPopupThatIsOpening) {
    HaveSeenTheDaysVipOffer();
    Arrive(45);
    game.Wait(1);

    game.PressWhenReady("Menu");
    game.Wait(1);
    ASSERT_TRUE(game.FindButton("Music"));
    game.Back();
    game.Wait(1);
    EXPECT_EQ(Scenes::Current(), "MapSence") << "the fan folds before the map is left";
    EXPECT_FALSE(game.FindButton("Music"));
    EXPECT_TRUE(game.FindButton("Menu"));

    game.PressWhenReady("Level45");
    ASSERT_TRUE(game.WaitUntil([&] { return bool(SeenText(game, "Open this gift")); }, 5)) << Screen(game);
    game.Back();
    game.Wait(1.5);
    EXPECT_EQ(Scenes::Current(), "MapSence");
    EXPECT_FALSE(game.FindButton("Play")) << "the start popup has closed";
    EXPECT_FALSE(SeenText(game, "Open this gift")) << "its tip went with it";

    // A press in the frame after the tap that opens a popup, and in the next, as the popup is made and then held back
    // for a frame: the popup comes, or its own close button takes the key and it leaves as it should.
    for (const char* opener : {"GoldAds", "SpecialOffer", "Heart"}) {
        for (const int framesBetween : {0, 1}) {
            SCOPED_TRACE(fmt::format("{}, {} frames after the tap", opener, framesBetween));
            game.PressWhenReady(opener);
            game.Step(framesBetween);
            game.Back();
            game.Wait(1.5);
            EXPECT_EQ(Scenes::Current(), "MapSence");
            if (game.FindButton("Button_Close")) {
                game.Back();
                game.Wait(1.5);
            }
            EXPECT_FALSE(game.FindButton("Button_Close")) << Screen(game);
            EXPECT_TRUE(game.FindButton(opener)) << "the map takes taps again";
        }
    }
    game.Back();
    EXPECT_TRUE(ArrivesAt(game, "Title")) << "with nothing open the back key leaves the map";
    EXPECT_EQ(Errors::Count(), 0);
}

TEST(BackKeyInALevel, ClosesTheFanAndWaitsForTheFailedPopupsButtons) {
    {
        LastMove play;
        Game& game = play.game();
        game.PressWhenReady("Menu");
        game.Wait(1);
        ASSERT_TRUE(game.FindButton("Music"));
        game.Back();
        game.Wait(1);
        EXPECT_FALSE(game.FindButton("QuitButton")) << "no question to give up";
        EXPECT_FALSE(game.FindButton("Music")) << "the fan folded";
        game.Back();
        EXPECT_TRUE(Offers(game, "QuitButton")) << "with the fan shut the key asks to leave the level";
    }
    {
        LastMove play;
        Game& game = play.game();
        play.Lose();
        ASSERT_TRUE(game.WaitUntil([] { return FindComponent<PopupManager_Fail>().get() != nullptr; }, 5));
        ASSERT_FALSE(game.FindButton("TryAgain")) << "the buttons have not come yet";
        game.Back();
        ASSERT_TRUE(Offers(game, "TryAgain")) << Screen(game);
        game.Wait(1);
        EXPECT_FALSE(game.FindButton("QuitButton")) << "the key asked nothing while the buttons were coming";
        EXPECT_EQ(Scenes::Current(), Config::Scenes_LevelReplay);
        EXPECT_TRUE(SeenText(game, "Level failed"));
        game.Back();
        EXPECT_TRUE(ArrivesAt(game, "MapSence")) << "once they show, the key closes the popup";
    }
    EXPECT_EQ(Errors::Count(), 0);
}

using BackKeyOnTheIsland = IslandTest;

TEST_F(BackKeyOnTheIsland, ClosesTheFanAndLeavesBuildModeAsTheTickDoes) {
    Arrive();
    CloseGreetings();

    game.PressWhenReady("Gear");
    game.Wait(1);
    ASSERT_TRUE(game.FindButton("Quit")) << "the settings are open";
    game.Back();
    game.Wait(1);
    EXPECT_EQ(Scenes::Current(), "MapSence");
    EXPECT_FALSE(game.FindButton("Quit")) << "the settings are put away";
    EXPECT_TRUE(game.FindButton("Gear"));

    EnterBuildMode();
    ASSERT_TRUE(game.FindButton("Exit")) << Screen(game);
    game.Back();
    game.Wait(1);
    EXPECT_FALSE(MapToolCanvas::instance->object()->activeSelf()) << "build mode is left";
    EXPECT_TRUE(game.Seen(FindObject("Hammer"))) << "its button is back";
    EXPECT_EQ(Scenes::Current(), "MapSence");
    EnterBuildMode();
    EXPECT_TRUE(game.FindButton("Exit")) << "and can be entered again";
    EXPECT_EQ(Errors::Count(), 0);
}

/// Back keys in the frame of a tap, in the next ones and later, with the taps of a monkey between them: whatever the
/// key meets on the map, the island or in a level, it raises no counted error. QUINTARO_MONKEY_SEED picks another
/// monkey.
TEST(BackKeyMonkey, BackKeysAmongTapsOverTheMapTheIslandAndALevelRaiseNoCountedError) {
    constexpr int kRounds = 300;
    constexpr int kMostFramesBetween = 4;
    const auto pressBackAmongTaps = [](Game& game, std::string_view where) {
        const Replay replay({{"QUINTARO_MONKEY_SEED", game.SeedMonkeyFromSetting()}}, where);
        for (int round = 0; round < kRounds; ++round) {
            game.Monkey(1);
            game.Step(round % kMostFramesBetween);
            game.Back();
        }
        EXPECT_EQ(Errors::Count(), 0) << Scenes::Current();
    };
    {
        Game game;
        State().CanDailyBonusShow = true;
        MapTest::ArriveIn(game, 45);
        pressBackAmongTaps(game, "the map");
    }
    {
        Game game;
        game.StartServices();
        PassTheIslandsFirstGuide();
        Prefs().SetInt("CompensateTips", 1);
        MapTest::ArriveIn(game, 45);
        HomeViews::Instance->ShowIsland(false);
        game.Wait(1);
        pressBackAmongTaps(game, "the island");
    }
    {
        Play play(Level().Goal(Red, 30).Moves(20));
        pressBackAmongTaps(play.game(), "a level");
    }
}

}  // namespace
}  // namespace quintaro
