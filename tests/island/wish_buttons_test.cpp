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
        if (!game.Shows(title)) continue;
        game.Press("Button_Close");
        game.Wait(1.5);
    }
    EXPECT_EQ(Errors::Count(), 0);
}

}  // namespace
}  // namespace quintaro
