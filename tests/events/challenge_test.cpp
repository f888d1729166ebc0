/*
 * Drives the three-slot challenge event from a won level, through the filling of its slots, to the
 * popup that pays the prize. Most tests replace the event's clock, put slots into the saved data
 * by play or by direct writes, let the map arrive and then act on the popup. The clock must stay
 * replaced while slots are filled and the popup is shown: with no time left a win fills nothing
 * and the popup closes by itself. Slots, flags and coins live in the save, which is why the tests
 * can end or restart the game and read them again.
 */
#include <gtest/gtest.h>

#include "core/save/calendar.h"
#include "core/save/progress.h"
#include "core/save/side_events.h"
#include "core/tasks/task_manager.h"
#include "core/text/language_util.h"
#include "events/event_popup_test.h"
#include "events/kinds/challenge/challenge_popup.h"
#include "events/popups/reward_tips.h"
#include "support/screens.h"

namespace quintaro {
namespace {

using namespace M_GameData;

/// The challenge with time left, as it would run were it switched on.
class WithTimeLeft {
public:
    // The hook is one static shared by the whole program, so two of these objects must not
    // overlap: the first one destroyed clears it for both.
    WithTimeLeft() {
        // The answer is a constant, so the hour never runs down, however long a test waits or
        // moves the game's clock.
        ChallengeUnFull::secondsLeft = [] { return 3600; };
    }
    ~WithTimeLeft() { ChallengeUnFull::secondsLeft = nullptr; }
};

void StartChallenge() {
    RefreshChallengeUnFullActivity(M_Functions::GetTodaysDate());
}

TEST(Challenge, AReplayedEarlierLevelWonWithThreeStarsFillsASlotOnlyWhileTimeRemains) {
    for (const bool timeLeft : {true, false}) {
        // The optional lets one round run with the hook and the other without it. It is filled
        // before the play is built, so the hook is in place when the set-up callback starts the
        // event, and it is destroyed after the play.
        std::optional<WithTimeLeft> clock;
        if (timeLeft) clock.emplace();
        LastMove play([] {
            // Putting the furthest level 20 ahead makes the played level a replay. Without this it
            // would be the newest level, which fills no slot.
            keys::LastLevel.Set(LastMove::kLevel + 20);
            StartChallenge();
        });
        play.Win();
        play.Wait(3);
        EXPECT_EQ(GetHasChallengeUnFullCount(), timeLeft ? 1 : 0) << timeLeft;
        EXPECT_EQ(GetChallengeUnFullLevel(1), timeLeft ? LastMove::kLevel : 0) << timeLeft;
        EXPECT_EQ(GetCurrentChallengeLevel(), timeLeft ? LastMove::kLevel : 0) << timeLeft;
    }
}

TEST(Challenge, OnlyEarlierLevelsWithThreeStarsFillTheThreeSlots) {
    Game game;
    game.StartServices();
    WithTimeLeft clock;
    struct Case {
        const char* name;
        int level, stars;
        bool fills;
    };
    // With 50 stored, level 49 counts as just opened and is refused, while 48 is the highest level
    // that can fill a slot.
    setLastLevel(50);
    StartChallenge();
    // The rows share one save and depend on their order: 48, 48 and 12 take slots 1, 2 and 3, so
    // 13 is refused only because no slot is left. The repeated 48 shows that a level may fill more
    // than one slot.
    const Case cases[] = {{"the level just opened", 49, 3, false},
                          {"the level before it", 48, 3, true},
                          {"two stars", 30, 2, false},
                          {"the same level again", 48, 3, true},
                          {"a third", 12, 3, true},
                          {"all slots full", 13, 3, false}};
    for (const Case& c : cases) {
        // FillSlot is given only the level, so the stars have to be stored before the call.
        setLevelStar(c.level, c.stars);
        EXPECT_EQ(ChallengeUnFull::FillSlot(c.level), c.fills) << c.name;
    }
    EXPECT_EQ(GetHasChallengeUnFullCount(), 3);
    EXPECT_EQ(GetChallengeUnFullLevel(1), 48);
    EXPECT_EQ(GetChallengeUnFullLevel(2), 48);
    EXPECT_EQ(GetChallengeUnFullLevel(3), 12);
    EXPECT_TRUE(IsChallengeUnFullPopupReadyShow()) << "the full slots open the popup on arrival";
    // Six calls were made, but only the three that filled a slot queue a flight.
    EXPECT_EQ(SizeOf(LF_TaskManager::GetInstance().addFlyProcessDatas()), 3) << "one flight onto the button a slot";
}

// Writes the slots straight into the save instead of playing for them, so that a test decides
// exactly what the popup finds on arrival.
class ChallengePopup : public EventPopupTest {
protected:
    static Ref<ActivityChallengeUnFullLevel> Popup() { return PopupOf<ActivityChallengeUnFullLevel>(); }

