/*
 * Opens the event gift pack on the map, presses its Receive button and checks where the rewards
 * were laid out and what was handed to the callback. The fixture arrives on the map first, and its
 * callback keeps one list for each call, so the size of the record counts the hand-overs.
 */
#include "events/popups/event_gift_pack.h"

#include <gtest/gtest.h>

#include "map/map_test.h"

namespace quintaro {
namespace {

class EventGiftPack : public MapTest {
protected:
    EventGiftPack() { Arrive(30); }

    Ref<ActivityGiftPack> Open(std::vector<ActivityReward> rewards) {
        const Ref<ActivityGiftPack> pack = Instantiate(Template("LevelRes/Events/GiftPack"))->Get<ActivityGiftPack>();
        pack->Init(std::move(rewards), [this](const std::vector<ActivityReward>& got) { received.push_back(got); });
        return pack;
    }

    static std::string PlaceOf(Ref<Object> item) { return item->parent()->path(); }

    std::vector<std::vector<ActivityReward>> received;
};

TEST_F(EventGiftPack, RewardsFlyToTheOddOrEvenPlacesAndAKindWithoutAPictureKeepsItsPlace) {
    using enum ActivityRewardType;
    // Three rewards use the Odd row. Step gives no reward object, yet the heart stays at P3
    // instead of moving up to P2, and the callback still gets all three.
    const Ref<ActivityGiftPack> odd = Open({{Gold, 50}, {Step, 1}, {Heart, 30}});
    game.PressWhenReady("Receive", 10);
    ASSERT_EQ(odd->rewardGos().size(), 2u);
    EXPECT_TRUE(PlaceOf(odd->rewardGos()[0]).ends_with("Odd/P1"));
    EXPECT_TRUE(PlaceOf(odd->rewardGos()[1]).ends_with("Odd/P3"));
    // Its heart, minutes of unlimited lives, reads as a time as it does everywhere else.
    EXPECT_TRUE(game.Shows("30 min"));
    game.Wait(1);
    // The reference turns false once the pack is gone, so this shows that it closed itself.
    EXPECT_FALSE(odd);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].size(), 3u);

    const Ref<ActivityGiftPack> even = Open({{Gold, 1}, {Lollipop, 1}, {Rocket, 1}, {FlyingSaucer, 1}});
    game.PressWhenReady("Receive", 10);
    ASSERT_EQ(even->rewardGos().size(), 4u);
    EXPECT_TRUE(PlaceOf(even->rewardGos()[3]).ends_with("Even/P4"));
    // A second tap while it fades hands nothing on again.
    even->ReceiveClick();
    game.Wait(1);
    // One hand-over for each pack; a third would come from the second tap.
    EXPECT_EQ(received.size(), 2u);
}

}  // namespace
}  // namespace quintaro
