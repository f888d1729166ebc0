/*
 * Checks the daily bonus from the draw up to the popup on the map. The draw is tested alone first;
 * the later tests then bring a player to the map, wait for the Claim button and compare saved
 * gold, tools and the place in the weekly cycle with what the popup showed. Saved values outlive a
 * restart, so a restart with the clock left alone means the same day again, and moving the clock
 * by a day brings the next bonus.
 */
#include "shop/daily/bonus_draw.h"

#include "shop/daily/daily_bonus_claim.h"

#include "core/tuning/vals.h"
#include "map/map_test.h"
#include "map/top_bar.h"
#include "support/screens.h"
#include "toolkit/screen_basics.h"

namespace quintaro {
namespace {

using namespace M_GameData;
using DailyBonusDraw = MapTest;

constexpr double kDay = 86400;
// A weight of 0 must keep its kind out of the draw. Four weights are above 0, and the test below
// finds exactly four kinds.
const std::vector<float> kRates{1, 1, 1, 1, 0, 0};

TEST_F(DailyBonusDraw, GivesANewPlayerCoinsThenAHammerAndThenNeverAKindWithoutWeight) {
    game.StartServices();
    const BonusData first = DrawDailyBonus(kRates);
    EXPECT_EQ(first.Type, BonusType::Gold);
    EXPECT_TRUE(first.Count >= 40 && first.Count < 80) << first.Count;
    // The second draw is fixed just as the first is, so the weights can only be judged from the
    // third draw on.
    EXPECT_EQ(DrawDailyBonus(kRates), (BonusData{BonusType::Tool_Hammer, 1}));
    std::set<BonusType> kinds;
    for (int draw = 0; draw < 400; ++draw) {
        const BonusData later = DrawDailyBonus(kRates);
        kinds.insert(later.Type);
        EXPECT_TRUE(later.Type == BonusType::Gold || later.Count == 1);
    }
    // Comparing whole sets checks both sides: no weighted kind is missing after 400 draws, and no
    // kind without weight has slipped in.
    EXPECT_EQ(kinds, (std::set{BonusType::Gold, BonusType::Tool_Hammer, BonusType::Tool_Broom, BonusType::Tool_Hat}));
    // Two bonuses go in and a single entry comes out for display.
    EXPECT_EQ(BonusDisplay(std::vector<BonusData>{{BonusType::Tool_Hand, 1}, {BonusType::Tool_Broom, 1}}).size(), 1);
}

/// A player at level 10 who comes to the map after opening a level.
class DailyBonusOnTheMap : public MapTest {
protected:
    void ComeBack() {
        game.StartServices();
        AnswerVideos(videoAnswer);
        // Has to be set before the player arrives, since the popup stays away when no level was
        // opened in this run.
        State().CanDailyBonusShow = true;
        Arrive(10);
    }
    bool Opens() {
        // Gives up after six seconds, so a test that expects no popup waits out that whole time
        // before it gets false.
        return game.WaitUntil([&] { return game.FindButton("Claim").has_value(); }, 6);
    }