    /// Arrives with those slots filled, of which the last is new since the popup was last shown.
    void ArriveWith(std::vector<int> levels, bool starts = true) {
        BeginDay();
        // Passing false skips the refresh, so the popup meets the state an earlier arrival left
        // behind, such as a prize already claimed.
        if (starts) StartChallenge();
        // Slots count from 1 and the vector from 0: {20, 31} puts 20 in slot 1 and 31 in slot 2,
        // with a count of 2.
        for (int slot = 1; slot <= SizeOf(levels); ++slot) SetChallengeUnFullLevel(slot, levels[slot - 1]);
        SetHasChallengeUnFullCount(SizeOf(levels));
        // The current level tells the popup which slot to reveal. An empty list has no last
        // element, so the value is then left as it is.
        if (!levels.empty()) SetCurrentChallengeLevel(levels.back());
        SetIsChallengeUnFullPopupReadyShow(true);
        Arrive(kFurthest);
        ASSERT_TRUE(game.WaitUntil([] { return bool(Popup()); }, 5));
    }
    // The part may itself be a path, such as "Done/Stars/star3". The popup has to be open, since
    // the search starts from its object.
    static Ref<Object> Slot(int slot, const char* part) {
        return Popup()->object()->Child("Scaler/Scaler/Slots/Slot" + std::to_string(slot) + "/" + part);
    }
    static std::string PlayCaption() {
        return Popup()->object()->Child("Scaler/Scaler/Play/Label")->Get<Text>()->text();
    }
};

TEST_F(ChallengePopup, AsShippedThePopupClosesAtOnceAndTheArrivalGoesOn) {
    BeginDay();
    StartChallenge();
    // The popup is asked for although the clock is not replaced, so it does open on arrival and
    // has to close itself.
    SetIsChallengeUnFullPopupReadyShow(true);
    SetIsShowMonthlyActivityCalendar(true);
    Arrive(kFurthest);
    // The calendar after it shows that the arrival went on.
    EXPECT_TRUE(game.WaitUntil([] { return bool(ActivityManage::Instance->MonthlyActivityOpenObj()); }, 5));
    EXPECT_TRUE(game.WaitUntil([] { return !Popup(); }, 2));
    EXPECT_FALSE(IsChallengeUnFullPopupReadyShow());
}

TEST_F(ChallengePopup, TwoSlotsAskForMorePlayAndThreeClaimThePrizeOnce) {
    WithTimeLeft clock;
    ArriveWith({20, 31});
    EXPECT_EQ(PlayCaption(), "Play");
    // The newest slot shows its stars only once its reveal is over, so the checks wait for that.
    game.Wait(2);
    for (int slot : {1, 2}) EXPECT_TRUE(Slot(slot, "Done/Stars")->activeSelf()) << slot;
    EXPECT_TRUE(Slot(3, "Empty")->activeSelf());
    EXPECT_FALSE(Slot(3, "Done")->activeSelf());
    game.Press("Play");
    ASSERT_TRUE(game.WaitUntil([] { return !Popup(); }, 3));
    // With a slot still empty the same button only closes the popup, and the prize stays
    // unclaimed.
    EXPECT_FALSE(GetIsGetChallengePrize());

    ArriveWith({20, 31, 44});
    EXPECT_EQ(PlayCaption(), "Claim");
    game.Wait(2);
    game.Press("Play");
    // Half a second is enough for the claim to be under way while the popup still stands, which is
    // the state the next two calls need.
    game.Wait(0.5);
    // Closing as the claim starts is ignored, and a second request asks nothing.
    Popup()->ClosePopup();
    Popup()->ClickPrize();
    ASSERT_TRUE(Popup());
    EXPECT_EQ(Claim(), 100);
    EXPECT_TRUE(GetIsGetChallengePrize());
    EXPECT_TRUE(IsActivityHaveFinished(ActivityName::ChallengeUnFullLevel));
    ASSERT_TRUE(game.WaitUntil([] { return !Popup(); }, 3));
    EXPECT_FALSE(game.FindButton("ChallengeUnFull"));

    // Claimed once, never again.
    ArriveWith({20, 31, 44}, false);
    game.Wait(2);
    const int coins = GetPlayerGold();
    // The call goes straight to the popup, so the refusal is tested whatever the button offers.
    // Neither a box nor a change in coins may follow.
    Popup()->ClickPrize();
    game.Wait(3);
    EXPECT_FALSE(game.FindButton("Box"));
    EXPECT_EQ(GetPlayerGold(), coins);
}

TEST_F(ChallengePopup, OnlyTheSlotFilledSinceTheLastShowingIsRevealed) {
    WithTimeLeft clock;
    ArriveWith({20, 31});
    // A single frame catches the popup before the reveal has moved: slot 1 is already complete,
    // while slot 2 still has scale 0.
    game.Step();
    EXPECT_FLOAT_EQ(Slot(1, "Done")->scale().x, 1);
    EXPECT_TRUE(Slot(1, "Done/Tick")->activeSelf());
    EXPECT_FLOAT_EQ(Slot(2, "Done")->scale().x, 0) << "the new slot grows in";
    EXPECT_FALSE(Slot(2, "Done/Stars")->activeSelf());
    game.Wait(2);
    EXPECT_FLOAT_EQ(Slot(2, "Done")->scale().x, 1);
    EXPECT_TRUE(Slot(2, "Done/Tick")->activeSelf());
    EXPECT_TRUE(Slot(2, "Done/Stars")->activeSelf());
    EXPECT_FLOAT_EQ(Slot(2, "Done/Stars/star3")->scale().x, 1);
    EXPECT_EQ(Slot(2, "Done/Level")->Get<Text>()->text(), "31");
    // ArriveWith stored 31 here. Once it is back at 0, the next showing has no new slot to reveal.
    EXPECT_EQ(GetCurrentChallengeLevel(), 0) << "shown once";
}

TEST_F(ChallengePopup, ThePrizeShowsWhatItHolds) {
    WithTimeLeft clock;
    // One filled slot is enough, as the look at the prize does not depend on a claim being
    // possible.
    ArriveWith({20});
    game.Wait(1);
    game.Press("Prize");
    ASSERT_TRUE(game.WaitUntil([] { return bool(PopupOf<Popup_RewardTips>()); }, 2));
    const std::vector<std::string> texts = game.Texts();
    // The search compares whole texts, so "100" must stand alone and not inside a longer label.
    EXPECT_NE(std::ranges::find(texts, "100"), texts.end()) << "the coins of the prize";
    EXPECT_TRUE(Popup()) << "the bubble leaves the popup open";
}

TEST_F(ChallengePopup, AGameEndedAfterTheGrantKeepsThePrizeClaimed) {
    WithTimeLeft clock;
    ArriveWith({20, 31, 44});
    game.Wait(2);
    game.Press("Play");
    // Read before the box is opened, so that the later difference is the grant alone.
    const int coins = GetPlayerGold();
    game.PressWhenReady("Box");
    game.PressWhenReady("Open");
    // Only this one frame runs between the press and the kill, so the claimed flag has to be
    // stored together with the coins and cannot wait for the popup to close.
    game.Step();
    EXPECT_TRUE(GetIsGetChallengePrize()) << "settled in the frame of the grant";
    game.Kill();
    EXPECT_EQ(GetPlayerGold(), coins + 100);
    ArriveWith({20, 31, 44}, false);
    game.Wait(2);
    Popup()->ClickPrize();
    game.Wait(3);
    EXPECT_FALSE(game.FindButton("Box")) << "the prize is not offered again";
    EXPECT_EQ(GetPlayerGold(), coins + 100);
}

TEST_F(ChallengePopup, ItsTextsFitInEveryLanguage) {
    WithTimeLeft clock;
    for (int language = 0; language < kLanguageCount; ++language) {
        LanguageUtil::instance().SetLanguageType(static_cast<LanguageType>(language));
        // Three slots, so that the play button claims the prize.
        ArriveWith({20, 31, 44});
        game.Wait(2);
        for (const Ref<Text> text : game.ShownTexts()) {
            EXPECT_TRUE(IsReadable(*text)) << language << ": " << text->text();
        }
        // Closing instead of pressing play leaves the prize unclaimed.
        Popup()->ClosePopup();
        ASSERT_TRUE(game.WaitUntil([] { return !Popup(); }, 3));
    }
    // The language is held by a singleton, so it is put back for whatever runs next in the same
    // process.
    LanguageUtil::instance().SetLanguageType(LanguageType::English);
}

/// An earlier level, one move from a win with three stars, that fills the last of the three slots.
class ChallengeLastSlotEnded : public testing::TestWithParam<RunEnd> {
protected:
    static constexpr int kFurthest = LastMove::kLevel + 20;

