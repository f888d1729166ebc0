/*
 * Drives the booster bar through whole levels: a Play opens a level with a prepared save, buttons
 * are pressed by name, cells are tapped, and the board, the game state and the saved stock are
 * then compared. Arming a booster moves the state from playing to useTools, and using it or
 * putting it back returns it to playing. Stock and coins live in M_GameData, so a test that
 * changes them after the level has opened calls refreshTools where the buttons must follow. The
 * purchase tests start with one of each booster and empty the Hammer stock through OpenPanel.
 */
#include <gtest/gtest.h>

#include "core/save/game_data.h"
#include "core/util/constants.h"
#include "core/util/wall_clock.h"
#include "level/boosters/booster_bar.h"
#include "level/boosters/booster_button.h"
#include "level/hud/goal_slots.h"
#include "level/hud/tool_intro.h"
#include "level/rules/level_manager.h"
#include "platform/native/stand_in.h"
#include "support/game.h"
#include "support/play.h"

namespace quintaro {
namespace {

using enum M_Tool_Type;
using M_GameData::getToolCount;

/// Reds at (0, 2), (3, 2), (3, 4) and (6, 5).
Level Reds() {
    // Rows are listed from the top down and the last one lies at the origin's y, so the final
    // string is row 2 and the first is row 5. The goal of 50 is far more than four reds can fill,
    // so clearing them never wins the level.
    return Level().Goal(Red, 50).Pieces({". . . . . . R", ". . . R . . .", ". . . . . . .", "R . . R . . ."}, {0, 2});
}

Play::Options Owning(int boosters, int coins = 0) {
    // The lambda outlives this call, so it captures both arguments by value.
    return {.before = [=] {
        for (M_Tool_Type kind : {Hammer, FlyBroom, MagicCap}) M_GameData::ResetTool(kind, boosters);
        M_GameData::SetPlayerGold(coins);
    }};
}

/// Taps a button that has neither boosters nor a video to offer.
void OpenPanel(Play& play) {
    // Callers begin with a Hammer in stock, which keeps its button from offering a video. The
    // stock is emptied only now, and the bar has to be refreshed because the save was changed
    // directly.
    M_GameData::ResetTool(Hammer, 0);
    BoosterBar::Instance->refreshTools();
    play.game().PressWhenReady("Hammer");
}

TEST(Boosters, EachClearsItsCellsAndCostsOneBoosterButNoMove) {
    // The tap on (3, 2) tells the three apart: that cell alone holds 1 red, its row and column
    // together hold 3 with (0, 2) and (3, 4), and only an effect that also reaches (6, 5) gets 4.
    for (const auto& [kind, cleared] : {std::pair{Hammer, 1}, {FlyBroom, 3}, {MagicCap, 4}}) {
        SCOPED_TRACE(EnumName(kind));
        Play play(Reds(), Owning(2));
        play.game().PressWhenReady(EnumName(kind));
        play.Tap({3, 2});
        play.Wait(2);
        EXPECT_EQ(play.Collected(Red), cleared);
        // Three kinds with two each make 6, so 5 means that exactly one was spent; the next check
        // shows it was of the right kind.
        EXPECT_EQ(getToolCount(Hammer) + getToolCount(FlyBroom) + getToolCount(MagicCap), 5);
        EXPECT_EQ(getToolCount(kind), 1);
        EXPECT_EQ(play.Moves(), 20);
        EXPECT_FALSE(FindObject("Tool(Clone)"));
        for (const char* name : {"Hammer", "FlyBroom", "MagicCap"}) EXPECT_TRUE(play.game().FindButton(name)) << name;
    }
}

TEST(Boosters, ASecondTapOrTheBackKeyPutsOneBack) {
    Play play(Reds(), Owning(1));
    play.game().PressWhenReady("Hammer");
    play.Wait(1);
    EXPECT_EQ(play.State(), M_GameState::useTools);
    EXPECT_TRUE(play.game().Shows("Smashes"));
    // While one booster is armed, the others cannot be pressed.
    EXPECT_FALSE(play.game().FindButton("FlyBroom"));

    play.game().PressWhenReady("Hammer");
    EXPECT_EQ(play.State(), M_GameState::playing);

    play.game().PressWhenReady("FlyBroom");
    play.game().Back();
    play.Wait(1);
    EXPECT_EQ(play.State(), M_GameState::playing);
    EXPECT_FALSE(UIHeadManager::Instance->toolIntro.isShown());
    // Both kinds started at one, so a sum of 2 shows that neither way of putting back spends
    // anything.
    EXPECT_EQ(getToolCount(Hammer) + getToolCount(FlyBroom), 2);
}

TEST(Boosters, OpeningTheMenuPutsOneBack) {
    Play play(Reds(), Owning(1));
    play.game().PressWhenReady("Hammer");
    play.game().PressWhenReady("Menu");
    play.Wait(1);
    EXPECT_EQ(play.State(), M_GameState::playing);
    EXPECT_FALSE(play.game().FindButton("Hammer"));
    // The open menu hides the boosters, so it has to be closed again before the Hammer can be
    // pressed.
    play.game().PressWhenReady("Menu");
    play.game().PressWhenReady("Hammer");
    EXPECT_EQ(play.State(), M_GameState::useTools);
}

TEST(Boosters, TheSoaksPlayerFoldsTheFanThatCoversAnArmedOne) {
    Play play(Reds(), Owning(1));
    // Opened before the level's entrance has ended, the fan leaves the boosters in their places, under it.
    LevelManager::Instance->isMoveInAniEnd = false;
    play.game().PressWhenReady("Menu");
    LevelManager::Instance->isMoveInAniEnd = true;
    play.Wait(1);
    ASSERT_TRUE(play.game().FindButton("Quit"));
    // Quit shows that the fan is still open here. Putting the booster back must therefore do two
    // things: return the state to playing and fold the fan.
    ASSERT_TRUE(play.driver().ArmBooster(Hammer));
    play.driver().PutBoosterBack();
    EXPECT_EQ(play.State(), M_GameState::playing);
    EXPECT_FALSE(play.game().FindButton("Quit"));
}

TEST(Boosters, AWinWhileOneIsArmedPutsItBack) {
    Play play(Reds(), Owning(1));
    play.game().PressWhenReady("Hammer");
    // Fills the only goal, 50 of 50, without touching the board, so the win arrives while the
    // Hammer is still armed and unused.
    UIHeadManager::Instance->goals.addOwnCount(1, 50);
    play.WaitUntil([&] { return play.board().isHarvest; }, 5);
    EXPECT_EQ(getToolCount(Hammer), 1);
}

TEST(Boosters, ButtonsAppearAsTheyAreUnlocked) {
    // The first number is the saved unlock count, not the number of buttons: a count of 2 shows
    // one button, 3 shows two and 5 shows all three.
    for (const auto& [unlocked, buttons] : {std::pair{0, 0}, {2, 1}, {3, 2}, {5, 3}}) {
        // A plain int is captured below because some compilers refuse to capture a structured
        // binding in a lambda.
        const int count = unlocked;
        Play play(Level(), {.number = 3, .before = [count] { M_GameData::setToolUnlockNum(count); }});
        play.Wait(4);
        const auto isShown = [&](const char* name) { return play.game().FindButton(name).has_value(); };
        EXPECT_EQ(isShown("Hammer") + isShown("FlyBroom") + isShown("MagicCap"), buttons) << unlocked;
    }
}

TEST(Boosters, TheGloveSwapsTwoPiecesOrPutsTheFirstBack) {
    // The red lands on (2, 4) and the blue on (6, 4), four cells apart, so the swap is not one
    // between neighbours.
    Play play(Level().Pieces({"R . . . B"}, {2, 4}));
    ASSERT_TRUE(play.driver().ArmBooster(ExchangeItems));
    play.driver().TapCell({2, 4});
    play.Wait(1);
    // Put back after the first piece was chosen but before the second, so the red must still be in
    // its own cell.
    play.driver().PutBoosterBack();
    play.Wait(2);
    EXPECT_EQ(play.At({2, 4}), "R");

    ASSERT_TRUE(play.driver().ArmBooster(ExchangeItems));
    play.driver().TapCell({2, 4});
    play.Tap({6, 4});
    EXPECT_EQ(play.At({2, 4}), "B");
    EXPECT_EQ(play.At({6, 4}), "R");
    EXPECT_EQ(play.Moves(), 20);
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(Boosters, TheMirrorLeavesNothingBehind) {
    Play play(Reds());
    ASSERT_TRUE(play.driver().ArmBooster(ResetAllItems));
    play.Tap({3, 2});
    play.Wait(2);
    EXPECT_FALSE(FindObject("Tool(Clone)"));
    EXPECT_EQ(play.State(), M_GameState::playing);
}

TEST(Boosters, AVideoBuysOneUseThatLeavesTheStockAlone) {
    Play play(Reds(), Owning(0));
    StandIn::Instance().script.video = StandIn::Answer::Accept;
    // Makes the Hammer the button that offers the video, instead of depending on which one the
    // level start picked.
    BoosterBar::Instance->Button(Hammer)->GuideAdsUseThisTool();
    play.game().PressWhenReady("Hammer");
    play.Wait(2);
    EXPECT_TRUE(BoosterBar::Instance->IsHaveFreeUseTool());

    // With one in stock, a use that wrongly drew on the stock would leave 0. The free use has to
    // go first and the owned Hammer has to stay.
    M_GameData::ResetTool(Hammer, 1);
    play.game().PressWhenReady("Hammer");
    play.Tap({3, 2});
    EXPECT_EQ(play.Collected(Red), 1);
    EXPECT_EQ(getToolCount(Hammer), 1);
    EXPECT_FALSE(BoosterBar::Instance->IsHaveFreeUseTool());
}

TEST(Boosters, AStuckPlayerIsPromptedToUseOneOwnedOrToBuyOneAffordable) {
    // An owned FlyBroom is prompted for use. With nothing owned, 190 coins just cover a Hammer,
    // and 189 are one short.
    const struct {
        int rockets, coins;
        M_Tool_Type button;
        const char* clip;
    } cases[] = {{1, 0, FlyBroom, "huang_XZ_XH2_shaoba_try"},
                 {0, 190, Hammer, "chuizi_GG_XH_buy"},
                 {0, 189, Hammer, "chuizi_lan_XH"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.clip);
        // With boosters at the start, no button offers a video.
        Play play(Reds(), Owning(1, test.coins));
        for (M_Tool_Type kind : {Hammer, FlyBroom, MagicCap})
            M_GameData::ResetTool(kind, kind == FlyBroom ? test.rockets : 0);
        BoosterBar::Instance->refreshTools();
        const Ref<Skeleton> button = BoosterBar::Instance->Button(test.button)->object()->GetInChildren<Skeleton>();
        // Remembers the clip from before the prompt, to check that the button returns to it once
        // the prompt has run out.
        const std::string resting(button->ClipName());
        for (int move = 0; move < 5; ++move) play.PassTurn();
        EXPECT_EQ(button->ClipName(), test.clip);
        play.Wait(20);
        EXPECT_EQ(button->ClipName(), resting);
    }
}

TEST(Boosters, APlayerWithoutAnyIsOfferedOneForAVideoAtTheStart) {
    Play play(Reds(), Owning(0));
    // A button that cannot guide to a purchase is the one offering a video, hence the negation.
    // Exactly one of the three must do so; which one is left open.
    const auto offersVideo = [](M_Tool_Type kind) { return !BoosterBar::Instance->Button(kind)->CanGuideForBuyTool(); };
    EXPECT_EQ(std::ranges::count_if(std::array{Hammer, FlyBroom, MagicCap}, offersVideo), 1);
}

TEST(Boosters, FreeTimeCoversOneUseALevel) {
    Play play(Reds(), Owning(1));
    play.Wait(3);
    M_GameData::SetToolFreeTimeStamp(Hammer, 125);
    BoosterBar::Instance->refreshTools();
    // 125 seconds are 2 minutes and 5 seconds, and the seconds are shown without a leading zero.
    EXPECT_TRUE(play.game().Shows("2:5"));
    // The first use is covered by the free time and leaves the stock at 1. The second, in the same
    // level, takes the owned Hammer although free time remains.
    for (const int left : {1, 0}) {
        play.game().PressWhenReady("Hammer");
        play.Tap({8, 8});
        EXPECT_EQ(getToolCount(Hammer), left);
    }
}

TEST(Boosters, FreeTimeCountsNoMoreThanWasGivenWhenTheClockGoesBack) {
    Play play(Reds(), Owning(1));
    play.Wait(3);
    M_GameData::SetToolFreeTimeStamp(Hammer, 125);
    BoosterBar::Instance->refreshTools();
    play.game().MoveClock(-kSecondsPerDay);
    play.Wait(1.5);
    const Ref<Text> free = BoosterBar::Instance->Button(Hammer)->object()->Find("Free/Text")->Get<Text>();
    const auto colon = free->text().find(':');
    // Must stop the test here: without a colon, npos + 1 wraps to 0 and the whole text would be
    // read as seconds.
    ASSERT_NE(colon, std::string::npos) << free->text();
    EXPECT_LE(std::stoi(free->text().substr(0, colon)) * 60 + std::stoi(free->text().substr(colon + 1)), 125)
        << free->text();
}

TEST(BoosterPurchase, GrantsWithTheDebitAndChargesOnce) {
    // VIP state 1 pays 152, a fifth less than 190. The 400 coins would cover a second purchase at
    // either price, so a double charge would show.
    for (const auto& [vip, price] : {std::pair{0, 190}, {1, 152}}) {
        Play play(Reds(), Owning(1, 400));
        M_GameData::SetVIPState(vip);
        OpenPanel(play);
        play.Wait(1);
        // The place is kept because the button may be gone after the first tap, while the later
        // taps must still land on the same spot.
        const Vec2 buy = play.game().FindButton("Buy").value().pixel;
        play.game().Tap(buy);
        // Checked with no wait after the tap: the three Hammers are granted at once, not when the
        // panel has finished closing.
        EXPECT_EQ(getToolCount(Hammer), 3);
        for (int i = 0; i < 8; ++i) {
            play.game().Tap(buy);
            play.Wait(0.3f);
        }
        play.WaitUntil([] { return !FindObject("ItemPark(Clone)"); });
        EXPECT_EQ(M_GameData::GetPlayerGold(), 400 - price);
        EXPECT_EQ(getToolCount(Hammer), 3);
    }
}

TEST(BoosterPurchase, BlocksTheBoardUntilItIsClosed) {
    // Swapping (2, 1) with (2, 0) drops the red beside those at (0, 0) and (1, 0) and makes a
    // match. The swap is thus valid, and only the open panel can keep it from costing a move.
    Play play(Level().Goal(Red, 50).Pieces({". . R", "R R ."}), Owning(1, 190));
    OpenPanel(play);
    play.Wait(1);
    // 190 coins are enough for the plain purchase, so the pack is not offered; the next test has
    // one coin less.
    EXPECT_FALSE(play.game().FindButton("BuyPack"));
    play.Swap({2, 1}, {2, 0});
    EXPECT_EQ(play.Moves(), 20);

    play.game().PressWhenReady("Button_Close");
    play.Wait(1.5f);
    play.Swap({2, 1}, {2, 0});
    EXPECT_EQ(play.Moves(), 19);
}

TEST(BoosterPurchase, APlayerShortOfCoinsIsOfferedThePackAndTheShop) {
    Play play(Reds(), Owning(1, 189));
    StandIn::Instance().script.purchase = StandIn::Answer::Accept;
    OpenPanel(play);
    play.Wait(1.5f);
    play.game().PressWhenReady("BuyPack");
    play.Wait(4);
    EXPECT_EQ(getToolCount(Hammer), 5);
    // The pack brings 100 coins along with the five Hammers: 189 + 100 = 289.
    EXPECT_TRUE(play.game().Shows("289"));

    M_GameData::SetPlayerGold(189);
    // The panel is still open after the pack was bought. With 189 coins again, Buy leads to the
    // shop and takes nothing.
    play.game().PressWhenReady("Buy");
    play.Wait(1);
    EXPECT_TRUE(M_Functions::State().isShopOpen);
    EXPECT_EQ(M_GameData::GetPlayerGold(), 189);
}

}  // namespace
}  // namespace quintaro
