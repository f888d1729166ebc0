/*
 * Plays the world map as a player meets it: arriving, scrolling, seeing a new level revealed, and
 * using the bar at the top. Most tests write the save through M_GameData first and then arrive,
 * since the map is to show what the save holds; those that change the save later arrive again or
 * let the game step. The fixture supplies one game per test, while the two WorldMapOpening tests
 * build their own so that they can vary the window. Results are read from what is on screen, such
 * as buttons, texts and picture names, and from the save.
 */
#include "map_test.h"

#include "core/island/island_access.h"
#include "core/island/island_store.h"

#include "core/island/wish_list.h"
#include "core/save/daily_rewards.h"
#include "core/tuning/vals.h"
#include "engine/base/enum_names.h"
#include "engine/motion/skeleton.h"
#include "events/kinds/event_kind.h"
#include "map/arrival_chain.h"
#include "map/decorations/chapter_panel.h"
#include "map/top_bar.h"
#include "screens/start/start_popup.h"
#include "support/bot.h"
#include "support/level_builder.h"
#include "support/player.h"

namespace quintaro {
namespace {

using namespace M_GameData;
using WorldMap = MapTest;

// Looks at root objects alone, so it relies on a start popup being a root that carries the
// PopupManager itself. A test can thus tell one popup from two stacked ones.
int StartPopups() {
    return std::ranges::count_if(RootObjects(),
                                 [](Ref<Object> root) { return static_cast<bool>(root->Get<PopupManager>()); });
}

TEST_F(WorldMap, OpensWithTheFurthestLevelInReachWhereverThatLies) {
    game.StartServices();
    HaveSeenTheDaysVipOffer();
    for (const int level : {1, 2, 15, 30, 31, 400, 1710}) {
        Arrive(level);
        game.Wait(2);
        EXPECT_TRUE(game.FindButton(fmt::format("Level{}", level))) << level;
        // The level after the furthest one is still locked and so isn't offered as a button that
        // can be pressed.
        EXPECT_FALSE(game.FindButton(fmt::format("Level{}", level + 1))) << level;
        EXPECT_EQ(game.Shows("new chapter"), level == 1710) << level;
    }
}

TEST_F(WorldMap, ShowsStarsHardLevelsAndTheChaptersTheme) {
    // Level 33 gets the text of level 1 with a hard mark added, which gives it the hard frame
    // checked below. The asset has to be in place before the map is opened.
    game.AddAsset("LevelRes/Maps/33.txt", Resources::Read("LevelRes/Maps/1.txt") + "\nHARD 1\n");
    setLevelStar(32, 2);
    Arrive(33);
    EXPECT_EQ(FrameOf(32), "map/parts/button_B");
    EXPECT_EQ(FrameOf(33), "map/parts/hard_R");
    EXPECT_EQ(FrameOf(34), "locked");
    EXPECT_EQ(ButtonOf(32)->Get<Image>("Star2")->picture.name(), "ui/icons/star");
    EXPECT_EQ(ButtonOf(32)->Get<Image>("Star3")->picture.name(), "ui/icons/star_empty");
    EXPECT_EQ(ButtonOf(32)->Get<Image>("../Hill")->picture.name(), "map/island/Road1");
}

TEST_F(WorldMap, ScrollsByDragAndWheelAndOpensOnlyOpenLevelsOnce) {
    game.StartServices();
    HaveSeenTheDaysVipOffer();
    Arrive(29);
    game.Wait(2);
    // Scrolls back to the start of the chapter, which the search for Level1 confirms. The drags
    // then return to the far end, so that both ways of scrolling are covered before levels 29 and
    // 30 are tapped.
    for (int i = 0; i < 6; ++i) game.Wheel({540, 900}, -10);
    game.Wait(3);
    ASSERT_TRUE(game.FindButton("Level1"));
    for (int i = 0; i < 12; ++i) game.Drag({540, 600}, {540, 1500});
    game.Wait(3);

    // Taps a pixel instead of pressing a named button, since level 30 is locked and a press needs
    // a button on offer.
    game.Tap(Game::PixelOf(ButtonOf(30)));
    EXPECT_EQ(StartPopups(), 0);
    // The place is taken once, before the first tap, so the second tap lands on the same pixel
    // after the popup has begun to open.
    const Vec2 open = Game::PixelOf(ButtonOf(29));
    game.Tap(open);
    game.Tap(open);
    EXPECT_EQ(StartPopups(), 1);
}

// A hill far off comes out of the mist: while it is still faint, mist stands in front of it, or it would show the sea
// through its palms and houses.
TEST_F(WorldMap, FarHillsAreHiddenByMistUntilTheyAreWhole) {
    constexpr float kSolid = 0.9f, kFaintest = 0.15f;
    Arrive(12);
    game.Wait(2);
    const Ref<Object> map = MapsManager::_inst->object();
    int faintHills = 0;
    for (int step = 0; step < 40; ++step) {
        // Twenty small scrolls one way and twenty back, so hills are seen both coming out of the
        // mist and going into it.
        game.Wheel({540, 900}, step < 20 ? 0.3f : -0.3f);
        game.Wait(0.3);
        for (const Ref<Map_BgCloud> hill : map->GetAllInChildren<Map_BgCloud>(Inactive::Skip)) {
            const float alpha = hill->object()->alpha;
            if (alpha <= 0 || alpha >= kSolid) continue;
            ++faintHills;
            float clear = 1;
            for (const char* name : {"Haze1", "Haze2", "Haze3"}) {
                const Ref<Object> haze = map->FindDeep(name);
                // Each mist layer drawn in front lets 1 - alpha of the hill through, and layers
                // multiply. A hill at 0.5 behind layers of 0.5 and 0.6 keeps 0.5 * 0.4 = 0.2 of
                // itself and shows at 0.1, which passes; behind the first layer alone it would
                // show at 0.25 and fail.
                if (haze->order() > hill->object()->order()) clear *= 1 - haze->Get<Image>()->colour.a;
            }
            EXPECT_LT(alpha * clear, kFaintest)
                << "step " << step << ": a hill of strength " << alpha << " shows " << clear << " of it";
        }
    }
    // Without a single faint hill along the way, the loop would have checked nothing and still
    // passed.
    EXPECT_GT(faintHills, 0);
}

TEST_F(WorldMap, GivesEveryLevelOfALongerLastChapterAButton) {
    Vals::Inst().SetTotalLevelCount(1730);
    // Follows the new total, from which the last chapter's share of levels is to be worked out.
    Vals::Inst().AddLevelCountPerMap();
    Arrive(1730);
    game.Wait(2);
    EXPECT_FALSE(game.FindButton("Level1730")) << "a player who arrives this far on first reads the notice on gum";
    keys::Tatagum.Set(1);
    Arrive(1730);
    game.Wait(2);
    EXPECT_TRUE(game.FindButton("Level1730"));
}

TEST_F(WorldMap, RevealsANewLevelOnceAndThenOffersIt) {
    Arrive(17, News::LevelOpened);
    EXPECT_EQ(FrameOf(17), "locked");
    const float scroll = Panels().Scroll_Y();
    // The wheel is turned while the reveal is still pending. The scroll position read before it
    // must hold afterwards, which shows that the map takes no scrolling in that time.
    game.Wheel({540, 900}, 5);
    // Enters the arrival chain at this step, which sets the reveal going. The level is still
    // pending after 0.6 seconds and open after 0.8, so the two waits pin the moment between them.
    MapsManager::_inst->arrival.ContinueAt(ArrivalStep::ActivityPopupEnergyShowEnd);
    game.Wait(0.6);
    EXPECT_TRUE(getIsOpenNewLevel());
    EXPECT_EQ(Panels().Scroll_Y(), scroll);

    game.Wait(0.2);
    EXPECT_FALSE(getIsOpenNewLevel());
    EXPECT_NE(FrameOf(17), "locked");
    game.Wait(2);
    EXPECT_EQ(StartPopups(), 1);
}

TEST_F(WorldMap, HandsTheMapBackAtANewChapterAndAtLevelsThatOpenAFeature) {
    game.StartServices();
    HaveSeenTheDaysVipOffer();
    for (const int level : {18, 31, 75}) {
        Arrive(level, News::LevelOpened);
        game.Wait(5);
        // The golden pig flies into the bar on its level and offers itself.
        if (level == Vals::Inst()._goldenPigLevel) game.Press("Button_Close");
        game.Wait(1);
        // At these levels no start popup opens by itself after the reveal, and the tag on the
        // button has gone. The player then opens the level by hand, which must give exactly one
        // popup.
        EXPECT_EQ(StartPopups(), 0) << level;
        EXPECT_FALSE(Panels().ButtonOf(level)->NewItemTag()) << level;
        game.Press(fmt::format("Level{}", level));
        EXPECT_EQ(StartPopups(), 1) << level;
    }
}

TEST_F(WorldMap, TheRevealWaitsForTheRatingPrompt) {
    keys::WinTime.Set(2);
    UpdateHeart();
    Arrive(22, News::LevelOpened);
    EXPECT_TRUE(MapsManager::_inst->arrival.IsClickLockedByPopupShow());
    // Four seconds is well beyond the time a reveal takes once it may start, so a level still
    // pending here is being held back by the prompt.
    game.Wait(4);
    EXPECT_TRUE(getIsOpenNewLevel());
    game.Press("Button_Close");
    game.Wait(3);
    EXPECT_FALSE(getIsOpenNewLevel());
}

TEST_F(WorldMap, EndsATemporaryVipAndShowsTheBuildHintOnce) {
    SetVIPState(1);
    SetSantaClausAward(SantaClausAwardType::IsTempVip);
    // The status ends 60 seconds from now, and the wait of 61 seconds below passes that by one.
    // The second arrival must then find the player without it.
    SetTempVipEndStamp(static_cast<int64_t>(Time::LocalSeconds()) + 60);
    Prefs().SetInt("RepeatPutHouse", 1);
    Arrive(5);
    EXPECT_EQ(FindObject("FrameBig")->Get<Image>()->picture.name(), "map/parts/frame_big_gold");
    EXPECT_TRUE(FindObject("GuideHand"));
    game.Wait(61);

    Arrive(5);
    EXPECT_FALSE(IsVIPPlayer());
    EXPECT_FALSE(FindObject("GuideHand"));
}

using TopBar = MapTest;

/// The shapes of window that the game lays out for, from a wide 3:4 to a tall 9:21.
struct WindowShape {
    int width, height;
};
// The first two shapes share the ratio 3:4 but differ in pixels, so a layout that depends on pixel
// counts would show up between them.
constexpr WindowShape kEveryShape[] = {{720, 960}, {1080, 1440}, {540, 960}, {1080, 2400}, {1080, 2520}};
constexpr WindowShape kPhoneShapes[] = {{540, 960}, {720, 960}};

/// The levels on a chapter's first eleven hills: its first level, and every place that a button takes on each of the
/// hill templates, more than twice over.
constexpr int kFirstOfTheRun = 151, kLastOfTheRun = 183;

TEST(WorldMapOpening, BringsTheLevelJustOpenedToWhereNothingCoversIt) {
    // The 33 levels at two shapes make 66 games, each played from the level before up to the
    // reveal on the map.
    for (int opened = kFirstOfTheRun; opened <= kLastOfTheRun; ++opened) {
        for (const auto [width, height] : kPhoneShapes) {
            const int won = opened - 1;
            SCOPED_TRACE(fmt::format("after level {} at {}x{}", won, width, height));
            // Swapping the R at the end of the first row with the Y below it makes the second row
            // R R R, which meets the goal of three reds in the single move allowed.
            Game game({.width = width, .height = height});
            // The level is won by its one move.
            game.AddAsset(fmt::format("LevelRes/Maps/{}.txt", won),
                          Level().Goal(Red, 3).Moves(1).Stars(1, 2, 3).Pieces({"G B R", "R R Y"}).Text());
            MapTest::ArriveIn(game, won);
            // The day's offer and bonus count as dealt with before the level is played, or they
            // could stand over the map on the way back.
            SetShowVipTimeInDay(M_Functions::GetTodaysDate());
            SetDailyBonusClaimed();
            BoardDriver driver(game);
            FindWayIntoLevel(driver);
            Bot(driver).PlayLevel();
            // The reveal depends on a win, so a lost level ends the test here instead of failing
            // later for a less clear reason.
            ASSERT_EQ(driver.Result(), LevelResult::Won);
            PlayOnToTheMap(game);
            // Once revealed, the level's button is seen whole: under neither the map's controls, nor its drawer, nor
            // the other levels of its hill.
            ASSERT_TRUE(game.WaitUntil([] { return !getIsOpenNewLevel(); }, 10));
            game.Wait(2);
            // The start popup that the reveal offers is closed, as a player looking at the map would.
            if (StartPopups() > 0) game.PressWhenReady("Button_Close");
            game.Wait(1);
            EXPECT_EQ(MapTest::NotSeenWholeThroughTheBeat(game, opened), std::nullopt);
        }
    }
}

TEST(WorldMapOpening, ShowsTheCurrentLevelWholeWhenComingFromTheTitle) {
    for (const auto [width, height] : kEveryShape) {
        Game game({.width = width, .height = height});
        for (int level = kFirstOfTheRun; level <= kLastOfTheRun; ++level) {
            SCOPED_TRACE(fmt::format("level {} at {}x{}", level, width, height));
            // The game is built once per shape and restarted for each level. The save is written
            // after the restart and before the title, so the map opens from that progress.
            game.Restart();
            MapTest::ComeAsFarAs(game, level);
            // A returning player, who has answered the privacy notice and seen the day's offer.
            SetShowVipTimeInDay(M_Functions::GetTodaysDate());
            SetDailyBonusClaimed();
            // A fatal check inside the helper would only return from the helper. The wrapper stops
            // the test as well, so the button isn't looked for on a map that was never reached.
            ASSERT_NO_FATAL_FAILURE(MapTest::ComeFromTheTitle(game));
            EXPECT_EQ(MapTest::NotSeenWholeThroughTheBeat(game, level), std::nullopt);
        }
    }
}

TEST_F(TopBar, GivesEveryKindOfProgressFlightItsOwnPlacesToLand) {
    Arrive(30);
    // The map's own places, and the slots that the kinds name; every slot of the bar is one of them.
    std::set<std::string_view> slots;
    using enum LF_FlyItemType;
    for (const LF_FlyItemType own : {Task, GoldPig, MainActivity, OtherActivity}) slots.insert(EnumName(own));
    int namedByKinds = 0;
    for (const std::string_view name : EventKindNames()) {
        const char* slot = FindEventKind(name)->flight;
        // Kinds with a null or empty flight name have no place of their own and aren't counted.
        if (!slot || !*slot) continue;
        slots.insert(slot);
        ++namedByKinds;
    }
    // The set drops duplicates, so the sizes agree only if no two kinds share a name and none
    // takes one of the map's four. With five kinds named and two of them alike, the set would hold
    // 8 and not 9.
    EXPECT_EQ(slots.size(), 4 + namedByKinds);
    const std::vector<std::string_view> offered = HeadInMap::Instance->FlySlotNames();
    EXPECT_EQ(slots, std::set<std::string_view>(offered.begin(), offered.end()));
    std::set<Object*> places;
    for (const std::string_view name : slots) {
        const HeadInMap::FlySlot slot = HeadInMap::Instance->FlySlotNamed(name);
        for (const Ref<Object> place : {slot.landing, slot.count, slot.countReturn}) {
            ASSERT_TRUE(place) << name;
            places.insert(place.get());
        }
    }
    // Each slot contributes a landing, a count and a place of return. As the set keeps distinct
    // objects, one object used twice would leave it short of three per slot.
    EXPECT_EQ(places.size(), 3 * slots.size());
    EXPECT_TRUE(HeadInMap::Instance->HeartArea() && HeadInMap::Instance->GoldArea());
}

TEST_F(TopBar, CountsDownToEachLifeByTheWallClock) {
    UpdateHeart();
    setHeart(3);
    // 1745 seconds are 29:05. Two seconds later 1743 are left, so moving the clock by 1743 + 1260
    // brings the fourth life and takes 1260 off the next wait of 1800, leaving 540, or 09:00. The
    // last move of 541 passes that by a second and fills the hearts.
    setTimer(1745);
    Arrive(5);
    EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"3", "29:05"}));
    game.Wait(2);
    EXPECT_TRUE(game.Shows("29:03"));
    game.MoveClock(1743 + 1260);
    game.Step();
    EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"4", "09:00"}));
    game.MoveClock(541);
    game.Step();
    EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"5", "Full"}));
}

