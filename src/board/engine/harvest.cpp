/*
 * Spends the moves left after a win on bonus specials and then leads over to the victory show.
 * HarvestStepChange parks the board in `justWait` while ConvertMoves launches one effect after
 * another, and the check requested at the end lets the board play out what was made.
 * HarvestOrigCount has to be set before each pass, which uses it up. Finish closes the level, and
 * StartPopupVictory saves the score and announces the won popup. A skip may come at any moment, so
 * the routines read isSkipHarvest afresh around their waits.
 */
#include "board/engine/harvest.h"

#include "board/effects/explosion_effect.h"
#include "board/engine/game_play.h"
#include "board/engine/interstitial.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/save/progress.h"
#include "core/tuning/score_colours.h"
#include "core/tuning/vals.h"
#include "core/util/analytics_names.h"
#include "core/util/chance.h"
#include "engine/engine.h"
#include "level/hud/head_up_display.h"
#include "level/hud/hud_motion.h"
#include "level/hud/score_bar.h"
#include "level/rules/level_ending.h"
#include "level/rules/level_manager.h"
#include "level/rules/moves.h"
#include "level/rules/score.h"
#include "platform/native/facade.h"
#include "platform/while_alive.h"

namespace quintaro {

namespace {

constexpr int kPointsPerMove = 1000;
/// One pass converts moves until the board holds this many specials.
constexpr int kMostSpecials = 80;
constexpr float kLongestInterval = 0.3f;
constexpr float kCheckDelay = 0.15f;
/// The length of a bolt's picture at scale 1.
constexpr float kBoltLength = 450;
constexpr float kSlideDelay = 0.9f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kOffScreenX = -3700;
// Stages count from 0: level 300 is in stage 0 and level 301 in stage 1.
constexpr int kLevelsPerStage = 300;

void ReportMovesLeft(const LevelManager& level) {
    if (!M_GameData::IsNewLevel()) return;
    const int number = M_GameData::getMapLevel();
    // A level won after a continue reports 0 moves left, whatever remains.
    const bool wasContinued = level.ending.isRevivedByAds || level.ending.ReviveTime > 0;
    Aux_CorvaneAndroid::Instance().GAEvent(fmt::format("{}stage:{}:level_{}", M_Functions::Event_Values_StepLeft_Pass,
                                                       (number - 1) / kLevelsPerStage, number),
                                           wasContinued ? 0 : level.StepLeft);
}

}  // namespace

void Harvest::HarvestStepChange() {
    owner().ChangeState(M_GameState::justWait);
    // Reported before the conversion starts to use up the moves.
    ReportMovesLeft(owner().level());
    // Taking the count resets it to 0, so a pass without a new count starts from an empty tally.
    StartRoutine(ConvertMoves(std::exchange(HarvestOrigCount, 0)));
}

Routine Harvest::ConvertMoves(int origCount) {
    M_GamePlay& board = owner();
    LevelManager& level = board.level();
    CellList candidates;
    for (Cell cell : kCellsByColumn) {
        const Ref<ItemManager> piece = board.ItemPool[cell];
        if (piece && piece->ItemType == M_ItemType::Normal && board.FloorPool[cell]->CanMove)
            candidates.push_back(cell);
    }

    // The more moves are left, the shorter the gap between two conversions, so that a long row of
    // them shares one time budget. Few moves are held to 0.3 seconds each.
    const float interval =
        std::min(Vals::Inst()._maxEndLightlingTime / static_cast<float>(level.StepLeft), kLongestInterval);
    // With 78 specials on the board, a pass uses at most 2 moves and leaves the rest for a later
    // one. Without candidates the moves are still spent, with no effect and no pause.
    for (int count = origCount; count < kMostSpecials && level.StepLeft > 0; ++count) {
        const bool converts = !candidates.empty();
        if (converts) {
            const auto drawn = candidates.begin() + M_Functions::RandomInt(SizeOf(candidates));
            StartRoutine(createHarvestFx(board.ItemPool[*drawn], *drawn));
            // A drawn cell leaves the list, so no piece is converted twice in a pass.
            candidates.erase(drawn);
        }
        co_await Seconds(converts && !board.isSkipHarvest ? interval : 0);
        level.moves.moveOnce();
    }
    co_await Seconds(board.isSkipHarvest ? 0 : Random::Range(0.1f, 0.3f));
    board.ChangeState(M_GameState::waitToCheck);
    board.waitTime = kCheckDelay;
}

Routine Harvest::createHarvestFx(Ref<ItemManager> piece, Cell cell) {
    // The list of cells was made before the pauses, so the piece may be gone by the time its cell
    // is drawn.
    if (!piece) co_return;
    M_GamePlay& board = owner();
    const Colour colour = Common_Expand::getScoreColor(piece->m_Color);
    // The first effect starts at once and later ones are scattered a little. The flag is shared
    // with createHarvestLightning and is never raised again. The colour is read above, so the
    // piece is not needed after the wait.
    if (!std::exchange(isFirstLightning, false) && !board.isSkipHarvest) co_await Seconds(Random::Range(0.0f, 0.2f));

    board.level().score.addScore(kPointsPerMove, WorldPosition(cell), kScoreSeconds, colour);
    // A skipped conversion still scores its points and only goes without the effect. The flag is
    // read again because the skip may have come during the wait.
    if (board.isSkipHarvest) co_return;
    Instantiate(m_harvestFx, WorldPosition(cell))
        ->Get<MultyExPlosionEffect>()
        ->setAnimation(ExplosionCode::FiveCross, cell, true);
}

Routine Harvest::createHarvestLightning(Vec2 start, Cell target, ExplosionCode code) {
    if (!std::exchange(isFirstLightning, false)) co_await Seconds(Random::Range(0.0f, 0.6f));
    const Vec2 way = IndexToPixel(target) - start;
    const Ref<Object> bolt = Instantiate(m_LightningHarvest, WorldPosition(PixelToIndex(start)));
    // The picture hangs down from its pivot.
    bolt->SetAngle(AngleOf(way) + 90);
    // Only the length is stretched: a way of 900 gives a scale of 2 along the bolt, and its width
    // stays.
    bolt->SetScale(Vec2(1, glm::length(way) / kBoltLength));
    bolt->Get<MultyExPlosionEffect>()->setAnimation(code, target, false);
}

void Harvest::Finish() {
    owner().ChangeState(M_GameState::levelComplete);
    // The state is requested on every call, which is harmless when the level is already complete,
    // but the ending runs once.
    if (std::exchange(finished_, true)) return;
    owner().level().ending.HarvestEnd();
    UIHandler_Level::Instance->HideSkipCanvas();
}

void Harvest::SaveScore() const {
    // Includes points that are won but have not reached the bar yet.
    M_GameData::SetLevelScore(owner().level().MapCount, owner().level().score.scoreWithPending());
}

void Harvest::StartPopupVictory() {
    ShowLevelEndAdvert(M_Functions::Event_Count_AdsShow_Inter_LevelPass);
    // Saved ahead of the show, so the score does not depend on the show reaching its end.
    SaveScore();
    UIHandler_Level::Instance->VictoryShow(WhileAlive(this, [this] {
        // After a skip the last blasts go on scoring behind the show. The popup records the stars that the bar has lit,
        // so the bar first takes in every point that is saved.
        SaveScore();
        UIHeadManager::Instance->scoreBar.showScore(owner().level().score.scoreWithPending());
        wonPopupUp_ = true;
        PerRun<BoardSignals>().wonPopupDue();
    }));
    // The slide runs beside the show and does not wait for it: it starts after 0.9 seconds and is
    // over at 1.4.
    tween::MoveX(object(), kOffScreenX, kSlideSeconds).SetDelay(kSlideDelay);
}

}  // namespace quintaro
