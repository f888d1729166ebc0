// The popups of the map's offers and events, at the shapes of the screens that the game runs on and in its languages.
#include "core/events/activity_config.h"
#include "core/tuning/vals.h"
#include "events/manager/activity_manage.h"
#include "events/map/reward_box.h"
#include "map/map_test.h"
#include "map/top_bar.h"
#include "shop/daily/daily_bonus.h"
#include "shop/offers/once_more.h"
#include "support/screens.h"

namespace quintaro {
namespace {

using namespace M_GameData;

// Serves both as the last level reached and as the level from which the map to open is found, so
// the two can't disagree.
constexpr int kFurthest = 100;

// One row of the table below. The open function runs on a map already cleared of popups, and the
// buttons are looked up by object name some seconds later, so a row must list what is there after
// any press that open makes itself.
struct MapScreen {
    const char* name;
    std::function<void(Game&)> open;
    /// The buttons that the screen offers once it has come to rest.
    std::vector<const char*> buttons;
};

// Both tests go through these rows and start a new game for each, so a bonus claimed in one row is
// unclaimed again in the next. A popup that has a button on the map is mostly opened by pressing
// it; others are created or opened by a direct call.
const MapScreen kScreens[] = {
    {"daily bonus", [](Game&) { DailyBonus::Open(); }, {"Claim"}},
    {"daily bonus claimed",
     [](Game& game) {
         DailyBonus::Open();
         game.PressWhenReady("Claim");
     },
     {"Video"}},
    {"free coins", [](Game& game) { game.PressWhenReady("GoldAds"); }, {"Watch", "Button_Close"}},
    {"novice", [](Game&) { Instantiate(Template("LevelRes/Offers/Novice")); }, {"BuyPack", "Button_Close"}},
    {"weekly", [](Game& game) { game.PressWhenReady("Weekly"); }, {"BuyPack", "Button_Close"}},
    {"golden pig", [](Game& game) { game.PressWhenReady("GoldPig"); }, {"BuyPig", "Button_Close"}},
    {"vip", [](Game& game) { game.PressWhenReady("SpecialOffer"); }, {"BUY", "Button_Close"}},
    {"summer sale", [](Game& game) { game.PressWhenReady("SkinSale"); }, {"BuySkin", "Left", "Right", "Button_Close"}},
    {"once more",
     [](Game&) {
         Instantiate(Template("LevelRes/Offers/OnceMore"))
             ->Get<PopupOnceMore>()
             ->InitPack(
                 1, false,
                 {{ActivityRewardType::Gold, 50}, {ActivityRewardType::Rocket, 2}, {ActivityRewardType::FreeHeart, 30}},
                 {});
     },
     {"Video", "Button_Close"}},
    {"ice ladder", [](Game& game) { game.PressWhenReady("OtherActivity"); }, {"Play", "Button_Close"}},
    {"delicious candy", [](Game& game) { game.PressWhenReady("DeliciousCandy"); }, {"Play", "Button_Close"}},
    {"calendar",
     [](Game&) { ActivityManage::Instance->OpenMonthlyActivityCalendarUI(false, false); },
     {"Prize1", "Prize2", "Button_Close"}},
    {"reward pack",
     [](Game& game) {
         // Opening the rewards brings up a box first, and the Open button is expected after that
         // box has been pressed.
         EventRewardBox::Instance->OpenRewards(ActivityName::Ice, 1, [] {});
         game.PressWhenReady("Box");
     },
     {"Open"}},
};

/// A map at a level where every offer can show, with an Ice ladder and the candy running and the pig ready to buy.
void Show(Game& game, const MapScreen& screen) {
    game.StartServices();
    AnswerVideos(StandIn::Answer::Accept);
    SetRefreshActivityDay(M_Functions::GetTodaysDate());
    ActivityManage::RefreshActivity(*Activity_Config::Inst().GetActivityInfo(ActivityName::Ice), 0);
    RefreshDeliciousCandy(M_Functions::GetTodaysDate());
    SetGoldenPigBuyTimeWeekly(M_Functions::CurrentWeek());
    SetGoldenPigCoinNum(Vals::Inst().goldenPigBuyAmount);
    // Marks the day's offer as already seen, so that it doesn't come up by itself on arrival; the
    // vip row opens it from its button.
    SetShowVipTimeInDay(M_Functions::GetTodaysDate());
    keys::LastLevel.Set(kFurthest);
    SetMonthlyActivityCalendarRefreshTime(M_Functions::CurrentMonth());
    PassTheIslandsFirstGuide();
    SetGameMapID(GetMapIdFromMapLevel(kFurthest));
    game.Open("MapSence");
    // The arrival's own popups have shown and gone.
    game.Wait(8);
    // Closes what still stands open, with two seconds after each for another to appear. The limit
    // of four keeps the loop from running on if a popup keeps coming back.
    for (int closes = 0; closes < 4 && game.FindButton("Button_Close"); ++closes) {
        game.Press("Button_Close");
        game.Wait(2);
    }
    screen.open(game);
    game.Wait(5);
}

// Three devices with 13 screens each make 39 games. The trace names the screen, size and language,
// as a bare button name would not tell which of them failed.
TEST(MapScreenLayouts, EveryButtonLiesWhollyOnTheScreenInEveryShape) {
    const GameOptions devices[] = {{.width = 405, .height = 720, .locale = "ja"},
                                   {.width = 324, .height = 720, .locale = "de"},
                                   {.width = 540, .height = 720, .locale = "ru"}};
    for (const GameOptions& device : devices) {
        for (const MapScreen& screen : kScreens) {
            SCOPED_TRACE(fmt::format("{} at {}x{} in {}", screen.name, device.width, device.height, device.locale));
            Game game(device);
            Show(game, screen);
            // World coordinates have their origin at the middle of the screen, so the view reaches
            // half its size to either side.
            const Rect view{-Screen::ViewSize() / 2.0f, Screen::ViewSize() / 2.0f};
            for (const char* name : screen.buttons) {
                const auto button = game.FindButton(name);
                EXPECT_TRUE(button) << name;
                // A missing button has been reported by the line above. Skipping it avoids reading
                // through an empty result and still lets the row's other buttons be checked.
                if (!button) continue;
                const Rect box = button->object->worldRect();
                // The intersection equals the box only when no part of it sticks out: a button 10
                // units over the right edge would lose that strip and differ. The next check is
                // separate, since a button inside the view can still be covered.
                EXPECT_EQ(view.Intersection(box), box) << name;
                EXPECT_EQ(game.Unseen(button->object), std::nullopt) << name;
            }
            EXPECT_EQ(Errors::Count(), 0);
        }
    }
}

TEST(MapScreenLayouts, EveryShownTextFitsWithoutShrinkingFarInEveryLanguage) {
    for (const char* locale : {"en", "de", "ru", "ja"}) {
        for (const MapScreen& screen : kScreens) {
            SCOPED_TRACE(fmt::format("{} in {}", screen.name, locale));
            Game game({.width = 540, .height = 960, .locale = locale});
            Show(game, screen);
            for (const Ref<Text> text : game.ShownTexts())
                EXPECT_TRUE(IsReadable(*text)) << text->text() << " at " << text->FittedSize() / text->fontSize;
        }
    }
}

}  // namespace
}  // namespace quintaro
