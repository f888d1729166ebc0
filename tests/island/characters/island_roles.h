/*
 * Builds a small island from rows of text, opens a bare scene on it and gives tests short ways to
 * reach its characters. Lay and Own write the data that the scene reads, so they come before Open;
 * later changes to the map go through the map's own calls and need a frame to reach the walk grid.
 * The index that most helpers take is a place in the manager's list.
 */
#pragma once

#include <gtest/gtest.h>

#include "core/island/island_access.h"
#include "core/island/island_store.h"
#include "core/island/island_texts.h"
#include "core/island/map_grid.h"
#include "engine/motion/skeleton.h"
#include "island/characters/common_role_ai.h"
#include "island/characters/role.h"
#include "island/characters/role_animation.h"
#include "island/characters/role_behaviour.h"
#include "island/characters/role_states.h"
#include "island/characters/roles_manager.h"
#include "island/characters/walk_map.h"
#include "island/tools/role_event_handler.h"
#include "support/game.h"

namespace quintaro {

/// An island scene with the grid, the walk grid and the characters, and ground drawn as text, top row first, at the
/// lower left of the island: "." ground, "#" a building on ground, " " sea.
class IslandRoles : public testing::Test {
protected:
    void Lay(std::vector<std::string> rows) {
        BHMapEntity& map = VIdideData::Data().map;
        // Starts from an empty map, so nothing of an earlier layout stays behind.
        map = {};
        const int height = static_cast<int>(rows.size());
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
                // Turns the text upside down, as y grows upwards: of three rows, y 0 reads rows[2]
                // and y 2 reads rows[0]. All rows must be equally long.
                const char c = rows[height - 1 - y][x];
                if (c != ' ') map.ground.SetNode({x, y}, "grass_ground", 0);
                if (c == '#') map.building.SetNode({x, y}, "barn", {1, 1}, false);
            }
        }
    }
    void Own(const std::string& role) { VIdideData::Data().roleBag.AddRole({role, false, true}); }

    void Open() {
        // The quarter turn about x lays the grid flat, so plane points use the world's x and z.
        game.AddAsset("Scenes/IslandRoles.json", R"({"children": [
            {"name": "Island", "rotation": [90, 0, 0], "children": [{"name": "Grid", "MapGrid": {}}]},
            {"name": "Walk", "PathMap": {}},
            {"name": "Roles", "MapRolesManager": {}}]})");
        game.Open("IslandRoles");
        game.Step();
    }

    MapRolesManager& manager() { return *MapRolesManager::instance(); }
    ARole& Role(int index = 0) { return *manager().roles().at(index); }
    CommonRoleBehavior& Behaviour(int index = 0) { return *Role(index).behavior().As<CommonRoleBehavior>(); }
    CommonRoleAI& AI(int index = 0) { return *Role(index).ai().As<CommonRoleAI>(); }
    std::string_view Clip(int index = 0) { return Role(index).aniPlayer()->skAni->ClipName(); }
    // Null when the current state is not one of the characters' own states; StateName then gives
    // an empty text.
    const IRoleAIState* State(int index = 0) {
        return dynamic_cast<const IRoleAIState*>(AI(index).smachine().nowState());
    }
    std::string StateName(int index = 0) { return State(index) ? State(index)->stateName() : ""; }
    Vec2 Where(int index = 0) { return Behaviour(index).PlanePosition(); }
    Cell CellOf(int index = 0) { return PathMap::instance()->pathGrid()->WorldToCellInt(Where(index)); }
    Vec2 Centre(Cell cell) { return PathMap::instance()->pathGrid()->GetCellCenterWorld(cell); }
    // The plane's y becomes the world's z at height 0. A run under way is not ended by this, so
    // call Idle first where the role has to stay.
    void Stand(Vec2 point, int index = 0) { Role(index).object()->SetPosition(Vec3(point.x, 0, point.y)); }

    Game game;
};

}  // namespace quintaro
