/*
 * Plays random input on the island in rounds, then saves what is left and checks it. The saved
 * text must load and serialize back to the same text, and the loaded buildings and plants must
 * agree with the ground and with their own corner cells. Errors are counted throughout, and the
 * first one ends the rounds.
 */
#include "engine/ui/input.h"
#include "island/panels/main_ui_root.h"
#include "island/panels/tool_canvas.h"
#include "island_fixture.h"
#include "support/replay.h"
#include "support/setting.h"

namespace quintaro {
namespace {

using IslandSoak = IslandTest;

/// QUINTARO_ISLAND_ACTIONS makes it longer, and QUINTARO_MONKEY_SEED sends it elsewhere.
TEST_F(IslandSoak, AMonkeyInAndOutOfBuildModeLeavesAnIslandTheLoaderTakesWhole) {
    const int actions = Setting("QUINTARO_ISLAND_ACTIONS", 5000);
    constexpr int kActionsAtATime = 250;
    M_GameData::SetPlayerGold(5000);
    for (const char* name : {"meadow", "gravel_path", "daisies", "apple_tree", "well", "windmill"}) Grant(name, 6);
    Arrive();
    const Replay replay({{"QUINTARO_MONKEY_SEED", game.SeedMonkeyFromSetting()}, {"QUINTARO_ISLAND_ACTIONS", actions}});
    // Rounds are whole: 5000 actions make 20 of them, while 300 would make two and play 500.
    for (int done = 0; done < actions && Errors::Count() == 0; done += kActionsAtATime) {
        // The random input of the round before may have left the map, so each round finds its way
        // back first.
        if (Scenes::Current() != "MapSence" || !HomeViews::Instance) {
            game.Open("MapSence");
            game.Step();
        }
        if (!HomeViews::Instance->islandShown()) HomeViews::Instance->ShowIsland(false);
        // Every other round starts in build mode.
        const bool building = MapToolCanvas::instance && MapToolCanvas::instance->object()->activeSelf();
        if ((done / kActionsAtATime) % 2 == 0 && !building && BuildEnterBtt::instance)
            BuildEnterBtt::instance->ExternalByClick();
        game.Wait(0.6);
        game.Monkey(kActionsAtATime);
    }
    EXPECT_EQ(Errors::Count(), 0) << fmt::format("{}", fmt::join(Errors::Messages(), "\n"));
    VIdideDao::Save();
    const std::string saved = Prefs().GetString(VIdideDao::DATA_KEY);
    const auto loaded = BHArchiveEntity::FromJson(saved);
    ASSERT_TRUE(loaded);
    // Compared as text, so anything the loader dropped or altered would show.
    EXPECT_EQ(loaded->ToJson(), saved);
    // Every item cell belongs to a whole item standing on ground.
    for (const GridData* layer : {&loaded->map.building, &loaded->map.grass}) {
        for (const GridNode& node : layer->Nodes()) {
            EXPECT_FALSE(loaded->map.ground.Get(node.pos).IsNull())
                << node.value << " at " << node.pos.x << "," << node.pos.y;
            // Each cell of an item names the item's left bottom cell, which must hold the same
            // item: a house cell at (29, 38) may point to (28, 37).
            EXPECT_EQ(layer->Get(node.leftBottom).value, node.value);
        }
    }
}

}  // namespace
}  // namespace quintaro
