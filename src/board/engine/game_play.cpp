/*
 * Runs the board as a state machine that is polled once a frame. Start sets the floor routine
 * going, and Update then passes each frame to the handler of the current state, here or in one of
 * the topics. Routines that span frames hand back through the explosion count, waitTime and the
 * refill hold, which the waiting handlers read. Every change of state after the initial one goes
 * through ChangeState, which holds it against the table of allowed changes, so a new path through
 * the turn needs a row there first.
 */
#include "board/engine/game_play.h"

#include "board/blockers/cloud_cover.h"
#include "board/blockers/cross_walls.h"
#include "board/effects/move_effect_manager.h"
#include "board/engine/colour_clear.h"
#include "board/engine/end_of_turn.h"
#include "board/engine/harvest.h"
#include "board/engine/hints.h"
#include "board/engine/match_finder.h"
#include "board/engine/refill.h"
#include "board/engine/swap_input.h"
#include "board/engine/turn_cycle.h"
#include "board/model/board_builder.h"
#include "board/model/piece.h"
#include "core/save/adverts.h"
#include "core/save/progress.h"
#include "core/save/run_state.h"
#include "core/save/settings.h"
#include "core/tasks/task_manager.h"
#include "core/tuning/vals.h"
#include "core/util/analytics_names.h"
#include "core/util/chance.h"
#include "core/util/constants.h"
#include "engine/engine.h"
#include "level/hud/hud_motion.h"
#include "level/rules/level_guide.h"
#include "level/rules/level_manager.h"
#include "level/rules/score.h"
#include "level/skill/skill_character.h"
#include "platform/native/facade.h"
#include "toolkit/loading_curtain.h"