TEST_F(TopBar, OffersLivesOnlyOnceUnlimitedOnesHaveRunOut) {
    // 3605 seconds are 1:00:05, so two seconds of waiting leave 01:00:03. Until they run out, a
    // press on the heart must open nothing.
    SetUnlimitedLivesTimeStamp(3605, ResourceItemType::Test);
    Arrive(5);
    game.Wait(2);
    EXPECT_TRUE(game.Shows("01:00:03"));
    game.Press("Heart");
    game.Wait(1);
    EXPECT_FALSE(game.FindButton("Button_Close"));

    game.MoveClock(3605);
    game.Step();
    EXPECT_TRUE(game.Shows("Full"));
    game.Press("Heart");
    game.Wait(1);
    EXPECT_TRUE(game.FindButton("Button_Close"));
}

TEST_F(TopBar, ACoinFlightCreditsAtOnceAndCountsUp) {
    Arrive(5);
    const Ref<Text> label = FindObject("Golds")->Get<Text>("Count");
    std::vector<std::string> counts;
    HeadInMap::Instance->AddGoldFly(
        51, ResourceItemType::Test, 0, [&] { counts.push_back(label->text()); }, true);
    // The save holds the coins before the flight has landed; the label catches up afterwards.
    EXPECT_EQ(GetPlayerGold(), 51);
    game.Wait(2);
    // The 51 coins are counted in ten steps of 5, with the odd one added to the first: 6, then
    // nine times 5 more. The callback reads the label at each step, so the list ends on the exact
    // sum.
    EXPECT_THAT(counts, testing::ElementsAre("6", "11", "16", "21", "26", "31", "36", "41", "46", "51"));

    // With false as the last argument the coins fly for show: neither the save nor the label may
    // move from 51.
    HeadInMap::Instance->AddGoldFly(50, ResourceItemType::Test, 0, nullptr, false);
    game.Wait(2);
    EXPECT_EQ(GetPlayerGold(), 51);
    EXPECT_EQ(label->text(), "51");
}

