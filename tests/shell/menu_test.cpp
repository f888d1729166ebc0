/*
 * Drives the settings fan, the question before a level is given up, the badge and rows of event
 * progress, and the popups over the map, through button presses and the back key as a player
 * would. The level tests build a Play or LastMove, whose setup function saves state that the level
 * needs as it opens; the map tests use the MapTest fixture and arrive at a chosen level. Popups
 * and the fan move in and out, so the tests wait before they look for a button or for its absence.
 */
#include <set>
#include <vector>

#include "core/tasks/task_manager.h"
#include "core/text/language_util.h"
#include "core/tuning/vals.h"
#include "map/map_test.h"
#include "shell/progress_rows.h"
#include "shell/quit_level_popup.h"
#include "shell/settings_menu.h"
#include "support/screens.h"

namespace quintaro {
namespace {

using namespace M_GameData;

TEST(Menu, SwitchesMusicAndSoundAndAMoveClosesIt) {
    Play play(Level{});
    Game& game = play.game();
    std::vector<std::string> played;
    // Records the name of each sound event, so the test can tell what was heard and not only what
    // the settings say.
    Audio::OnPlayed().Connect(LastingOwner(),
                              [&](const std::string& event, std::optional<float>) { played.push_back(event); });
    EXPECT_FALSE(game.FindButton("Music"));
    game.PressWhenReady("Menu");
    game.PressWhenReady("Music");
    game.PressWhenReady("Audio");
    EXPECT_FALSE(isMusicOpen());
    EXPECT_FALSE(isAudioOpen());

    // Forgets the sounds of the presses above. With sound still off and music back on, the press
    // may start nothing but the music; the set makes it irrelevant how often that event was
    // played.
    played.clear();
    game.PressWhenReady("Music");
    EXPECT_EQ(std::set(played.begin(), played.end()), std::set<std::string>{"Music"});
    play.PassTurn();
    EXPECT_FALSE(game.FindButton("Music"));
}

TEST(Menu, TheQuitQuestionBlocksTheBoardAndTheBackKeyClosesIt) {
    LastMove play;
    Game& game = play.game();
    game.Back();
    game.Wait(0.5);
    // The level has one move left, so a swap that got past the question would bring the count to
    // 0.
    play.StartSwap({2, 1}, {2, 0});
    game.Wait(1);
    EXPECT_EQ(play.Moves(), 1);

    // This second press closes the question, which leaves the board free for the winning move.
    game.Back();
    game.Wait(0.5);
    EXPECT_FALSE(game.FindButton("QuitButton"));
    play.Win();
    game.Back();
    game.Wait(0.5);
    EXPECT_FALSE(game.FindButton("QuitButton")) << "a won level cannot be given up";
}

TEST(Menu, TheQuitQuestionSaysALifeIsLostOnlyWhenOneIsAtStake) {
    // With swapped set, a turn is played before the question opens, which puts the life at stake.
    struct Case {
        const char* locale;
        bool swapped;
        const char* question;
        const char* lossesHeading;
    };
    // Once a life is at stake the question already names one loss, so the heading over the list
    // changes to "these too". The German text holds a no-break space, and the comparison is exact,
    // so a plain space there would fail.
    for (const Case& c : {Case{"en", false, "Leave the level? You will not lose a life.", "You will lose these:"},
                          Case{"en", true, "Leave the level? You will lose a life.", "You will lose these too:"},
                          Case{"de", false, "Level verlassen? Du\u00a0verlierst kein Leben.", "Das verlierst du:"},
                          Case{"ja", false, "レベルをやめますか？ライフは減りません。", "これが失われます："},
                          Case{"ja", true, "レベルをやめますか？ライフが1つ減ります。", "これも失われます："}}) {
        SCOPED_TRACE(fmt::format("{} {}", c.locale, c.swapped ? "after a swap" : "before the first swap"));
        // The streak is staked as the level opens, and listed among the losses.
        LastMove play([] { JoinStreak(2); }, LastMove::Text().Moves(5));
        // Set before the question opens, and put back to English after the loop, because the one
        // shared instance would carry the last locale into later tests.
        LanguageUtil::instance().SetLanguageType(LanguageUtil::LanguageOfLocale(c.locale));
        if (c.swapped) play.PassTurn();
        // The text is only right if it agrees with the flag that the life really depends on, so
        // both are checked.
        EXPECT_EQ(getHeartUse(), c.swapped);
        play.game().PressWhenReady("Menu");
        play.game().PressWhenReady("Quit");
        ASSERT_TRUE(play.game().WaitUntil([&] { return play.game().FindButton("QuitButton").has_value(); }, 3));
        play.game().Wait(0.5);
        const Ref<Object> question = FindObject("Text_Describe"), heading = FindObject("Heading");
        EXPECT_EQ(question->Get<Text>()->text(), c.question);
        EXPECT_EQ(play.game().Unseen(question), std::nullopt);
        EXPECT_EQ(heading->Get<Text>()->text(), c.lossesHeading);
        EXPECT_EQ(play.game().Unseen(heading), std::nullopt);
    }
    LanguageUtil::instance().SetLanguageType(LanguageType::English);
}

// The counters collected in the level wait in a buffer. Quitting must empty it without booking it,
// so both the buffer and the task's own count end at 0, while the flag of the used life stays set.
TEST(Menu, QuittingListsTheLossesDropsTheCountersAndLeavesTheLifeAtStake) {
    LastMove play([] { JoinStreak(2); }, LastMove::Text().Moves(5));
    play.PassTurn();
    // Without something in the buffer first, the zeros below would prove nothing.
    ASSERT_GT(LF_TaskManager::GetInstance().TaskData_Buffer(LF_TaskDataType::Collect_Item_All), 0);
    play.game().Back();
    EXPECT_TRUE(Offers(play.game(), "QuitButton"));
    play.game().Wait(0.5);
    EXPECT_TRUE(play.game().Shows("Win Streak"));
    play.game().Press("QuitButton");
    // A back key straight after the press, while the level is being left, must not stop the way to
    // the map.
    play.game().Back();
    EXPECT_TRUE(ArrivesAt(play.game(), "MapSence"));
    EXPECT_EQ(LF_TaskManager::GetInstance().TaskData_Buffer(LF_TaskDataType::Collect_Item_All), 0);
    EXPECT_EQ(LF_TaskManager::GetTaskData(LF_TaskDataType::Collect_Item_All, false), 0);
    EXPECT_TRUE(getHeartUse());
}

// The counterpart of quitting an ordinary level: the same turn fills the buffer, but this exit
// leaves it as it is.
TEST(Menu, LeavingAnEventLevelKeepsTheCounters) {
    LastMove play({}, LastMove::Text().Moves(5));
    play.PassTurn();
    ExitLevelManager::Open()->ExitActivityLevel();
    play.Wait(1);
    EXPECT_GT(LF_TaskManager::GetInstance().TaskData_Buffer(LF_TaskDataType::Collect_Item_All), 0);
    EXPECT_TRUE(ArrivesAt(play.game(), "MapSence"));
}

TEST(Menu, OnlyTestModeHasButtonsThatEndTheLevel) {
    EXPECT_FALSE(LastMove().game().FindButton("TestWin"));
    // Each button is known by what it leads to: the reward eggs after a win, the offer to revive
    // after a failure.
    for (const auto& [button, next] : {std::pair{"TestWin", "Egg1"}, {"TestFail", "BuyRevive"}}) {
        LastMove play([] { Vals::Inst()._isTestMod = true; });
        play.game().PressWhenReady(button);
        EXPECT_TRUE(Offers(play.game(), next)) << button;
    }
}

TEST(Menu, TheDoubleSweetBadgeShowsItsStageUntilTheLevelIsWon) {
    LastMove play([] { StartDoubleSweet(2); });
    play.WaitUntil([&] { return play.game().Shows("Lv 2"); }, 5);
    FindComponent<MeunManager>()->BadgeFly();
    // Waits first for the flying copy to appear and then for it to go. The second wait alone would
    // pass at once if no flight had begun.
    play.WaitUntil([] { return static_cast<bool>(FindObject("Flier")); }, 3);
    play.WaitUntil([] { return !FindObject("Flier"); }, 2);
    play.Win();
    EXPECT_FALSE(play.game().Shows("Lv 2"));
}

TEST(Menu, RowsAreCentredInLinesOfThreeAndNeverShareASpot) {
    EXPECT_EQ(ProgressRows::PlaceOf(0, 1), Vec2(0, 0));
    EXPECT_EQ(ProgressRows::PlaceOf(0, 2), Vec2(-210, 0));
    EXPECT_EQ(ProgressRows::PlaceOf(2, 4), Vec2(-210, -170));
    EXPECT_EQ(ProgressRows::PlaceOf(2, 5), Vec2(420, 170));
    EXPECT_EQ(ProgressRows::PlaceOf(4, 5), Vec2(210, -170));
    EXPECT_EQ(ProgressRows::PlaceOf(6, 7), Vec2(0, -340));
}

}  // namespace
}  // namespace quintaro