namespace quintaro {

using enum M_GameState;

namespace {

/// The file's name without its folders.
std::string_view FileName(std::string_view path) {
    // Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole path comes
    // back. In "a/b.cpp" the last slash is at 1 and the result is "b.cpp".
    return path.substr(path.find_last_of('/') + 1);
}

}  // namespace

void M_GamePlay::Bind(Binder& bind) {
    bind.Field("background", background);
    bind.Field("m_HardLevelSprite", m_HardLevelSprite);
}

void M_GamePlay::Awake() {
    Instance = this;
    Vals::Inst()._menuClickTimes = 0;
    M_GameData::State().CanDailyBonusShow = true;
    // The reference is tested before it is read, so the answer is false once the board is gone.
    LF_TaskManager::GetInstance().isHarvest = [board = Instance] { return board && board->isHarvest; };
    App::OnFocus().Connect(this, [this](bool hasFocus) {
        if (hasFocus) hints.stopHintAnimation();
    });
    OnViewResized().Connect(this, [this] { FitBackground(); });
}

void M_GamePlay::Start() {
    object()->SetLocalPosition(M_Functions::State().GamePosOffset);
    Aux_CorvaneAndroid& platform = Aux_CorvaneAndroid::Instance();
    platform.hideAdNative();
    LoadingManager::endLoading();
    if (background && m_HardLevelSprite && M_Functions::State().isHardLevel) background->picture = m_HardLevelSprite;
    FitBackground();
    // A level that is not playable gets its background but no floor, and the board then idles in
    // `start`.
    if (!level().isPlayable()) return;

    CrossWallBlockManager::Instance().GenerateCrossWallBlckMap(level().crossWallMap, object());
    StartRoutine(builder.initFloor());
    platform.umengEvent_Count(M_Functions::Event_Count_StartALevel);
    M_Functions::RefreshGrassRate();
    M_GameData::SetBuyMovesIsLookAds(false);
    UIHandler_Level::Instance->UIMoveIn();
    platform.showAdBanner(false, true);
}

void M_GamePlay::FitBackground() {
    // The spare keeps the edges out of sight while the camera shakes.
    constexpr float kSpare = 0.025f;
    if (!background) return;
    const Vec2 cover = Screen::ViewSize() / kLayoutSize;
    // The larger ratio covers the view on both axes: ratios of 1.0 and 1.2 give a scale of 1.225.
    // The smaller one would leave a strip uncovered.
    background->object()->SetScale(std::max(cover.x, cover.y) + kSpare);
}

void M_GamePlay::Update() {
    if (!m_ButtonMoveIn) MoveBottomBarInWhenDue();
    refill.Accelerate();
    input.ForgetReleasedTouch();
    switch (_gameState) {
        case start: return UpdateStart();
        case playing: return turn.updatePlaying();
        // While the cloud cover is pending, the state stays as it is, so the check is tried again
        // on the next frame.
        case checkAndChange: return cloudCover.isPendingSpace ? void() : turn.checkMatch();
        case waitToPlay: return endOfTurn.updateWaitToPlay();
        case waitToCheck: return UpdateWaitToCheck();
        case waitToCreateNew: return UpdateWaitToCreateNew();
        case waitToFiveMarchExplosion: return colourClear.UpdateWaitForRays();
        case M_GameState::harvest: return UpdateHarvest();
        case waitToOpenExtend: return turn.HandleTouch();
        default: return;
    }
}

void M_GamePlay::MoveBottomBarInWhenDue() {
    const LevelManager& level = this->level();
    const bool isGuideDue = level.isMod_Guide && !M_GameData::isGuideOpened(M_GameData::getMapLevel());
    // Once the guide is over, the bar is due at once. Before that it waits as long as a guide is
    // due, and otherwise until the move-in animation has ended.
    if (!level.guide.isGuidingOver && (isGuideDue || !level.isMoveInAniEnd)) return;
    m_ButtonMoveIn = true;
    if (SkillManManager::Instance) SkillManManager::Instance->ResetSkillManSortingOrder();
    UIHandler_Level::Instance->UIMoveIn_Bottom();
}

void M_GamePlay::UpdateStart() {
    if (!isReadyToStart) return;
    // The state is still `start` on the next frame, so the flag is used up here to place the
    // pieces only once.
    isReadyToStart = false;
    builder.initItems();
}

// The frame that uses up the time still returns; the next one asks for the check. With 0.05 to
// wait and frames of 0.02, the third frame leaves -0.01 and the fourth changes the state. Setting
// 0 keeps that remainder out of the next countdown.
void M_GamePlay::UpdateWaitToCheck() {
    if (waitTime > 0) {
        waitTime -= Time::Delta();
        return;
    }
    waitTime = 0;
    ChangeState(checkAndChange);
}

void M_GamePlay::UpdateWaitToCreateNew() {
    // A skip comes before the count is looked at, so the level ends even while clears are running.
    if (isHarvest && isSkipHarvest) return harvest.Finish();
    if (explosionCount_ > 0) return;
    explosionCount_ = 0;
    waitTime -= Time::Delta();
    // The countdown runs only on frames without a clear, and it must drop below 0. A waitTime of 0
    // therefore passes on the first such frame, unless HoldRefill set a later moment.
    if (waitTime >= 0 || Time::Game() + Time::kTolerance < refillHeldUntil_) return;

    if (colourClear.isInFiveMarchExplosion) {
        // The state does not change here, so the raised count is what keeps the following frames
        // from starting this routine again or refilling too early.
        SetExplosionCount(1);
        StartRoutine(colourClear.doFiveMarchMultyExplosionList());
        return;
    }
    colourClear.isToolFiveMarch = false;
    hints.isReadyToHint = false;
    // Leaving the state before the routine starts ensures that the next frame cannot start a
    // second refill.
    ChangeState(justWait);
    StartRoutine(refill.CreateNewItems());
}

void M_GamePlay::HoldRefill(float seconds) {
    // A later, shorter hold never cuts an earlier one short. A hold of 2 seconds set at 10 lasts
    // until 12, and one of 0.5 set at 11 leaves it there.
    refillHeldUntil_ = std::max(refillHeldUntil_, Time::Game() + seconds);
}

void M_GamePlay::UpdateHarvest() {
    waitTime = 0;
    ChangeState(waitToCheck);
    endOfTurn.isChangeBless = false;
}

bool M_GamePlay::ChangeState(M_GameState next, std::source_location caller) {
    if (_gameState == next) return true;
    // This has to come before the table check: `levelComplete` has no outgoing rows, so each late
    // hand-back would otherwise be reported as an error.
    if (_gameState == levelComplete) {
        // Clears that were under way when the bonus phase was skipped still hand back; the level stays complete.
        Log::Debug("the level is complete; {} is not taken up", NameOf(next));
        return false;
    }
    if (!IsAllowedChange(_gameState, next)) {
        Errors::Report(fmt::format("the board may not go from {} to {} (asked at {}:{})", NameOf(_gameState),
                                   NameOf(next), FileName(caller.file_name()), caller.line()));
        return false;
    }
    _gameState = next;
    return true;
}

Ref<ItemManager> M_GamePlay::CheckGetItem(Cell cell) const {
    return ItemPool.ValueOr(cell);
}

bool M_GamePlay::NothingMoves() const {
    // An inactive object counts as moving, because a piece that is hidden on its way in has yet to
    // appear.
    const auto moves = [](Ref<ItemManager> piece) {
        return piece && (piece->HasFallQueued() || piece->isDrop() || !piece->object()->activeSelf());
    };
    // Entries whose object is already destroyed read as absent and do not hold the board up.
    return std::ranges::none_of(flyItems, [](Ref<Object> flier) { return bool(flier); }) &&
           std::ranges::none_of(ItemPool, moves);
}

bool M_GamePlay::IsAtRest() const {
    const Score& score = level().score;
    return NothingMoves() && score.m_scoreInLevel() == score.scoreWithPending();
}

Ref<SquareManager> M_GamePlay::CheckGetSquare(Cell cell) const {
    return FloorPool.ValueOr(cell);
}

void M_GamePlay::SetItemPoolNull(Cell cell) {
    ItemPool[cell] = nullptr;
    m_guarded_code_for_create_new = true;
}

void M_GamePlay::SetExplosionCount(int count) {
    // Any positive count marks the board as changed, even a release from 2 to 1, so the search for
    // a hint or a shuffle is due again. A release to 0 leaves the flag alone.
    if (count > 0) isResetChecked = false;
    explosionCount_ = count;
}

bool M_GamePlay::RemoveFlyItem(Ref<Object> flier) {
    // An object that is listed twice stays listed once, so every arrival has to make its own call.
    return RemoveFirst(flyItems, flier);
}

LevelManager& M_GamePlay::level() const {
    return *LevelManager::Instance;
}

MarchManager& M_GamePlay::finder() const {
    return *MarchManager::Instance;
}

MoveEffectManager& M_GamePlay::effects() const {
    return *MoveEffectManager::Instance;
}

void M_GamePlay::OpenPopupStart() {
    PerRun<BoardSignals>().startPopupDue(M_GameData::getMapLevel());
}

REGISTER_COMPONENT(M_GamePlay);

}  // namespace quintaro
