/*
 * Checks where the reward popup places and how it labels its rewards, when it calls back, and how
 * the toast animates its text and leaves. Placement and labels are static functions and need no
 * game; the timed cases start a Game with its services and bracket each moment between two waits.
 */
#include "toolkit/reward_claim_popup.h"

#include <gtest/gtest.h>

#include "support/game.h"
#include "toolkit/game_toast.h"

namespace quintaro {
namespace {

using enum RewardClaimItemType;
using Rewards = RewardClaimPopup::Rewards;

TEST(RewardPopup, LaysOutAnArchAndLabelsEachKind) {
    // The arch is centred on x 0. The first of two rewards sits 175 to the left, and the last of
    // four is 450 to the right and 155 lower than the second.
    EXPECT_EQ(RewardClaimPopup::PlaceOf(0, 1), Vec2(0, 320));
    EXPECT_EQ(RewardClaimPopup::PlaceOf(0, 2), Vec2(-175, 320));
    EXPECT_EQ(RewardClaimPopup::PlaceOf(1, 4), Vec2(-150, 320));
    EXPECT_EQ(RewardClaimPopup::PlaceOf(3, 4), Vec2(450, 165));

    // Timed kinds read their number as minutes and switch to hours for larger ones, so 120 gives 2
    // h. An empty label is expected where no amount is shown.
    const std::pair<RewardClaimItemData, const char*> labels[] = {{{Gold, 100}, "x100"},
                                                                  {{FreeHeart, 30}, "30 min"},
                                                                  {{FreeRocket, 120}, "2 h"},
                                                                  {{Item_3, 1}, ""},
                                                                  {{NoAds, 1}, ""}};
    for (const auto& [reward, label] : labels) EXPECT_EQ(RewardClaimPopup::LabelOf(reward), label);
}

TEST(RewardPopup, ShowsEveryKindAndCallsBackOnceAtItsEnd) {
    Game game;
    game.StartServices();
    Rewards all;
    for (const RewardClaimItemType type : EnumValues<RewardClaimItemType>()) all.push_back({type, 1, 7});
    std::vector<size_t> calls;
    const Ref<RewardClaimPopup> popup = RewardClaimPopup::Create();
    popup->Init(all, [&](const Rewards& shown) { calls.push_back(shown.size()); });

    game.Wait(2.4);
    EXPECT_TRUE(calls.empty());
    game.Wait(0.2);
    // The braces make a vector with one element, so this fails on a missing call, on a second call
    // and on a wrong number of rewards.
    EXPECT_EQ(calls, std::vector{all.size()});
    EXPECT_FALSE(popup);
}

TEST(RewardPopup, WaitsForTheGiftBoxToOpen) {
    Game game;
    game.StartServices();
    bool done = false;
    RewardClaimPopup::Create()->Init(
        {{Gold, 5}}, [&](const Rewards&) { done = true; }, 0.5f, true);
    // The same popup without the last two arguments calls back between 2.4 and 2.6 seconds; here
    // it must still be waiting at 3.5.
    game.Wait(3.5);
    EXPECT_FALSE(done);
    game.Wait(1);
    EXPECT_TRUE(done);
}

TEST(Toast, CyclesItsDotsUntilANewTextTakesOverAndThenLeaves) {
    Game game;
    game.StartServices();
    const Ref<GameToast> toast = GameToast::Create();
    toast->SetText("Purchasing", 30, true);
    // Puts every check in the middle of a one-second step, away from the moment the dots change.
    // The texts are padded with spaces to equal length, and the fifth shows the cycle starting
    // over.
    game.Wait(0.5);
    for (const char* text : {"Purchasing   ", "Purchasing.  ", "Purchasing.. ", "Purchasing...", "Purchasing   "}) {
        EXPECT_TRUE(game.Shows(text)) << text;
        game.Wait(1);
    }

    toast->SetText("Done", 1.2f);
    game.Wait(1.9);
    EXPECT_TRUE(game.Shows("Done"));
    toast->SetText("Wait, there is more", 1.2f);  // while it is sliding away
    // The new text gets its whole time even though the toast was already leaving: it still exists
    // after 2.1 seconds and is gone by 2.3.
    game.Wait(2.1);
    EXPECT_TRUE(toast);
    game.Wait(0.2);
    EXPECT_FALSE(toast);
}

}  // namespace
}  // namespace quintaro
