/*
 * Runs a level from the moment its scene wakes until it is left or reloaded. `Awake` reads the
 * level file, grants the first moves and fixes the board's offset; `Start` then fills the head-up
 * display and either lays out the mechanisms or abandons the level. The rules themselves live in
 * the topics, which the constructor creates and which reach shared state through their owner.
 * Replaying and moving on both store a level number where needed and load the replay scene, so
 * that a new `Awake` picks the number up.
 */
#include "level/rules/level_manager.h"

#include "board/blockers/mechanisms.h"
#include "board/engine/game_play.h"
#include "core/events/activity_config.h"
#include "core/levels/level_text.h"
#include "core/save/progress.h"
#include "core/save/run_state.h"
#include "core/save/solo_event.h"
#include "core/tuning/config.h"
#include "core/tuning/vals.h"
#include "core/util/constants.h"
#include "engine/engine.h"
#include "level/hud/head_up_display.h"
#include "level/hud/score_bar.h"
#include "level/rules/board_edges.h"
#include "level/rules/boss_blocks.h"
#include "level/rules/drop_rates.h"
#include "level/rules/goals.h"
#include "level/rules/hand_outs.h"
#include "level/rules/hidden_cells.h"
#include "level/rules/level_ending.h"
#include "level/rules/level_fit.h"
#include "level/rules/level_guide.h"
#include "level/rules/moves.h"
#include "level/rules/score.h"
#include "level/rules/special_drops.h"
#include "level/skill/level_skill.h"
#include "platform/ai_manager.h"
#include "platform/native/facade.h"
#include "platform/native/maker_sdk.h"
#include "platform/native/sdk_agent.h"
#include "platform/native/sdk_config.h"

