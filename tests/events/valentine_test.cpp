#include <gtest/gtest.h>

#include "core/save/boosters.h"
#include "core/save/lives.h"
#include "core/util/constants.h"
#include "engine/motion/skeleton.h"
#include "events/event_popup_test.h"
#include "events/kinds/event_kind.h"
#include "events/kinds/valentine/valentine_popup.h"
#include "toolkit/reward_claim_popup.h"

namespace quintaro {
namespace {

using namespace M_GameData;

/// The valentine week on a map whose furthest level is past its unlock level.
class Valentine : public EventPopupTest {
protected:
    void SetUp() override {
        game.MoveClock(*ParseClock("2020-02-10T12:00:00") - Time::LocalSeconds());
        game.StartServices();
        SetDailyBonusClaimed();
        HaveSeenTheDaysVipOffer();
    }

    static Ref<ActivityValentineDay> Popup() { return PopupOf<ActivityValentineDay>(); }
    static bool Taken(int prize) { return GetValentineDayPrize(prize); }
    static float BarWidth() { return Popup()->object()->FindDeep("Bar")->Child("Fill")->size().x; }

    /// What the panel of gains lists for a furthest level won now.
    static bool WinGivesAHeart() {
        std::vector<EventLine> lines;
        FindEventKind(ActivityName::ValentineDay)->gainLines(lines);
        return !lines.empty();
    }

