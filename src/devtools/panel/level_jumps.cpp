/*
 * Stores a chosen level in the save and loads a scene, for the test panel and for the level test
 * screen. A typed level gets its map from `GetMapIdFromMapLevel`, whereas the screen's buttons
 * work it out in `GoTo`.
 */
#include "devtools/panel/level_jumps.h"

#include "core/save/game_data.h"
#include "core/tuning/config.h"
#include "engine/engine.h"

namespace quintaro {
namespace {

using namespace M_GameData;

/// The test screen counts maps as thirty levels each, whatever the chapters are.
constexpr int kTestLevelsPerMap = 30;

void StandAt(int level, int map) {
    setMapLevel(level);
    SetGameMapID(map);
    setLastLevel(level);
}

}  // namespace

namespace TestLevels {

void ChangeTestLevel(std::string_view text) {
    const std::optional<int> level = ParseInt(text);
    if (!level) {
        Log::Error("输入格式不对：[{}]", text);
        return;
    }
    // This stores the level and loads nothing; the caller follows it with `LoadLevelScene`.
    StandAt(*level, GetMapIdFromMapLevel(*level));
}

void NextLevelJump() {
    const int level = getMapLevel(true) + 1;
    setMapLevel(level);
    setLastLevel(level);
    Scenes::Load(Config::Scenes_MapChange);
}

void LoadLevelScene() {
    Scenes::Load(Config::Scenes_LevelReplay);
}

}  // namespace TestLevels

REGISTER_COMPONENT(TestLvChange);

void TestLvChange::Bind(Binder& bind) {
    bind.Action("GoToNextLv", &TestLvChange::GoToNextLv);
    bind.Action("GoToLastLv", &TestLvChange::GoToLastLv);
    bind.Action("StartLevel", &TestLvChange::StartLevel);
}

void TestLvChange::GoToNextLv() {
    GoTo(getMapLevel(true) + 1);
}

void TestLvChange::GoToLastLv() {
    GoTo(getMapLevel(true) - 1);
}

void TestLvChange::GoTo(int level) {
    // Levels count from 1 and these maps from 0: level 30 is on map 0 and level 31 on map 1.
    // Stepping back to level 0 also gives map 0.
    StandAt(level, (level - 1) / kTestLevelsPerMap);
    TestLevels::LoadLevelScene();
}

void TestLvChange::StartLevel() {
    TestLevels::LoadLevelScene();
}

}  // namespace quintaro
