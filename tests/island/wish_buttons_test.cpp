/*
 * Checks that a tap on either of two parts of the top bar's WishHead, Frame and Bubble, ends with
 * the wish list's title on the screen. One test starts on the island, the other on the map, where
 * the tap must bring up the island as well. Each tap goes to the pixel where the part is drawn,
 * once nothing keeps it from being seen, so placement is tested along with the response.
 */
#include "core/text/language_util.h"
#include "island_fixture.h"
#include "map/top_bar.h"

namespace quintaro {
namespace {

using IslandWishButtons = IslandTest;

TEST_F(IslandWishButtons, BothTheTopBarsFigureAndItsProgressBubbleOpenTheWishes) {
    Arrive();
    game.Wait(2);
    const Ref<Object> head = HeadInMap::Instance->object()->FindDeep("WishHead");
    ASSERT_TRUE(head);
    const std::string title = LanguageUtil::instance().DirectGetByKey("WishList_Title");
    for (const char* part : {"Frame", "Bubble"}) {
        SCOPED_TRACE(part);
        const Ref<Object> tapped = head->Child(part);
        ASSERT_EQ(game.Unseen(tapped), std::nullopt);
        ASSERT_FALSE(game.Shows(title));
        game.Tap(Game::PixelOf(tapped));
        game.Wait(1.5);
        EXPECT_TRUE(game.Shows(title)) << "the wishes open";
        // With no panel open there is nothing to close, and the EXPECT above has already recorded
        // the failure, so the loop goes on to the next part.
        if (!game.Shows(title)) continue;
        game.Press("Button_Close");
        game.Wait(1.5);
    }
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(IslandWishButtons, OnTheMapTheTopBarsFigureAndBubbleBringUpTheIslandWithItsWishesOpen) {
    const std::string title = LanguageUtil::instance().DirectGetByKey("WishList_Title");
    const auto titleSeen = [&] {
        for (const Ref<Text>& text : game.ShownTexts()) {
            if (text->text() == title && game.Seen(text->object())) return true;
        }
        return false;
    };
    for (const char* when : {"before the island was shown", "after a visit to the island", "after a restart"}) {
        SCOPED_TRACE(when);
        // The rounds share one game and its save, and only the last one restarts. In the first
        // round just the Frame tap meets an island not yet shown, since that tap brings it up
        // before Bubble's turn.
        if (when == std::string_view("after a restart")) game.Restart();
        ComeHome();
        game.Wait(2);
        if (when == std::string_view("after a visit to the island")) {
            // The first press goes over to the island and the second comes back, as the taps below
            // must start from the map.
            game.Press("Switch");
            game.Wait(1);
            game.Press("Switch");
            game.Wait(1);
        }
        const Ref<Object> head = HeadInMap::Instance->object()->FindDeep("WishHead");
        ASSERT_TRUE(head);
        for (const char* part : {"Frame", "Bubble"}) {
            SCOPED_TRACE(part);
            ASSERT_FALSE(HomeViews::Instance->islandShown());
            const Ref<Object> tapped = head->Child(part);
            ASSERT_EQ(game.Unseen(tapped), std::nullopt);
            game.Tap(Game::PixelOf(tapped));
            game.Wait(1.5);
            EXPECT_TRUE(HomeViews::Instance->islandShown()) << "the island comes up";
            EXPECT_TRUE(titleSeen()) << "with its wishes open";
            if (game.FindButton("Button_Close")) game.Press("Button_Close");
            game.Wait(1.5);
            EXPECT_FALSE(game.Shows(title));
            // Back to the map by its button, as the player goes.
            if (HomeViews::Instance->islandShown()) game.Press("Switch");
            game.Wait(1);
        }
    }
    EXPECT_EQ(Errors::Count(), 0);
}

}  // namespace
}  // namespace quintaro