    void OpenFromTheButton() {
        Arrive(kFurthest);
        game.PressWhenReady("ValentineDay");
        ASSERT_TRUE(game.WaitUntil([] { return static_cast<bool>(Popup()); }, 3));
        game.Wait(1.5);
    }
};

TEST_F(Valentine, OnlyItsWeekAndItsUnlockLevelShowTheButton) {
    keys::LastLevel.Set(kFurthest);
    EXPECT_GT(GetValentineDayTimeLeftInSeconds(), 0);
    keys::LastLevel.Set(10);
    EXPECT_EQ(GetValentineDayTimeLeftInSeconds(), 0);
    keys::LastLevel.Set(kFurthest);
    game.MoveClock(6 * 86400.0);
    EXPECT_EQ(GetValentineDayTimeLeftInSeconds(), 0);
}

TEST_F(Valentine, HeartsComeWithNewLevelsOnlyAndNoMoreThanTwoWinsInARowMiss) {
    keys::LastLevel.Set(kFurthest);
    setMapLevel(kFurthest - 1);
    EXPECT_FALSE(WinGivesAHeart()) << "a replayed level gives none";
    setMapLevel(kFurthest);
    EXPECT_TRUE(WinGivesAHeart()) << "the first heart is certain";
    EXPECT_EQ(GetValentineDayProgress(), 1);
    for (int round = 0; round < 20 && GetValentineDayProgress() < m_ValentineDayTotalHeart; ++round) {
        const int before = GetValentineDayProgress();
        int wins = 0;
        while (!WinGivesAHeart() && ++wins < 3) {
        }
        EXPECT_LT(wins, 3) << "after " << before << " hearts";
        EXPECT_EQ(GetValentineDayProgress(), before + 1);
    }
    EXPECT_EQ(GetValentineDayProgress(), m_ValentineDayTotalHeart);
    EXPECT_FALSE(WinGivesAHeart()) << "none beyond nine";
}

TEST_F(Valentine, APrizeIsTakenOnceWhenItsHeartsAreReachedAndTheChainStaysPut) {
    SetValentineDayProgress(4);
    OpenFromTheButton();
    EXPECT_FALSE(Popup()->openedByItself());
    EXPECT_TRUE(game.Shows("4/9"));
    EXPECT_NEAR(BarWidth(), 4 / 9.0f * 1075, 1);
    const int coins = GetPlayerGold();

    Popup()->ClickPrize(2);  // seven hearts are needed
    EXPECT_FALSE(Taken(2));
    game.Press("Prize1");
    EXPECT_TRUE(Taken(0));
    EXPECT_GT(GetUnlimitedLivesTime(), 0);
    game.Wait(3);
    EXPECT_EQ(GetPlayerGold(), coins + 10);
    Popup()->ClickPrize(0);
    game.Wait(3);
    EXPECT_EQ(GetPlayerGold(), coins + 10) << "paid once";

    const int gifts = GetFreeBoosterStarts();
    game.PressWhenReady("Prize2");
    game.Wait(3);
    EXPECT_EQ(GetFreeBoosterStarts(), gifts + 3);
    EXPECT_EQ(GetPlayerGold(), coins + 30);

    game.PressWhenReady("Button_Close");
    game.Wait(2);
    EXPECT_FALSE(Popup());
    EXPECT_FALSE(State().m_bIsAutoOpenValentineUI);

    // A prize taken just before a close is still shown.
    SetValentineDayProgress(7);
    OpenFromTheButton();
    game.Press("Prize3");
    game.Press("Button_Close");
    game.Wait(1.2);
    EXPECT_FALSE(Popup());
    EXPECT_TRUE(FindComponent<RewardClaimPopup>());
}

TEST_F(Valentine, ALevelOpenedRightAfterAPrizeHasNoClaimPopupOverItsBoard) {
    SetValentineDayProgress(7);
    OpenFromTheButton();
    game.Press("Prize3");
    setMapLevel(kFurthest);
    game.Open("LevelScene");
    game.Wait(2);
    EXPECT_TRUE(Taken(2));
    EXPECT_FALSE(FindComponent<RewardClaimPopup>());
}

TEST_F(Valentine, TheThirdPrizeGivesAHammerAndGiftsWithoutCoinsAndTheLastThreeItems) {
    SetValentineDayProgress(9);
    OpenFromTheButton();
    const int coins = GetPlayerGold(), hammers = getToolCount(M_Tool_Type::Hammer);
    const int gifts = GetFreeBoosterStarts();
    Popup()->ClickPrize(2);
    game.Wait(3);
    EXPECT_EQ(getToolCount(M_Tool_Type::Hammer), hammers + 1);
    EXPECT_EQ(GetFreeBoosterStarts(), gifts + 5);
    EXPECT_EQ(GetPlayerGold(), coins);

    const int caps = getToolCount(M_Tool_Type::MagicCap), brooms = getToolCount(M_Tool_Type::FlyBroom);
    Popup()->ClickPrize(3);
    // A game ended in the frame of the tap has the prize and does not offer it again.
    game.Step();
    game.Kill();
    EXPECT_TRUE(Taken(3));
    EXPECT_EQ(getToolCount(M_Tool_Type::MagicCap), caps + 1);
    EXPECT_EQ(getToolCount(M_Tool_Type::FlyBroom), brooms + 1);
    EXPECT_EQ(GetPlayerGold(), coins + 50);
}

TEST_F(Valentine, AfterAHeartTheArrivalOpensItAndTheBarGrowsByOne) {
    SetValentineDayProgress(1);
    State().m_bIsAutoOpenValentineUI = true;
    Arrive(kFurthest);
    ASSERT_TRUE(game.WaitUntil([] { return static_cast<bool>(Popup()); }, 5));
    EXPECT_TRUE(Popup()->openedByItself());
    game.Wait(0.6);
    EXPECT_NEAR(BarWidth(), 0, 1);
    game.Wait(3);
    EXPECT_NEAR(BarWidth(), 1075 / 9.0f, 1);
    // The heart wakes, and then beats on.
    game.Wait(2.5);
    EXPECT_EQ(Popup()->object()->FindDeep("Centre")->Child("Heart")->Get<Skeleton>()->ClipName(), "jiesuo1_xunhuan");
    game.PressWhenReady("Button_Close");
    game.Wait(2);
    EXPECT_FALSE(Popup());
    EXPECT_FALSE(State().m_bIsAutoOpenValentineUI);
}

TEST_F(Valentine, NoHeartOutsideItsWeekOrBelowItsLevelAndNoPrizeBeyondTheFourth) {
    const struct {
        const char* clock;
        int last;
    } refused[] = {{"2020-02-07T23:59:00", kFurthest}, {"2020-02-15T00:00:01", kFurthest}, {"2020-02-10T12:00:00", 10}};
    for (const auto& c : refused) {
        game.MoveClock(*ParseClock(c.clock) - Time::LocalSeconds());
        keys::LastLevel.Set(c.last);
        setMapLevel(c.last);
        EXPECT_FALSE(WinGivesAHeart()) << c.clock << " at " << c.last;
        EXPECT_EQ(GetValentineDayProgress(), 0);
    }

    game.MoveClock(*ParseClock("2020-02-10T12:00:00") - Time::LocalSeconds());
    SetValentineDayProgress(9);
    OpenFromTheButton();
    const int coins = GetPlayerGold();
    for (const int index : {-1, 4}) Popup()->ClickPrize(index);
    game.Wait(2);
    EXPECT_EQ(GetPlayerGold(), coins);
    for (int prize = 0; prize < 4; ++prize) EXPECT_FALSE(Taken(prize));
}

TEST_F(Valentine, OnlyThePopupThatOpenedByItselfHandsTheArrivalChainOn) {
    for (const bool byItself : {false, true}) {
        SCOPED_TRACE(byItself ? "opened after a heart" : "opened from the button");
        SetValentineDayProgress(1);
        // What the end of the chain does shows whether it ran on: after the popup, or before the button's.
        M_Functions::State().m_bShowJokerActivity = true;
        State().m_bIsAutoOpenValentineUI = byItself;  // as after a heart
        Arrive(kFurthest);
        if (!byItself) {
            game.Wait(2);
            M_Functions::State().m_bShowJokerActivity = true;
            game.PressWhenReady("ValentineDay");
        }
        ASSERT_TRUE(game.WaitUntil([] { return static_cast<bool>(Popup()); }, 5));
        EXPECT_EQ(Popup()->openedByItself(), byItself);
        game.Wait(1.5);
        ASSERT_TRUE(game.WaitUntil([&] { return game.FindButton("Button_Close").has_value(); }, 5));
        EXPECT_EQ(game.Unseen(game.FindButton("Button_Close")->object), std::nullopt);
        game.PressWhenReady("Button_Close");
        game.Wait(2);
        EXPECT_FALSE(Popup());
        EXPECT_EQ(M_Functions::State().m_bShowJokerActivity, !byItself);
        M_Functions::State().m_bShowJokerActivity = false;
        game.Restart();
        HaveSeenTheDaysVipOffer();
    }
}

}  // namespace
}  // namespace quintaro
