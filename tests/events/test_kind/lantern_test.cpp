#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/save/calendar.h"
#include "events/event_popup_test.h"
#include "events/popups/monthly_calendar.h"
#include "events/test_kind/lantern.h"
#include "support/bot.h"
#include "support/level_builder.h"
#include "support/player.h"
#include "support/source_tree.h"

namespace quintaro {
namespace {

using namespace M_GameData;

/// Below every kind of the game's own, so that the day's draw has none but the lanterns to draw.
constexpr int kBelowEveryKind = 15;
constexpr int kCoins = 70;

/// The game's configuration of the kinds with the lanterns' row added to a group.
std::string ConfigWithLanterns() {
    std::ifstream file(SourceTree() / "assets/LevelRes/Activity_Config.json");
    std::stringstream text;
    text << file.rdbuf();
    std::string config = text.str();
    const std::string group = R"({"groupType": "Other", "activityInfos": [)";
    const auto at = config.find(group);
    EXPECT_NE(at, std::string::npos);
    config.insert(at + group.size(), fmt::format(R"(
      {{"name": "Lantern", "power": 10, "unlockLevel": 10, "duration": 48, "bShowInMonth": true,
       "calendarNormalIcon": "ui/icons/star", "rewardGroups": [
        {{"RewardLevel": 1, "RewardCount": 1, "rewardPairGroup": [{{"type": "Gold", "number": {}}}]}}]}},)",
                                                 kCoins));
    return config;
}

/// The lanterns' popup: a count of those lit and a claim.
constexpr char kPopup[] = R"({"extends": "UI/Popup", "LanternPopup": {"m_Scaler": "Scaler/Scaler",
  "count": "Scaler/Scaler/Count", "claim": "Scaler/Scaler/Claim"},
 "with": {"Button_Close": {"Button": {"onClick": "close"}}, "Scaler/Scaler": {"children": [
  {"name": "Lantern", "pos": [0, 200], "size": [300, 300], "Image": {"picture": "ui/icons/star", "keepAspect": true}},
  {"name": "Count", "extends": "UI/Label", "vars": {"font": 80}, "pos": [0, -50], "size": [400, 100]},
  {"name": "Claim", "extends": "UI/Button", "vars": {"key": "btt_claim", "c": "G"}, "pos": [0, -350],
   "Button": {"onClick": "claim"}}]}}})";

class AddedKind : public EventPopupTest {
protected:
    void SetUp() override {
        game.AddAsset("LevelRes/Activity_Config.json", ConfigWithLanterns());
        game.AddAsset(std::string(Lanterns::kPopup) + ".json", kPopup);
        // The furthest level is won by its one move.
        game.AddAsset(fmt::format("LevelRes/Maps/{}.txt", kBelowEveryKind),
                      Level().Goal(Red, 3).Moves(1).Stars(1, 2, 3).Pieces({"G B R", "R R Y"}).Text());
        game.StartServices();
        SetDailyBonusClaimed();
        dayDrawn = false;
    }

    static Ref<Lanterns::LanternPopup> Popup() { return PopupOf<Lanterns::LanternPopup>(); }

    /// Opens the lanterns' popup from their button on the map.
    void OpenThePopup() {
        game.PressWhenReady(Lanterns::kName);
        ASSERT_TRUE(game.WaitUntil([] { return static_cast<bool>(Popup()); }, 3));
        game.Wait(1);
    }
};

TEST_F(AddedKind, IsDrawnShowsItsButtonAndPopupCountsAWonLevelPaysItsPackAndStampsTheCalendar) {
    HaveSeenTheDaysVipOffer();
    Arrive(kBelowEveryKind);
    game.Wait(2);
    // The day's draw has nothing else to draw.
    EXPECT_GT(Lanterns::SecondsLeft(), 0);
    const auto button = game.FindButton(Lanterns::kName);
    ASSERT_TRUE(button);
    EXPECT_EQ(game.Unseen(button->object), std::nullopt);
    OpenThePopup();
    EXPECT_EQ(game.Unseen(Popup()->object()->FindDeep("Lantern")), std::nullopt);
    EXPECT_TRUE(game.Shows("0/1"));
    EXPECT_FALSE(game.FindButton("Claim")) << "nothing to claim before a win";
    game.PressWhenReady("Button_Close");
    game.Wait(1.5);

    BoardDriver driver(game);
    FindWayIntoLevel(driver);
    Bot(driver).PlayLevel();
    ASSERT_EQ(driver.Result(), LevelResult::Won);
    // The won popup tells the kinds as it opens, after the bonus phase.
    EXPECT_TRUE(game.WaitUntil([] { return Lanterns::keys::Lit.Get() == 1; }, 20));
    game.Wait(2);
    EXPECT_EQ(Lanterns::keys::Lit.Get(), 1) << "one win lights one";

    // Back on the map, the lit lantern flies onto the button.
    HaveSeenTheDaysVipOffer();
    Arrive(kBelowEveryKind + 1);
    EXPECT_TRUE(game.WaitUntil([this] { return game.Shows("+1"); }, 5));
    game.Wait(4);
    OpenThePopup();
    EXPECT_TRUE(game.Shows("1/1"));
    const int stamps = MonthlyActivityCalendarStamp();
    game.PressWhenReady("Claim");
    EXPECT_EQ(Claim(), kCoins);
    EXPECT_TRUE(Lanterns::keys::Paid.Get());
    EXPECT_TRUE(IsActivityHaveFinished(Lanterns::Kind()));
    EXPECT_EQ(MonthlyActivityCalendarStamp(), stamps + 1);
    EXPECT_FALSE(Popup());

    // The next arrival ends in the calendar, with the lanterns' tile stamped.
    HaveSeenTheDaysVipOffer();
    Arrive(kBelowEveryKind + 1);
    ASSERT_TRUE(game.WaitUntil([] { return static_cast<bool>(FindComponent<MonthlyActivityCalendarManager>()); }, 5));
    game.Wait(3);
    const Ref<Object> tile = FindComponent<MonthlyActivityCalendarManager>()->object()->FindDeep(Lanterns::kName);
    ASSERT_TRUE(tile);
    EXPECT_EQ(game.Unseen(tile->FindDeep("Stamp")), std::nullopt);
    EXPECT_FALSE(game.FindButton(Lanterns::kName)) << "a paid kind's button is gone";
}

}  // namespace
}  // namespace quintaro