namespace quintaro {
namespace {

using MapMenu = MapTest;

TEST_F(MapMenu, APopupClosesTheFanOverTheMap) {
    HaveSeenTheDaysVipOffer();
    Arrive(33);
    game.Wait(1);
    struct Case {
        const char* name;
        const char* opener;
        bool throughTheLanguageSheet;
    };
    // The second case opens and closes the language sheet from the fan first, since the fan must
    // still give way to a popup after another sheet has been over it.
    for (const Case& c : {Case{"a level's start popup", "Level33", false},
                          Case{"a level's start popup after the language sheet", "Level33", true},
                          Case{"the free coins", "GoldAds", false}, Case{"the VIP offer", "SpecialOffer", false}}) {
        SCOPED_TRACE(c.name);
        game.PressWhenReady("Menu");
        game.Wait(1);
        // Kept from while the fan is open, so the last check can ask whether this very object is
        // still drawn, and not only whether a button of that name can be found.
        const Ref<Object> music = game.FindButton("Music")->object;
        EXPECT_EQ(game.Unseen(music), std::nullopt);
        if (c.throughTheLanguageSheet) {
            game.PressWhenReady("Language");
            game.Wait(1);
            game.PressWhenReady("Button_Close");
            game.Wait(1);
        }
        game.PressWhenReady(c.opener);
        game.Wait(1.5);
        ASSERT_TRUE(game.FindButton("Button_Close")) << "the popup is open";
        game.PressWhenReady("Button_Close");
        game.Wait(1.5);
        EXPECT_FALSE(game.FindButton("Music")) << "the fan has closed";
        EXPECT_FALSE(game.Seen(music));
    }
}

TEST_F(MapMenu, TheBackKeyClosesThePopupOnTopBeforeItLeavesTheMap) {
    HaveSeenTheDaysVipOffer();
    Arrive(45);
    game.Wait(1);
    struct Case {
        const char* name;
        // Pressed in order. The first must be a button of the map itself, because it is looked for
        // again once the popup has closed.
        std::vector<const char*> presses;
    };
    for (const Case& c : {Case{"a level's start popup", {"Level45"}}, Case{"the free coins", {"GoldAds"}},
                          Case{"the VIP offer", {"SpecialOffer"}}, Case{"the language sheet", {"Menu", "Language"}}}) {
        SCOPED_TRACE(c.name);
        for (const char* button : c.presses) {
            game.PressWhenReady(button);
            game.Wait(1);
        }
        ASSERT_TRUE(Offers(game, "Button_Close")) << "the popup is open";
        game.Wait(1);
        // One press per popup: if the key also reached the map beneath, the scene would no longer
        // be the map a second later.
        game.Back();
        EXPECT_TRUE(game.WaitUntil([&] { return !game.FindButton("Button_Close"); }, 3)) << "the popup has closed";
        game.Wait(1);
        EXPECT_EQ(Scenes::Current(), "MapSence") << "still on the map";
        EXPECT_TRUE(game.FindButton(c.presses.front())) << "the map takes taps again";
    }
    game.Back();
    EXPECT_TRUE(ArrivesAt(game, "Title")) << "with nothing open the back key leaves the map";
}

}  // namespace
}  // namespace quintaro
