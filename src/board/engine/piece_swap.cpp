/*
 * Turns the player's wish to swap two pieces into a new turn, or into a bounce. SwapItemByIndex
 * exchanges the two pool entries on trial, asks for a combination or a match, and either undoes
 * the exchange or hands over to Accept. Accept tells the other parts of the board about the swap,
 * moves the pieces and leaves the board waiting to be checked. The record in `last` must be filled
 * before Accept runs, because that step works from it alone. IsValid answers the same question on
 * a copy of the faces and leaves the board as it is.
 */
#include "board/engine/piece_swap.h"

#include "board/blockers/cross_walls.h"
#include "board/blockers/layer_hits.h"
#include "board/effects/explosion_effect.h"
#include "board/effects/move_effect_manager.h"
#include "board/effects/piece_motions.h"
#include "board/engine/end_of_turn.h"
#include "board/engine/game_play.h"
#include "board/engine/hints.h"
#include "board/engine/match_finder.h"
#include "board/engine/refill.h"
#include "board/engine/swap_motion.h"
#include "board/engine/turn_cycle.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/save/lives.h"
#include "core/sound/audio_names.h"
#include "core/sound/level_sounds.h"
#include "core/tuning/vals.h"
#include "core/util/constants.h"
#include "engine/engine.h"
#include "level/hud/level_menu.h"
#include "level/hud/score_manager.h"
#include "level/rules/level_guide.h"
#include "level/rules/level_manager.h"
#include "platform/ai_manager.h"