    StandIn::Answer videoAnswer = StandIn::Answer::Accept;
};

TEST_F(DailyBonusOnTheMap, WaitsForItsLevelAndForALevelOpenedInThisRun) {
    // Read from the tuning values, so the cases move along with the start level. The first two
    // each break one condition, no level opened or one level too low, and the third meets both.
    const int start = Vals::Inst()._dailyBonusStartLevel;
    struct Case {
        int level;
        bool playedALevel;
        bool opens;
    };
    for (const Case& c : {Case{start + 4, false, false}, Case{start - 1, true, false}, Case{start, true, true}}) {
        game.Restart();
        game.StartServices();
        State().CanDailyBonusShow = c.playedALevel;
        Arrive(c.level);
        EXPECT_EQ(Opens(), c.opens) << "level " << c.level << (c.playedALevel ? ", a level opened" : ", none opened");
    }
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(DailyBonusOnTheMap, OpensOnceADayGrantsAtTheTapAndDoublesForAVideo) {
    ComeBack();
    ASSERT_TRUE(Opens());
    game.PressWhenReady("Claim");
    game.Step();
    // Granted in the frame of the tap, before anything flies.
    EXPECT_TRUE(GetPlayerGold() >= 40 && GetPlayerGold() < 80) << GetPlayerGold();
    // The amount is drawn anywhere from 40 to 79, so it is kept to check the doubling: a claim of
    // 55 has to end at 110.
    const int once = GetPlayerGold();
    EXPECT_EQ(GetDailyBonusID(), 1);
    EXPECT_EQ(GetBonusTypes()[0], static_cast<int>(BonusType::Gold));

    game.Wait(1);  // a second tap within 0.9 s is taken for a slip
    game.PressWhenReady("Video");
    game.Wait(6);
    EXPECT_EQ(GetPlayerGold(), 2 * once);
    EXPECT_EQ(GetDailyBonusID(), 1) << "the double leaves the cycle where the claim put it";
    EXPECT_FALSE(game.FindButton("Claim"));
    EXPECT_EQ(Errors::Count(), 0);

    // Restarting keeps the saved claim, so coming back without moving the clock must not open the
    // popup.
    game.Restart();
    ComeBack();
    EXPECT_FALSE(Opens()) << "twice on one day";

    game.Restart();
    game.MoveClock(kDay);
    ComeBack();
    ASSERT_TRUE(Opens());
    // The second day follows the fixed order of the draw, coins first and then a hammer, so
    // exactly one hammer is expected.
    const int hammers = getToolCount(M_Tool_Type::Hammer);
    game.PressWhenReady("Claim");
    game.Step();
    EXPECT_EQ(getToolCount(M_Tool_Type::Hammer), hammers + 1);
    EXPECT_EQ(GetDailyBonusID(), 2);
}

TEST_F(DailyBonusOnTheMap, OverTwoWeeksOpensOnceEachDayAndGrantsExactlyWhatItShows) {
    constexpr int kDays = 14;
    constexpr int kWeek = 7;
    // With videos refused nothing can be doubled, and the gain must equal the numbers on the
    // popup.
    videoAnswer = StandIn::Answer::Refuse;
    // Coins and tools are added into one number, so the gain can be compared with the sum shown
    // without knowing which kinds were drawn.
    const auto owned = [] {
        return GetPlayerGold() + getToolCount(M_Tool_Type::Hammer) + getToolCount(M_Tool_Type::FlyBroom) +
               getToolCount(M_Tool_Type::MagicCap);
    };
    for (int day = 0; day < kDays; ++day) {
        SCOPED_TRACE(fmt::format("day {}", day + 1));
        game.Restart();
        if (day > 0) game.MoveClock(kDay);
        ComeBack();
        ASSERT_TRUE(Opens());
        game.Wait(2);
        const Ref<PopupBonus> popup = FindComponent<PopupBonus>();
        ASSERT_TRUE(popup);
        int shown = 0, slots = 0;
        // Ends at the first slot number that has no object; slots that exist but are inactive are
        // passed over and not counted.
        for (int slot = 0; const Ref<Object> gift = popup->object()->FindDeep(fmt::format("Slot{}", slot)); ++slot) {
            if (!gift->active()) continue;
            ++slots;
            // Drops the one character in front of the number, since stoi would throw on a leading
            // letter: "x55" becomes 55.
            shown += std::stoi(gift->Child("Number")->Get<Text>()->text().substr(1));
        }
        // Counting days from 0, days 6 and 13 end a week and show three gifts; the others show
        // one.
        EXPECT_EQ(slots, day % kWeek == kWeek - 1 ? 3 : 1);
        const int before = owned();
        game.PressWhenReady("Claim");
        game.Step();
        EXPECT_EQ(owned(), before + shown);
        // The place in the cycle wraps after seven claims: day 5 leaves 6, day 6 leaves 0 and day
        // 7 leaves 1.
        EXPECT_EQ(GetDailyBonusID(), (day + 1) % kWeek);
        game.Wait(4);
        EXPECT_EQ(owned(), before + shown) << "the flight only shows";

        game.Restart();
        ComeBack();
        EXPECT_FALSE(Opens()) << "twice on one day";
    }
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(DailyBonusOnTheMap, WithoutAVideoTheClaimClosesAndASkippedVideoLeavesTheCloseButton) {
    for (const auto state : {StandIn::Video::NotReady, StandIn::Video::Failing}) {
        game.Restart();
        // The clock does not move between the two rounds, so without this reset the first round's
        // claim would keep the popup from opening in the second.
        keys::TurnRewardTime.Set(0);
        ComeBack();
        StandIn::Instance().script.videoState = state;
        ASSERT_TRUE(Opens());
        game.PressWhenReady("Claim");
        game.Wait(0.5);
        const int granted = GetPlayerGold();
        // Only a video that is ready but fails gets this far: the offer stays on screen and has to
        // be closed by hand. With no video ready, the popup must go away by itself after the
        // claim.
        if (state == StandIn::Video::Failing) {
            game.Wait(1);
            game.PressWhenReady("Video");
            game.Wait(2);
            EXPECT_EQ(GetPlayerGold(), granted) << "a video that failed pays nothing";
            game.Press("Button_Close");
        }
        game.Wait(3);
        EXPECT_FALSE(game.FindButton("Claim"));
        EXPECT_FALSE(game.FindButton("Video"));
        EXPECT_EQ(Errors::Count(), 0);
    }
}

TEST_F(DailyBonusOnTheMap, AfterTheClaimItOffersTheDoubleInViewAndItsCloseButtonLeavesWithTheCoinsOnce) {
    // What stays after the claim, with Close and Video, is this popup's own offer of a second helping.
    ComeBack();
    ASSERT_TRUE(Opens());
    game.PressWhenReady("Claim");
    const int once = GetPlayerGold();
    // It comes into view once the reward that the claim holds up has flown.
    const auto inView = [&](const char* button) {
        const auto found = game.FindButton(button);
        // Being found is not enough, because a button can be there before it has come into view.
        return found && game.Seen(found->object);
    };
    ASSERT_TRUE(game.WaitUntil([&] { return inView("Video") && inView("Button_Close"); }, 3));
    EXPECT_TRUE(game.Shows(Words(LanguageText::TextBonus_Ads)));
    game.PressWhenReady("Button_Close");
    game.Wait(3);
    EXPECT_FALSE(FindComponent<PopupBonus>());
    EXPECT_FALSE(game.FindButton("Video"));
    EXPECT_EQ(GetPlayerGold(), once);
    EXPECT_EQ(GetDailyBonusID(), 1);
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(DailyBonusOnTheMap, TheSeventhDayGivesThreeAndAVipGetsExtrasAndNoVideo) {
    // Six claims made, so this one is the seventh day's and brings the cycle back to 0.
    SetDailyBonusID(6);
    keys::TurnRewardTime.Set(0);
    SetVIPState(2);
    ComeBack();
    ASSERT_TRUE(Opens());
    game.Wait(2);
    EXPECT_FALSE(game.FindButton("Video"));
    const int extras = GetFreeBoosterStarts();
    game.PressWhenReady("Claim");
    game.Step();
    EXPECT_EQ(GetDailyBonusID(), 0);
    // The first six days fill entries 0 to 5, one each, and the seventh fills these three.
    for (const int slot : {6, 7, 8}) EXPECT_NE(GetBonusTypes()[slot], 0) << slot;
    EXPECT_EQ(GetFreeBoosterStarts(), extras + 6);
    EXPECT_GE(GetLifeUnlimitedTimeLeft(), 1790);
    game.Wait(4);
    EXPECT_FALSE(game.FindButton("Video"));
    EXPECT_EQ(Errors::Count(), 0);
}

// The calendar at the board's corner leaves the line under the title to its words in every language, on the
// narrowest screen.
TEST(DailyBonusInEveryLanguage, TheCalendarLeavesTheWordsUnderTheTitleInView) {
    for (const char* locale : {"en", "de", "fr", "es", "it", "ru", "ja", "zh_CN", "zh_TW"}) {
        SCOPED_TRACE(locale);
        Game game({.width = 540, .height = 960, .locale = locale});
        game.StartServices();
        State().CanDailyBonusShow = true;
        MapTest::ArriveIn(game, 10);
        ASSERT_TRUE(game.WaitUntil([&] { return game.FindButton("Claim").has_value(); }, 6));
        const Ref<Object> board = FindObject("DailyBonus(Clone)")->FindDeep("Lines");
        const Ref<Object> calendar = board->Child("Calendar");
        const std::optional<Rect> calendarBox = Game::DrawnBox(calendar);
        ASSERT_TRUE(calendarBox);
        int words = 0;
        for (const Ref<Text> text : game.ShownTexts()) {
            // Only visible texts placed directly on the board count; those inside the calendar
            // have another parent and would always overlap it.
            if (text->object()->parent() != board || !game.Seen(text->object())) continue;
            const std::optional<Rect> drawn = Game::DrawnBox(text->object());
            ASSERT_TRUE(drawn);
            EXPECT_FALSE(drawn->Overlaps(*calendarBox)) << '"' << text->text() << "\" lies under the calendar";
            ++words;
        }
        // Without this the test would pass when no text was found and nothing had been compared.
        EXPECT_GT(words, 0);
        EXPECT_EQ(Errors::Count(), 0);
    }
}

}  // namespace
}  // namespace quintaro
