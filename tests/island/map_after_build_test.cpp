#include "island/panels/guide.h"
#include "island/panels/tool_canvas.h"
#include "island_fixture.h"
#include "support/bot.h"
#include "support/player.h"
#include "support/screens.h"

namespace quintaro {
namespace {

/// The map that a player comes back to from the island's build mode.
class MapAfterBuildMode : public IslandTest {
protected:
    /// The gear in the map's corner is drawn whole and opens its fan on a tap; the back key then leaves the map for the
    /// title, as it does before build mode.
    void ExpectTheGearAndTheBackKey() {
        ASSERT_FALSE(HomeViews::Instance->islandShown());
        const auto gear = game.FindButton("Menu");
        ASSERT_TRUE(gear) << "the gear takes taps";
        EXPECT_EQ(game.NotSeenWhole(gear->object), std::nullopt);
        game.Tap(gear->pixel);
        game.Wait(1);
        const auto music = game.FindButton("Music");
        ASSERT_TRUE(music) << "the fan opened";
        EXPECT_EQ(game.Unseen(music->object), std::nullopt);
        game.Press("Menu");
        game.Wait(1);
        EXPECT_FALSE(game.FindButton("Music")) << "the fan closed";
        game.Back();
        EXPECT_TRUE(ArrivesAt(game, "Title")) << "the back key leaves the map";
        EXPECT_EQ(Errors::Count(), 0);
    }
};

TEST_F(MapAfterBuildMode, ANewPlayerWhomTheGuideTookThroughBuildModeHasTheGearAndTheBackKey) {
    game.Start();
    game.PressWhenReady("Accept");
    game.PressWhenReady("Guest");
    // A new player goes straight into the first level, and from its win to the map.
    ASSERT_TRUE(ArrivesAt(game, "LevelScene"));
    BoardDriver driver(game);
    ASSERT_EQ(Bot(driver).PlayLevel().result, LevelResult::Won);
    PlayOnToTheMap(game);
    ASSERT_EQ(Scenes::Current(), "MapSence");
    ASSERT_TRUE(Offers(game, "GuideNext")) << "the island's guide greets a new player";
    for (int taps = 0; taps < 20 && GuideCanvas_VIdide::instance; ++taps) {
        if (game.FindButton("GuideNext")) game.Press("GuideNext");
        game.Wait(1.5);
    }
    ASSERT_FALSE(GuideCanvas_VIdide::instance) << "the guide has ended";
    EXPECT_EQ(Map().building.CountMainCells("pingfang"), 1) << "the house stands";
    EXPECT_FALSE(MapToolCanvas::instance->object()->activeSelf()) << "build mode has been left";
    // The arrival goes on to the next level's start, which the player closes.
    game.PressWhenReady("Button_Close");
    game.Wait(1.5);
    ExpectTheGearAndTheBackKey();
}

TEST_F(MapAfterBuildMode, AReturningPlayerBackFromBuildModeHasTheGearAndTheBackKey) {
    ArriveByTheSwitch();
    EnterBuildMode();
    ASSERT_TRUE(MapToolCanvas::instance->object()->activeSelf());
    LeaveBuildMode();
    game.Press("Switch");
    game.Wait(1);
    ExpectTheGearAndTheBackKey();
}

}  // namespace
}  // namespace quintaro