namespace quintaro {

namespace {

constexpr float kSwapSeconds = 0.1f;
constexpr float kMergeSeconds = 0.45f;
constexpr int kBumpOrder = 50;
/// The bump shows this far along the way from the piece that was taken to the other.
constexpr float kBumpShare = 0.4f;

/// The player may move as soon as the last fall is booked. What is left of it, or of an entrance, would
/// carry a swapped piece back to its old cell.
void BringToRest(ItemManager& piece, Cell cell) {
    if (piece.isDrop() || piece.HasFallQueued()) piece.DropKill();
    const Ref<Object> object = piece.object();
    // Finishing the tweens comes first, since one still running would overwrite the values set
    // below.
    tween::Kill(object, Finish::Yes);
    object->SetLocalPosition(RestPosition(cell));
    object->SetScale(1.0f);
    object->SetAngle(0);
    object->alpha = 1;
}

}  // namespace

// With no move left nothing happens at all. Otherwise the life, the hint and the combo counts are
// dealt with before the swap is judged, so a refused attempt affects them too.
bool PieceSwap::SwapItemByIndex(Cell from, Cell to) {
    M_GamePlay& board = owner();
    if (board.level().StepLeft < 1) return false;
    StakeLifeOnce();
    board.hints.stopHintAnimation();
    ScoreManager::Instance->resetCombos();
    board.soundCombo = 0;
    board.turn.isReadyToEvaluateCombos = true;
    if (!MayTry(from, to)) return false;

    const Ref<ItemManager> current = board.ItemPool[from];
    const Ref<ItemManager> target = board.ItemPool[to];
    BringToRest(*current, from);
    BringToRest(*target, to);

    // The match finder reads the pool, so the pieces must change places before it is asked. Their
    // own `cell` fields stay untouched until Accept, which leaves only the pool to restore after a
    // failure.
    std::swap(board.ItemPool[from], board.ItemPool[to]);
    const ExplosionCode combination = CombinationOf(current->ItemType, target->ItemType);
    // A combination needs no line, so the finder is asked only when there is none.
    if (combination == ExplosionCode::None && !board.finder().HasMatch()) {
        std::swap(board.ItemPool[from], board.ItemPool[to]);
        Bounce(from, to);
        return false;
    }
    // The kinds are copied as they are at the swap, so the record keeps them even if a piece
    // changes its type later.
    last = {from, to, current, target, current->ItemType, target->ItemType};
    Accept(combination);
    return true;
}

bool PieceSwap::IsValid(Cell from, Cell to) const {
    if (!MayTry(from, to)) return false;
    FaceGrid faces = owner().finder().Faces();
    std::swap(faces[from], faces[to]);
    return CombinationOf(faces[from].kind, faces[to].kind) != ExplosionCode::None || HasRun(faces);
}

// A cell without a piece does not count as boxed; MayTry has ruled out empty cells before it comes
// here.
bool PieceSwap::CheckTwoItemsCanSwap(Cell a, Cell b) const {
    const auto isBoxed = [&](Cell cell) {
        const Ref<ItemManager> piece = owner().CheckGetItem(cell);
        return piece && piece->m_IsCreamBoxState;
    };
    return CrossWallBlockManager::Instance().CheckTwoItemsCanSwap(a, b) && !isBoxed(a) && !isBoxed(b);
}

void PieceSwap::StakeLifeOnce() {
    // The test mode is asked first and so leaves the flag alone. Outside it the first attempt uses
    // the flag up, even if lives are unlimited and none is staked.
    if (M_Functions::IsTestMod() || !std::exchange(isFirstSwap, false)) return;
    if (!M_GameData::IsLifeUnlimited()) M_GameData::setHeartUse(true);
}

bool PieceSwap::MayTry(Cell from, Cell to) const {
    const auto isMovable = [&](Cell cell) { return owner().CheckGetItem(cell) && owner().FloorPool[cell]->CanMove; };
    // The order protects the lookups: the cells must be neighbours, and a floor square is read
    // only once its cell is known to hold a piece.
    return Contains(Neighbours(from), to) && isMovable(from) && isMovable(to) && CheckTwoItemsCanSwap(from, to);
}

void PieceSwap::Accept(ExplosionCode combination) {
    M_GamePlay& board = owner();
    board.finder().OnSwap(last.from, last.to, combination != ExplosionCode::None);
    AIManager::Instance().SaveOperacteData(last.from, last.to);
    LevelSounds::PlayAudio(M_AudioName::Exchange, "fail", 0);
    ResetGameState();

    // Two fliers do nothing together, so they must not vanish into each other.
    const bool merge = !IsAnyOf(combination, ExplosionCode::None, ExplosionCode::FlierFlier);
    // From here the pieces agree with the pool, which was exchanged before the swap was accepted.
    last.currentItem->cell = last.to;
    last.targetItem->cell = last.from;
    AnimateSwap(*this, last.currentItem, last.targetItem, last.from, last.to, merge);
    // A swap can put a collectable straight onto an exit, and no fall would follow to notice it.
    if (board.level().isMod_MagicBottle || board.level().isMod_SpecailCollect) {
        board.refill.CheckSpecial(last.currentItem, last.to, 0);
        board.refill.CheckSpecial(last.targetItem, last.from, 0);
    }
    board.ChangeState(M_GameState::waitToCheck);
    // The check waits for the motion: 0.45 seconds if the pieces merge, 0.1 if they just change
    // places.
    board.waitTime = merge ? kMergeSeconds : kSwapSeconds;
}

void PieceSwap::ResetGameState() {
    M_GamePlay& board = owner();
    board.turn.OnSwap();
    board.endOfTurn.OnSwap();
    board.refill.OnSwap();
    // In a boss level a broken lock shields its cell until this list is emptied, so the shield
    // ends with the next accepted swap.
    board.effects().layerHits.m_CleanedLocks.clear();

    LevelGuide& guide = board.level().guide;
    if (guide.isGuiding && guide.isSwapToStopGuide) guide.GuideOver();
    if (LevelMenu::Instance) LevelMenu::Instance->CheckButtonsHide(true, true);
}

// Expects the pool to be restored already: the piece on `from` is again the one the player took.
void PieceSwap::Bounce(Cell from, Cell to) {
    M_GamePlay& board = owner();
    LevelSounds::PlayAudio(M_AudioName::Exchange, "fail", 1);
    const Vec3 between = Lerp(WorldPosition(from), WorldPosition(to), kBumpShare);
    MultyExPlosionEffect::Play("huadong_huabudong", between)->object()->SetOrder(kBumpOrder);
    if (!Vals::Inst()._isAiMod) board.effects().motions.swapFailed(board.ItemPool[from], board.ItemPool[to]);
}

}  // namespace quintaro
