/*
 * Checks the helper Unseen, which returns nothing for an object the player can see and otherwise a
 * text that says why not. The first test lays single tiles, with or without a cover, into a bare
 * game; the second asks the same of a real title screen with a popup over it. Both need a drawn
 * frame before they ask.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/screens.h"

namespace quintaro {
namespace {

using testing::HasSubstr;
using testing::Optional;

/// A tile, and what may lie over it: the seen-check is what the tests of every screen lean on, so it must tell apart
/// each way in which a thing the game made is still not before the player's eyes.
TEST(SeenCheck, SeesWhatIsDrawnAndSaysWhyNotOtherwise) {
    // A null cover leaves the tile alone on the screen, and a null why means that the tile must
    // count as seen.
    struct Case {
        const char* what;
        const char* tile;
        const char* cover;
        const char* why;
    };
    // The pairs differ in one thing at a time. A cover of twice the size hides the tile at order
    // 5, but not when it is faint or when the tile has the higher order. A child drawn over its
    // own parent does not hide it either. At x 5000 nothing of the tile is drawn, while at 840 a
    // part still reaches into the view, which gives another reason.
    for (const auto& [what, tile, cover, why] : {
             Case{"a tile", R"({"Sprite": {"picture": "board/cells/tile_even"}})", nullptr, nullptr},
             Case{"switched off", R"({"active": false, "Sprite": {"picture": "board/cells/tile_even"}})", nullptr,
                  "is not active"},
             Case{"scaled to a speck", R"({"scale": 0.01, "Sprite": {"picture": "board/cells/tile_even"}})", nullptr,
                  "too small to be seen"},
             Case{"beyond the view", R"({"pos": [5000, 0], "Sprite": {"picture": "board/cells/tile_even"}})", nullptr,
                  "draws nothing"},
             Case{"most of it beyond the edge",
                  R"({"pos": [840, 0], "scale": 2, "Sprite": {"picture": "board/cells/tile_even"}})", nullptr,
                  "mostly outside the view"},
             Case{"under a later picture", R"({"Sprite": {"picture": "board/cells/tile_even"}})",
                  R"({"order": 5, "scale": 2, "Sprite": {"picture": "board/cells/tile_even"}})",
                  "mostly under \"Cover"},
             Case{"under a faint one", R"({"Sprite": {"picture": "board/cells/tile_even"}})",
                  R"({"order": 5, "scale": 2, "Sprite": {"picture": "board/cells/tile_even", "alpha": 0.1}})", nullptr},
             Case{"over an earlier one", R"({"order": 5, "Sprite": {"picture": "board/cells/tile_even"}})",
                  R"({"scale": 2, "Sprite": {"picture": "board/cells/tile_even"}})", nullptr},
             Case{"with a child of its own over it",
                  R"({"Sprite": {"picture": "board/cells/tile_even"}, "children": [
                      {"name": "Mark", "order": 5, "scale": 2, "Sprite": {"picture": "board/cells/tile_even"}}]})",
                  nullptr, nullptr},
         }) {
        SCOPED_TRACE(what);
        // A new game for each case, so no tile or cover of the last one can lie over this one.
        Game game;
        game.AddAsset("Tile.json", tile);
        if (cover) game.AddAsset("Cover.json", cover);
        const Ref<Object> shown = Instantiate(Template("Tile"));
        if (cover) Instantiate(Template("Cover"));
        // The tile and its cover have to go through a frame before there is anything drawn to
        // judge.
        game.Step();
        if (why)
            EXPECT_THAT(game.Unseen(shown), Optional(HasSubstr(why)));
        else
            EXPECT_EQ(game.Unseen(shown), std::nullopt);
    }
}

TEST(SeenCheck, AButtonOfTheTitleIsUnseenUnderTheQuestionThatTheBackKeyOpens) {
    Game game;
    M_GameData::SetIsPrivacyProvided(true);
    game.Start();
    game.Wait(2);
    const Ref<Object> guest = game.FindButton("Guest").value().object;
    EXPECT_EQ(game.Unseen(guest), std::nullopt);
    game.Back();
    ASSERT_TRUE(Offers(game, "QuitButton"));
    // The guest button itself was not touched; it is the popup that hides it, so the reason must
    // name a cover and not an inactive object.
    EXPECT_THAT(game.Unseen(guest), Optional(HasSubstr("mostly under")));
    EXPECT_EQ(game.Unseen(game.FindButton("QuitButton").value().object), std::nullopt);
}

}  // namespace
}  // namespace quintaro