TEST_F(TopBar, MovesOutOfSightAndBackAndCanWipeTheSave) {
    game.StartServices();
    HaveSeenTheDaysVipOffer();
    Arrive(40);
    game.Wait(2);
    HeadInMap::Instance->MoveInCamera(false);
    EXPECT_FALSE(game.FindButton("Golds"));
    HeadInMap::Instance->MoveInCamera(true);
    EXPECT_TRUE(game.FindButton("Golds"));
    // Puts a building into the save first, as otherwise the check for an empty island after the
    // wipe would prove nothing.
    BHMapDao::SetBuilding({28, 37}, "pingfang", {3, 3}, false);
    HeadInMap::Instance->ClearData();
    EXPECT_TRUE(VIdideData::Data().map.building.Nodes().empty());
    game.Wait(2);
    // A new player is greeted by the island's guide.
    EXPECT_TRUE(game.FindButton("GuideNext"));
    // Checked again once the guide has begun, so that nothing kept in memory has been written back
    // over the wiped save.
    EXPECT_TRUE(VIdideData::Data().map.building.Nodes().empty());
}

}  // namespace
}  // namespace quintaro

namespace quintaro {
namespace {

using TopBarWish = MapTest;

TEST_F(TopBarWish, TheFigureGreetsTheWishAndTheBubbleShowsItsProgressOrTheFinishedList) {
    Arrive(12);
    game.Wait(0.2);
    const Ref<Object> head = HeadInMap::Instance->object()->FindDeep("WishHead");
    ASSERT_TRUE(head);
    const Ref<Skeleton> figure = head->FindDeep("Face")->Get<Skeleton>();
    const Ref<Object> bubble = head->Child("Bubble");
    const Ref<Image> bar = bubble->FindDeep("fill")->Get<Image>();
    const Ref<Text> count = bubble->FindDeep("Count")->Get<Text>();
    // Read soon after arrival, while the greeting still plays; 1.5 seconds later the figure has
    // gone over to its idle clip and the bubble is out.
    EXPECT_EQ(figure->ClipName(), "TX_cf1");
    game.Wait(1.5);
    EXPECT_EQ(figure->ClipName(), "TX_xh1");
    EXPECT_TRUE(bubble->activeSelf());

    struct Case {
        int current, total;
        float fill;
        const char* text;
    };
    // The bar fills to the plain share plus 0.003, held at 1: 3 of 10 gives 0.303, 0 of 5 still
    // shows 0.003, and 10 of 10 stays at 1. The tolerance of 1e-4 is fine enough to notice if the
    // extra were lost.
    for (const Case& each : {Case{3, 10, 0.303f, "3/10"}, Case{10, 10, 1, "10/10"}, Case{0, 5, 0.003f, "0/5"}}) {
        SCOPED_TRACE(each.text);
        HeadInMap::Instance->SetWishListProGressRateCount(each.current, each.total);
        EXPECT_NEAR(bar->fillAmount, each.fill, 1e-4);
        EXPECT_EQ(count->text(), each.text);
    }

    // A rise of the wish's progress is news once.
    VIdideData::Data().wishList.mItem1.mProcess += 1;
    // The first call reports the rise and takes note of it, so the second finds nothing new.
    // Calling it has an effect, and the order of these two checks matters.
    EXPECT_TRUE(HeadInMap::Instance->RefershWishListStatus());
    EXPECT_FALSE(HeadInMap::Instance->RefershWishListStatus());
    // A wish that has come true is cheered with the bigger clip, and then the happier idle.
    VIdideData::Data().wishList.mItem1.mProcess += 99;
    HeadInMap::Instance->RefershWishListStatus();
    EXPECT_EQ(figure->ClipName(), "TX_cf2");
    game.Wait(2.5);
    EXPECT_EQ(figure->ClipName(), "TX_xh2");
    EXPECT_FALSE(bubble->activeSelf());

    // The finished list shows no count and a full bar, whatever it is told.
    VIdideData::Data().wishList.mNewestID = WishListLogic::CompleteAllMisson;
    HeadInMap::Instance->SetWishListProGressRateCount(3, 10);
    EXPECT_EQ(count->text(), "");
    EXPECT_FALSE(bubble->activeSelf());
    EXPECT_EQ(bar->fillAmount, 1);
}

}  // namespace
}  // namespace quintaro
