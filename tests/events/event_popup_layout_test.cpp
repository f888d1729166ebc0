#include <gtest/gtest.h>

#include <functional>

#include "core/events/activity_config.h"
#include "core/save/daily_rewards.h"
#include "core/save/game_data.h"
#include "core/text/language_type.h"
#include "core/util/wall_clock.h"
#include "events/manager/activity_manage.h"
#include "events/map/reward_pack.h"
#include "events/popups/monthly_calendar.h"
#include "support/game.h"

namespace quintaro {
namespace {

using namespace M_GameData;

constexpr int kFurthest = 150;

int Today() {
    return M_Functions::GetTodaysDate();
}

void StartEnergy(const ActivityInfo& info) {
    ActivityManage::RefreshActivityEnergy(info, static_cast<int>(info.name) - static_cast<int>(ActivityName::Empty),
                                          false);
}
void StartSolo(const ActivityInfo& info) {
    ActivityManage::RefreshActivity(info, static_cast<int>(info.name));
}
/// The joker's day begins as the arrival that drew it ends, with its chests just ahead.
void StartJoker(const ActivityInfo&) {
    RefreshJoker();
}

struct KindCase {
    ActivityName kind;
    /// The map button that opens its popup.
    const char* mapButton;
    void (*start)(const ActivityInfo&);
    std::vector<const char*> buttons;
    /// The valentine week lies in its own days of the calendar.
    const char* clock = "2024-03-05T12:00:00";
};

const KindCase kKinds[] = {
    {ActivityName::OneWin, "MainActivity", StartEnergy, {"Play", "Button_Close"}},
    {ActivityName::TotalWin, "MainActivity", StartEnergy, {"Play", "Button_Close"}},
    {ActivityName::Pearl, "OtherActivity", StartSolo, {"Play", "Button_Close", "Slot10"}},
    {ActivityName::RichMan, "OtherActivity", StartSolo, {"Dice", "Button_Close", "Point26"}},
    {ActivityName::DoubleSweet,
     "DoubleSweet",
     [](const ActivityInfo&) { ResetDoubleSweetActivity(); },
     {"Button_Close"}},
    {ActivityName::Joker, "Joker", StartJoker, {"Play", "Button_Close", "Chest1", "Chest3"}},
    {ActivityName::LilySale,
     "LilySale",
     [](const ActivityInfo&) { RefreshLilySale(Today()); },
     {"Play", "Button_Close"}},
    {ActivityName::LuckyEggs,
     "StableActivity",
     [](const ActivityInfo&) { RefreshLuckyEggs(Today()); },
     {"Play", "Button_Close", "Chest"}},
    {ActivityName::CandyBoom,
     "RandomActivity",
     [](const ActivityInfo&) { RefreshCandyBoom(Today()); },
     {"Play", "Button_Close", "Prize"}},
    {ActivityName::DeliciousCandy,
     "DeliciousCandy",
     [](const ActivityInfo&) { RefreshDeliciousCandy(Today()); },
     {"Play", "Button_Close"}},
    {ActivityName::Watering,
     "WateringTree",
     [](const ActivityInfo&) { ResetWateringActivity(); },
     {"Water", "Button_Close"}},
    {ActivityName::Fertilizer,
     "Fertilizer",
     [](const ActivityInfo&) { ResetFertilizerActivity(); },
     {"Flower1", "Flower9", "Button_Close"}},
    {ActivityName::ValentineDay,
     "ValentineDay",
     [](const ActivityInfo&) {},
     {"Button_Close", "Prize1", "Prize4"},
     "2020-02-10T12:00:00"},
};

/// On the map of a player far enough for every kind, with nothing due on arrival but what `start` begins.
void Arrive(Game& game, const std::function<void()>& start) {
    game.StartServices();
    keys::LastLevel.Set(kFurthest);
    SetGameMapID(GetMapIdFromMapLevel(kFurthest));
    SetMonthlyActivityCalendarRefreshTime(M_Functions::CurrentMonth());
    SetRefreshActivityDay(M_Functions::GetTodaysDate());
    SetDailyBonusClaimed();
    SetShowVipTimeInDay(M_Functions::GetTodaysDate());
    PassTheIslandsFirstGuide();
    start();
    game.Open("MapSence");
    game.Wait(3);
}

/// With that kind started, its popup opened from its button on the map and come to rest.
void Open(Game& game, const KindCase& c) {
    Arrive(game, [&c] { c.start(*Activity_Config::Inst().GetActivityInfo(c.kind)); });
    // The arrival shows some kinds' popups by itself, on their first day.
    if (ActivityManage::Instance->PopupOf(c.kind)) return;
    game.PressWhenReady(c.mapButton, 5);
    game.Wait(3);
}

TEST(EventPopupLayouts, EveryButtonLiesWhollyOnTheScreenInEveryShape) {
    const GameOptions devices[] = {{.width = 405, .height = 720, .locale = "ja"},
                                   {.width = 324, .height = 720, .locale = "de"},
                                   {.width = 540, .height = 720, .locale = "ru"}};
    for (const GameOptions& shape : devices) {
        for (const KindCase& c : kKinds) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", EnumName(c.kind), shape.width, shape.height));
            GameOptions device = shape;
            device.clock = c.clock;
            Game game(device);
            Open(game, c);
            ASSERT_TRUE(ActivityManage::Instance->PopupOf(c.kind));
            const Rect view{-Screen::ViewSize() / 2.0f, Screen::ViewSize() / 2.0f};
            for (const char* name : c.buttons) {
                const auto button = game.FindButton(name);
                ASSERT_TRUE(button) << name;
                const Rect box = button->object->worldRect();
                EXPECT_EQ(view.Intersection(box), box) << name;
                // A bare hit area over a picture draws nothing of its own.
                const bool bare = button->object->childCount() == 0 && !button->object->Get<Image>();
                if (!bare) {
                    EXPECT_EQ(game.Unseen(button->object), std::nullopt) << name;
                }
            }
        }
    }
}

/// The calendar's tiles of the rows that its view holds whole, each drawn uncut and seen whole: none lies under the
/// header above the view, nor is cut by the view's edge.
void ExpectRowsSeenWhole(Game& game, const MonthlyActivityCalendarManager& calendar, int firstRow, int rows) {
    const std::vector<ActivityName>& order = calendar.order();
    for (int n = firstRow * 2; n < std::min<int>(order.size(), (firstRow + rows) * 2); ++n) {
        SCOPED_TRACE(fmt::format("row {}, {}", n / 2, EnumName(order[n])));
        const Ref<Object> tile =
            calendar.object()->Find(fmt::format("Scaler/Scaler/View/Tiles/{}", EnumName(order[n])));
        bool cut = false;
        ASSERT_TRUE(Game::DrawnBox(tile, &cut));
        EXPECT_FALSE(cut) << "cut by the view's edge";
        EXPECT_EQ(game.NotSeenWhole(tile), std::nullopt);
    }
}

TEST(EventPopupLayouts, TheCalendarsRowsInItsViewAreDrawnWholeClearOfItsHeaderAndEdgesAtTheTopAndAtTheEnd) {
    const GameOptions devices[] = {{.width = 540, .height = 960, .locale = "en"},
                                   {.width = 720, .height = 960, .locale = "de"},
                                   {.width = 405, .height = 720, .locale = "ja"},
                                   {.width = 324, .height = 720, .locale = "ru"},
                                   {.width = 540, .height = 720, .locale = "fr"}};
    // The view holds two rows whole in every shape, the third only in part.
    constexpr int kWholeRows = 2;
    for (const GameOptions& device : devices) {
        SCOPED_TRACE(fmt::format("{}x{} in {}", device.width, device.height, device.locale));
        Game game(device);
        // A kind finished since the calendar was last shown: the arrival ends in it.
        Arrive(game, [] { FinishActivityOnce(ActivityName::DeliciousCandy); });
        const auto calendar = [] { return FindComponent<MonthlyActivityCalendarManager>(); };
        ASSERT_TRUE(game.WaitUntil([&] { return static_cast<bool>(calendar()); }, 5));
        game.Wait(3);
        const int rows = (calendar()->tiles() + 1) / 2;
        ASSERT_GT(rows, kWholeRows);
        ExpectRowsSeenWhole(game, *calendar(), 0, kWholeRows);

        // The player scrolls the view to its end with a swipe up.
        const Vec2 middle(device.width / 2.0f, device.height * 0.7f);
        game.Drag(middle, middle - Vec2(0, device.height * 0.5f), 10);
        game.Wait(2);
        ExpectRowsSeenWhole(game, *calendar(), rows - kWholeRows, kWholeRows);
    }
}

TEST(EventPopupLayouts, EveryShownTextFitsWithoutShrinkingFarInEveryLanguage) {
    for (const char* locale : {"en", "de", "fr", "es", "it", "ru", "ja", "zh_CN", "zh_TW"}) {
        for (const KindCase& c : kKinds) {
            SCOPED_TRACE(fmt::format("{} in {}", EnumName(c.kind), locale));
            Game game({.clock = c.clock, .width = 540, .height = 960, .locale = locale});
            Open(game, c);
            ASSERT_TRUE(ActivityManage::Instance->PopupOf(c.kind));
            for (const Ref<Text> text : game.ShownTexts())
                EXPECT_TRUE(IsReadable(*text)) << text->text() << " at " << text->FittedSize() / text->fontSize;
        }
    }
}

TEST(EventPopupLayouts, NoLineOfAJapanesePopupBeginsWithTheParticleThatEndsThePhraseBeforeIt) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(EnumName(c.kind));
        Game game({.clock = c.clock, .width = 540, .height = 960, .locale = "ja"});
        Open(game, c);
        ASSERT_TRUE(ActivityManage::Instance->PopupOf(c.kind));
        for (const Ref<Text> text : game.ShownTexts()) {
            for (const std::string& line : text->Lines()) EXPECT_FALSE(line.starts_with("を")) << text->text();
        }
    }
}

TEST(EventPopupLayouts, TheMapsPackNamesItsGiftsReadablyInEveryLanguage) {
    for (const char* locale : {"en", "de", "fr", "es", "it", "ru", "ja", "zh_CN", "zh_TW"}) {
        SCOPED_TRACE(locale);
        Game game({.width = 540, .height = 960, .locale = locale});
        Arrive(game, [] {});
        // The wins board's first box: minutes of unlimited lives, whose name is the longest of the gifts'.
        SetActivityEnergyTotalWinCurLv(2);
        PopupPackInMap::Open(ActivityName::TotalWin, {});
        ASSERT_TRUE(game.WaitUntil([&game] { return game.FindButton("Open").has_value(); }, 5));
        game.Wait(1);
        for (const Ref<Text> text : game.ShownTexts())
            EXPECT_TRUE(IsReadable(*text)) << text->text() << " at " << text->FittedSize() / text->fontSize;
    }
}

}  // namespace
}  // namespace quintaro
