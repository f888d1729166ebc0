/*
 * Leads a full jump collector from the tap that arms it to the blast at a chosen cell, using the
 * board's state to decide which taps count. Arm lights up the targets, HandleClickItem takes one
 * and starts the flight, and ExplodeToTargetImp clears the area after landing. The refill then
 * calls HandleCreateNewItems, which moves the collector to its new cell. CurrentActive,
 * CurrentTargetPos, lifted_ and JumpTLTargetPosList carry the progress between these calls.
 */
#include "board/blockers/jump_collectors.h"

#include "board/blockers/jump_collector_view.h"
#include "board/blockers/jump_rules.h"
#include "board/engine/clearing.h"
#include "board/engine/explosions.h"
#include "board/engine/game_play.h"
#include "board/engine/match_finder.h"
#include "board/engine/swap_input.h"
#include "board/model/board_builder.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/levels/level_file.h"
#include "core/sound/level_sounds.h"
#include "engine/engine.h"
#include "level/hud/head_up_display.h"

namespace quintaro {

namespace {

constexpr float kBlastDelay = 0.4f;
constexpr float kMaskFadeSeconds = 0.3f;

void FadeMask(bool show) {
    const Ref<Object> mask = UIHeadManager::Instance->m_ToolMaskBgDeep;
    const Ref<Sprite> sheet = mask->GetInChildren<Sprite>();
    // A fade still running has to go first, or its completion could switch the mask to the wrong
    // state. Fading out starts from whatever strength the mask has reached.
    tween::Kill(sheet);
    if (show) {
        sheet->colour.a = 0;
        mask->SetActive(true);
    }
    // When hiding, the mask is switched off only after the fade, since switching it off earlier
    // would cut the fade short.
    tween::Fade(sheet, show ? 1 : 0, kMaskFadeSeconds).OnComplete(mask, [mask, show] { mask->SetActive(show); });
}

}  // namespace

void JumpCollectors::Load(const LevelFile& level) {
    JumpTLCfgs = level.jumpCollectors;
}

void JumpCollectors::CreateAt(Cell cell) {
    const Ref<JumpTL> collector = owner().builder.Place(collectorTemplate_, cell)->Get<JumpTL>();
    const auto setting = std::ranges::find(JumpTLCfgs, cell, &JumpTLCfg::cell);
    // A collector without a record gets default settings and stays on the board, but it is not
    // listed, so Feed and ReadyCollector pass it by.
    if (setting == JumpTLCfgs.end()) {
        collector->Init({});
        return Log::Error("jump tl cfg error: the level has no record for the collector at ({}, {})", cell.x, cell.y);
    }
    collector->Init(*setting);
    JumpTLs.push_back(collector);
}

void JumpCollectors::HandleCreateAndCollectItemOrRemoveItem(const ItemManager& piece, int count) {
    Feed(piece.m_Color, count, piece.object()->position());
}

// The count is not shared out: two collectors that want the same colour each get a spark with the
// full count.
void JumpCollectors::Feed(M_ItemColor colour, int count, Vec3 origin) {
    for (Ref<JumpTL> collector : JumpTLs) {
        if (collector->Wants(colour)) collector->BeginCollect(count, origin);
    }
}

std::optional<Cell> JumpCollectors::ReadyCollector() const {
    const auto ready = std::ranges::find_if(JumpTLs, [](Ref<JumpTL> collector) { return collector->IsReady(); });
    return ready == JumpTLs.end() ? std::nullopt : std::optional((*ready)->cell());
}

bool JumpCollectors::CanMoveToAfterExplode(Cell cell) const {
    return JumpTLRule::CanMoveToAfterExplode(owner(), cell);
}

// While one collector waits for a target, only a tap on that same one disarms it. In the states
// between, during the clips, taps on collectors do nothing.
void JumpCollectors::HandleClickCollector(Ref<JumpTL> collector) {
    if (owner().m_gameState() == M_GameState::playing) {
        CurrentActive = collector;
        StartRoutine(Arm());
    } else if (owner().m_gameState() == M_GameState::waitToJumpTL && collector == CurrentActive) {
        StartRoutine(Disarm());
    }
}

Routine JumpCollectors::Arm() {
    owner().ChangeState(M_GameState::waitToJumpTLHighlight);
    co_await Seconds(CurrentActive->PlayArming(true));
    if (owner().m_gameState() != M_GameState::waitToJumpTLHighlight) {
        // A late effect of the last move has set the board going again.
        std::exchange(CurrentActive, nullptr)->PlayArming(false);
        co_return;
    }
    owner().input.ResetClickState();
    // Highlighting comes before the change of state, because HandleClickItem accepts a target only
    // in waitToJumpTL.
    HighlightAllTargetPos();
    owner().ChangeState(M_GameState::waitToJumpTL);
    LevelSounds::PlayAudio(M_AudioName::Item_Blink);
}

Routine JumpCollectors::Disarm() {
    owner().ChangeState(M_GameState::waitToJumpTLHighlight);  // no tap may choose a target or disarm it again meanwhile
    // CurrentActive is emptied before the wait, so nothing treats the collector as armed while its
    // clip plays.
    co_await Seconds(std::exchange(CurrentActive, nullptr)->PlayArming(false));
    ResetHighlightAllTargetPos();
    // The state may have changed during the wait; it is set back to playing only if it is still
    // the one set above.
    if (owner().m_gameState() == M_GameState::waitToJumpTLHighlight) owner().ChangeState(M_GameState::playing);
}

void JumpCollectors::HandleClickItem(Ref<Object> tapped) {
    if (owner().m_gameState() != M_GameState::waitToJumpTL || !CurrentActive || !tapped) return;
    const Cell target = CellAt(tapped->localPosition());
    const Ref<ItemManager> piece = tapped->Get<ItemManager>();
    // The cell comes from where the tapped object is now, so a piece that is not the one the board
    // holds there, such as one still moving, is refused. A tapped object that is no piece needs
    // only a cell that allows the move.
    if (!CanMoveToAfterExplode(target) || (piece && piece != owner().ItemPool[target])) return;

    ResetHighlightAllTargetPos();
    CurrentTargetPos = target;
    // Leaving waitToJumpTL before the flight keeps a second tap from choosing another target.
    owner().ChangeState(M_GameState::waitToJumpTLExplode);
    CurrentActive->BeginFlyToTarget(WorldPosition(target), [this] { ExplodeToTargetImp(); });
}

void JumpCollectors::ExplodeToTargetImp() {
    owner().explosions.JumpTL_PlayExplodeEffectAtPos(CurrentTargetPos);
    delayCall(this, kBlastDelay, [this] {
        // The list must be filled before the clear begins. It also tells HandleCreateNewItems that
        // a blast has taken place, which is why it stays empty until the delay is over.
        JumpTLTargetPosList = JumpTLRule::BlastArea(owner(), CurrentTargetPos);
        owner().finder().checkMatch();
        owner().clearing.destroyAndCreatNewItems(SpecialDestroyMode::FromJumpTL);
    });
}

void JumpCollectors::HandleCreateNewItems() {
    // Something late may ask for a refill while a target is being chosen; the board must not stay dark.
    if (CurrentActive && !lifted_.empty()) {
        // lifted_ was emptied when a target was chosen, so a collector in flight or blasting does
        // not come this way; only one still waiting for its target is disarmed.
        ResetHighlightAllTargetPos();
        std::exchange(CurrentActive, nullptr)->PlayArming(false);
    }
    // Ordinary refills end here. Clearing the list makes the move happen once for each blast.
    if (JumpTLTargetPosList.empty()) return;
    JumpTLTargetPosList.clear();

    M_GamePlay& board = owner();
    const Cell target = CurrentTargetPos;
    const Ref<JumpTL> collector = std::exchange(CurrentActive, nullptr);
    const Ref<ItemManager> piece = collector->Get<ItemManager>();

    // The collector moves only if the blast has left the target empty and its square can hold a
    // piece. Otherwise it keeps its old cell and is put back there below.
    if (!board.ItemPool[target] && board.FloorPool[target]->CanMove) {
        // The old cell is found through piece->cell, so it has to be freed before that field is
        // changed.
        board.ItemPool[piece->cell] = nullptr;
        board.FloorPool[piece->cell]->setState_Upper(M_SquareState::Normal);
        board.ItemPool[target] = piece;
        board.FloorPool[target]->setState_Upper(M_SquareState::JumpTL);
        piece->cell = target;
    }
    // This is needed in both cases, as the flight left the object at the target and in front of
    // the pieces.
    piece->object()->SetLocalPosition(RestPosition(piece->cell));
    collector->StartOver();
}

void JumpCollectors::HighlightAllTargetPos() {
    for (Cell cell : kCellsByColumn) {
        const Ref<ItemManager> piece = owner().ItemPool[cell];
        if (!piece) {
            // An empty cell lights up its square without a test; whether it can be a target is
            // decided when it is tapped.
            lifted_.push_back(owner().FloorPool[cell]->object());
        } else if (CanMoveToAfterExplode(cell)) {
            lifted_.push_back(piece->object());
            piece->HintManual();
        }
    }
    lifted_.push_back(CurrentActive->object());
    for (Ref<Object> lifted : lifted_) lifted->layer = Layer::Qipan;
    FadeMask(true);
}

void JumpCollectors::ResetHighlightAllTargetPos() {
    for (Ref<Object> lifted : std::exchange(lifted_, {})) {
        // Objects may have been destroyed since they were lifted, so each is tested before use.
        // The list itself is emptied up front, which makes a second call harmless to the pieces.
        if (!lifted) continue;
        lifted->layer = Layer::Inherit;
        if (const Ref<ItemManager> piece = lifted->Get<ItemManager>()) piece->StopHintManual();
    }
    FadeMask(false);
}

}  // namespace quintaro