    // Declared before the play because members are built in order and destroyed in reverse: the
    // hook is there when the set-up below fills its slots and outlives the play.
    WithTimeLeft clock;
    // The set-up fills two slots through FillSlot itself, with 20 and 31, so the win of the played
    // level takes the third. The furthest level has to be stored first, as it decides which levels
    // count as earlier.
    Play play{LastMove::Text(), {.number = LastMove::kLevel, .before = [] {
                                     keys::LastLevel.Set(kFurthest);
                                     StartChallenge();
                                     for (const int level : {20, 31}) {
                                         setLevelStar(level, 3);
                                         ChallengeUnFull::FillSlot(level);
                                     }
                                 }}};
};

TEST_P(ChallengeLastSlotEnded, AGameEndedBeforeTheMapOpensThePopupOfTheFullSlotsOnTheNextArrival) {
    Game& game = play.game();
    // Its showing of the day is behind the player: only the full slots can open it.
    SetShowCurrentActivityFirstOfDay("ChallengeUnFullLevel");
    play.Swap({2, 1}, {2, 0});
    // The game is cut off here, with the level won and the third slot filled but the map not yet
    // opened.
    ASSERT_TRUE(Offers(game, "Egg1"));
    ASSERT_EQ(GetHasChallengeUnFullCount(), 3);
    game.End(GetParam());
    // The daily bonus and the VIP offer are marked as dealt with, so that they do not come up in
    // place of the popup.
    SetDailyBonusClaimed();
    SetShowVipTimeInDay(M_Functions::GetTodaysDate());
    MapTest::ArriveIn(game, kFurthest);
    const auto popup = [] { return FindComponent<ActivityChallengeUnFullLevel>(); };
    ASSERT_TRUE(game.WaitUntil([&] { return static_cast<bool>(popup()); }, 5));
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Claim"));
    EXPECT_FALSE(GetIsGetChallengePrize());
    // The popup is closed without claiming, so the last check shows that even a waiting prize does
    // not open it a second time.
    game.PressWhenReady("Button_Close");
    game.Wait(2);

    game.Restart();
    MapTest::ArriveIn(game, kFurthest);
    game.Wait(3);
    EXPECT_FALSE(popup()) << "shown once";
}

// Runs the test once for each way a game can end. GoogleTest needs the names from NameOf to be
// unique and made of plain identifier characters.
INSTANTIATE_TEST_SUITE_P(, ChallengeLastSlotEnded, testing::Values(RunEnd::Kill, RunEnd::Quit),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace quintaro