namespace quintaro {
namespace {

/// The start popup reports world levels; an event's levels are entered without it.
void ReportEventLevel(int level) {
    const ActivityInfo* event = Activity_Config::Inst().CurrentSoloActivity();
    if (!event) return;
    LF_SDKAgent::Instance().FirebaseEvent(LF_SDKConfig::Event_Count_Level_Enter, "level_name", level);
    LF_NimboSDK::evt_enterLevel(std::to_string(level));
    // The remainder turns the running number into the level's place within its event.
    Facade().umengLevel(level % M_GameData::kLevelsPerEvent, Aux_CorvaneAndroid::eUmengLevelState::Start,
                        EnumName(event->name));
}

}  // namespace

REGISTER_COMPONENT(LevelManager);

// clang-format off
LevelManager::LevelManager()
    : moves(AddTopic<Moves>(*this))
    , goals(AddTopic<Goals>(*this))
    , score(AddTopic<Score>(*this))
    , rates(AddTopic<DropRates>(*this))
    , ending(AddTopic<LevelEnding>(*this))
    , guide(AddTopic<LevelGuide>(*this))
    , edges(AddTopic<BoardEdges>(*this))
    , hidden(AddTopic<HiddenCells>(*this))
    , specialDrops(AddTopic<SpecialDrops>(*this))
    , handOuts(AddTopic<HandOuts>(*this))
    , boss(AddTopic<BossBlocks>(*this))
    , skill(AddTopic<LevelSkill>(*this)) {}
// clang-format on

M_GamePlay& LevelManager::board() const {
    return *M_GamePlay::Instance;
}

void LevelManager::Awake() {
    Instance = this;
    LevelStartTime = Time::Real();
    // Read once here; later changes to the stored number take effect with the next scene.
    MapCount = M_GameData::getMapLevel();
    auto& run = M_GameData::State();
    run.curGameUseTool_Hammer = run.curGameUseTool_FlyBroom = run.curGameUseTool_MagicCap = 0;
    InitMap();
}

void LevelManager::InitMap() {
    if (M_GameData::GetIsInActivity()) ReportEventLevel(MapCount);
    // When loading fails, the file's part keeps its defaults and `isPlayable_` stays false.
    // `Start` acts on that, since the display is not touched before then.
    if (std::optional<LevelFile> file = LoadCurrentLevel()) {
        // Assigning through the base replaces just the file's fields; the topics and the state of
        // play are left alone.
        static_cast<LevelFile&>(*this) = std::move(*file);
        isPlayable_ = true;
        // Needs `LimitType` and `LevelStep` from the file, so it follows the assignment. A level
        // that failed to load takes no extra moves, and its refund adds nothing.
        moves.GrantStartMoves();
    }
    rates.ItemRates = OrigRates;
    auto& shared = M_Functions::State();
    // This can switch the tutorial off but never on.
    isMod_Guide &= !shared.IsScreenshotMod;
    if (isMod_Guide && !guide.HasItsTexts()) {
        Log::Warning("level {} plays without its tutorial, which has no texts here", MapCount);
        isMod_Guide = false;
        // With no steps left, `StartGuide` returns at its size check and `isGuiding` stays false,
        // so touches are not confined to a guide area.
        m_GuideInfos.clear();
    }
    // Computed from the original offset rather than the current one, so shifts do not add up from
    // level to level. It reads the map, so it must come after the file is in place.
    shared.GamePosOffset = shared.GamePosOffset_Level = M_Functions::GamePosOffset_Orig + CentringOffset(*this);
}

void LevelManager::Start() {
    UIHeadManager& display = *UIHeadManager::Instance;
    goals.ShowSlots();
    display.scoreBar.setStars(StarScores);
    display.changeStep(StepLeft);
    skill.Start(m_CollegeSkills);
    // The display above is filled in either case, but nothing below may run without a level file
    // to lay out.
    if (!isPlayable_) return Abandon("its file cannot be read");

    moves.AnnounceGift();
    LoadMechanisms(board(), *this);
    hidden.PlaceSunAndKeys();
    AIManager::Instance().Init();
    rates.StartEasyMode();
    LF_SDKAgent::Instance().FirebaseEvent(LF_SDKConfig::Event_Screen_LevelPlay);
}

void LevelManager::OnDestroy() {
    // Stars of the furthest level count only once winning it has opened the next, and the last level has no next.
    const bool isFurthest = MapCount == M_GameData::getLastLevel();
    // Leaving the furthest level before it is won sets its stars to 0.
    if (isFurthest && MapCount < Vals::Inst()._totalLevelCount && !isLevelEnd) M_GameData::setLevelStar(MapCount, 0);
}

void LevelManager::Abandon(const std::string& reason) {
    Log::Error("level {} cannot be played: {}", MapCount, reason);
    isPlayable_ = false;
    // The refund clears what it gives back, so abandoning twice does not return the moves twice.
    moves.RefundExtraMoves();
    // Not before the frame in which the scene starts is over: its curtain has yet to open.
    delayCallFrames(this, 0, [] { PerRun<LevelSignals>().unplayable(); });
}

void LevelManager::glbScaleAni(float from, float to, float seconds) {
    StartRoutine(Zoom(from, to, seconds));
}

Routine LevelManager::Zoom(float from, float to, float seconds) {
    co_await EndOfFrame();
    // Only drawn, so that whatever is placed in the world meanwhile ends up where it belongs.
    object()->drawnScale = from;
    // Ends a zoom that is still running, since two tweens would both write `drawnScale`.
    tween::Kill(object());
    tween::Value(object(), from, to, seconds, [level = object()](float scale) { level->drawnScale = scale; });
}

int LevelManager::SecondsPlayed() const {
    return static_cast<int>(Time::Real() - LevelStartTime);
}

std::string LevelManager::getUseTime() const {
    const int seconds = SecondsPlayed();
    // For example, 3725 seconds give 01:02:05: 3725 / 3600 is 1, 62 % 60 is 2 and 3725 % 60 is 5.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void LevelManager::restartLevel() {
    Scenes::Load(Config::Scenes_LevelReplay);
}

void LevelManager::startLevel(int level) {
    // Stored before the scene loads, because the new level manager reads its number from there.
    M_GameData::setMapLevel(level);
    restartLevel();
}

void LevelManager::LoadNextLevel() {
    if (MapCount >= Vals::Inst()._totalLevelCount) return;
    // In an event the stored number is left as it is here.
    if (!M_GameData::GetIsInActivity()) M_GameData::setMapLevel_Next(MapCount);
    restartLevel();
}

}  // namespace quintaro
