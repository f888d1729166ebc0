#pragma once

#include <gmock/gmock.h>

#include "core/island/island_access.h"
#include "core/island/island_store.h"
#include "core/island/island_texts.h"
#include "core/island/map_config.h"
#include "core/island/map_grid.h"
#include "core/save/game_data.h"
#include "engine/render/perspective.h"
#include "island/drawing/ground_layer.h"
#include "island/drawing/road_layer.h"
#include "island/drawing/word_tips.h"
#include "island/input/mouse_dispatch.h"
#include "island/island_view.h"
#include "island/items/build_root.h"
#include "island/items/item_manager.h"
#include "support/game.h"

namespace quintaro {

/// A returning player whose furthest level is `lastLevel`, on the map, the island not yet shown in this run.
inline void ComeHomeToTheMap(Game& game, int lastLevel) {
    game.StartServices();
    M_GameData::keys::LastLevel.Set(lastLevel);
    PassTheIslandsFirstGuide();
    Prefs().SetInt("CompensateTips", 1);
    game.Open("MapSence");
    game.Step();
}

/// Closes the popups that greet a returning player, taking what they hand out, until none has come for a while.
inline void CloseTheGreetings(Game& game) {
    constexpr int kQuietSeconds = 3;
    for (int quiet = 0; quiet < kQuietSeconds;) {
        const char* shown = game.FindButton("Claim")          ? "Claim"
                            : game.FindButton("Button_Close") ? "Button_Close"
                                                              : nullptr;
        if (shown) game.Press(shown);
        quiet = shown ? 0 : quiet + 1;
        game.Wait(1);
    }
}

/// The home scene of a player who has come back to it, with the island shown.
class IslandTest : public testing::Test {
protected:
    static constexpr Cell kHouse{29, 38};

    void Arrive(int lastLevel = 5) {
        ComeHome(lastLevel);
        HomeViews::Instance->ShowIsland(false);
        game.Wait(1);
    }

    void CloseGreetings() { CloseTheGreetings(game); }

    /// The same player, who opens the island by its button on the map.
    void ArriveByTheSwitch(int lastLevel = 5) {
        ComeHome(lastLevel);
        game.Press("Switch");
        game.Wait(1);
    }

    static BHArchiveEntity& Own() { return VIdideData::Data(); }
    static BHMapEntity& Map() { return Own().map; }
    static Ref<MapBuildingManager> Buildings() { return MapBuildRoot::Instance->building; }
    static Ref<MapGrassManager> Grasses() { return MapBuildRoot::Instance->grass; }

    /// Where a cell's centre is on the screen.
    static Vec2 PixelOfCell(Cell cell) {
        const Vec3 world =
            MapGrid::Instance->GetNodeCenterWorldPos(static_cast<float>(cell.x), static_cast<float>(cell.y));
        return Screen::ViewToPixel(PerspectiveCamera::Current->lens().Project(world)->view);
    }
    void TapCell(Cell cell) { game.Tap(PixelOfCell(cell)); }
    /// As the player goes into build mode: by the hammer on the bar.
    void EnterBuildMode() {
        game.Press("Hammer");
        game.Wait(1);
    }
    void LeaveBuildMode() {
        game.Press("Exit");
        game.Wait(1);
    }
    /// A tap on the item's button in the bar of build mode: it becomes the brush, or its shop opens.
    void ChooseItem(const std::string& name) {
        const auto button = game.FindButton(LanguageConstKey::GetTileAlias(name));
        ASSERT_TRUE(button) << name << " is not in the bar";
        TapShown(button->object);
        game.Wait(0.4f);
    }
    void DragCells(Cell from, Cell to, int frames = 12) { game.Drag(PixelOfCell(from), PixelOfCell(to), frames); }

    /// A tap where the player sees the button, after checking that they do.
    void TapShown(Ref<Object> button) {
        ASSERT_EQ(game.Unseen(button), std::nullopt);
        game.Tap(Game::PixelOf(button));
        game.Wait(0.1f);
    }
    /// The word tips that show now.
    static std::vector<Ref<WordTipShow>> ShownWordTips() {
        std::vector<Ref<WordTipShow>> shown;
        const Ref<WordMsgTipManager> tips = WordMsgTipManager::instance;
        for (const Ref<WordTipShow>& tip : tips->object()->GetAllInChildren<WordTipShow>()) {
            if (tip->object()->active() && tip->object() != tips->tipPre) shown.push_back(tip);
        }
        return shown;
    }
    /// The word tip that shows now, if any.
    static Ref<Object> ShownWordTip() {
        const std::vector<Ref<WordTipShow>> shown = ShownWordTips();
        return shown.empty() ? nullptr : shown.front()->object();
    }

    /// So many of an item in the bag, unlocked.
    static void Grant(const std::string& name, int count) {
        const MapTileType type = MapConfig::instance().GetTypeByName(name);
        BHTileDao::AddTile(name, type, count);
        Own().tileBag.SetTileUnlock(name, type, true);
    }

    Game game;

    /// The same player on the map, the island not yet shown in this run.
    void ComeHome(int lastLevel = 5) { ComeHomeToTheMap(game, lastLevel); }
};

}  // namespace quintaro
