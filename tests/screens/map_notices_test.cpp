/*
 * Drives the rating prompt, its comment form and the gum notice by taps on a bare phone.
 * Hear("closed") notes when the prompt calls back, so `heard` tells whether it has closed.
 */
#include "screens/gum_notice.h"
#include "screens/rating_popups.h"
#include "support/phone.h"

namespace quintaro {
namespace {

using MapNotices = Phone;

TEST_F(MapNotices, FiveStarsEndTheAskingForGood) {
    PopupManager_Fabulous::Open(Hear("closed"));
    game.Wait(1);
    // The button comes only once a star has been chosen.
    EXPECT_FALSE(game.FindButton("Fabulous"));
    game.Press("Star5");
    game.PressWhenReady("Fabulous");
    EXPECT_TRUE(M_GameData::IsPlayerClickFiveStar());
    EXPECT_EQ(heard, Texts{"closed"});
}

TEST_F(MapNotices, FewerStarsAskForACommentWhichClosesThePromptOnlyWhenSent) {
    PopupManager_Fabulous::Open(Hear("closed"));
    game.PressWhenReady("Star4");
    game.PressWhenReady("Fabulous");
    game.Wait(1);
    game.Press("Button_Close");
    game.Wait(1);
    EXPECT_EQ(heard, Texts{});

    // Closing the comment form led back to the prompt, whose button opens the form again.
    game.Press("Fabulous");
    game.Wait(1);
    game.Tap(Game::PixelOf(FindObject("Input")));
    game.Type("More eggs");
    EXPECT_TRUE(game.Shows("More eggs"));
    game.Press("Send");
    game.Wait(2);
    EXPECT_EQ(heard, Texts{"closed"});
    EXPECT_TRUE(game.Buttons().empty());
    EXPECT_FALSE(M_GameData::IsPlayerClickFiveStar());
}

TEST_F(MapNotices, TheGumNoticeUnlocksAfterThreeSecondsEvenIfTheClockIsSetBack) {
    PopupManager_TatagumTips::Open();
    game.Wait(0.3);
    EXPECT_TRUE(game.Shows("OK3"));
    // A countdown on the wall clock would now last an hour longer. By played time 0.3 + 1.9 = 2.2
    // seconds have passed, so the button is still locked, and it opens within the next two.
    game.MoveClock(-3600);
    game.Wait(1.9);
    EXPECT_FALSE(game.FindButton("Ok"));
    game.PressWhenReady("Ok", 2);
    EXPECT_EQ(M_GameData::TatagumTips(), 1);
}

}  // namespace
}  // namespace quintaro
