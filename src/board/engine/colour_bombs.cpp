/*
 * Tracks the colour bombs on the board from their creation to the sweep that clears it.
 * CheckBombColorClean darkens slices and queues a bomb once it is charged; TryStartNext takes the
 * first from the queue and starts its view, whose clip calls back into ColorBombStart. That
 * schedules one delayed hit for each piece, nearer ones sooner, and ColorBombOver finally passes
 * the board on to the refill. The hits report back to CheckBombColorClean, so one blast can charge
 * further bombs.
 */
#include "board/engine/colour_bombs.h"

#include "board/blockers/jam.h"
#include "board/blockers/layer_hits.h"
#include "board/blockers/strike.h"
#include "board/effects/move_effect_manager.h"
#include "board/engine/colour_bomb_view.h"
#include "board/engine/game_play.h"
#include "board/engine/match_finder.h"
#include "board/engine/piece_removal.h"
#include "board/model/board_templates.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/tasks/task_manager.h"
#include "engine/engine.h"
#include "level/hud/score_manager.h"
#include "level/rules/drop_rates.h"
#include "level/rules/level_manager.h"

namespace quintaro {

namespace {

constexpr float kBlastSecondsPerCell = 0.08f;
// Each shake takes a random 0.75 to 1.4 times this, so 0.3 to 0.56 seconds; the upper end has to
// stay below `kAfterBlastSeconds`.
constexpr float kShakeSeconds = 0.4f;
/// Longer than the longest shake, so that every hit is dealt before the refill.
constexpr float kAfterBlastSeconds = 0.6f;
constexpr float kShakeDistance = 80;
constexpr float kShakeLift = 40;
constexpr float kShakeScale = 1.6f;

// The point where the bomb's four cells meet: (3.5, 3.5) for an origin of (3, 3).
Vec2 CentreOf(Cell origin) {
    return ToVec2(origin) + 0.5f;
}

/// Moves the picture only, so that the piece keeps its place whatever else happens to it.
void Shake(const ItemManager& piece, Vec2 away, float seconds) {
    const Ref<Object> picture = piece.m_itemTransform;
    if (!picture) return;
    // `away` must not be zero. It never is here, since the centre of a bomb lies half a cell off
    // every cell position.
    const Vec2 push = glm::normalize(away) * kShakeDistance + Vec2(0, kShakeLift);
    tween::PunchPosition(picture, Vec3(push, 0), seconds, 1).SetEase(Ease::OutQuart);
    tween::Scale(piece.object(), kShakeScale, seconds).SetEase(Ease::OutSine);
    // Waits for the growth to end: with 0.4 seconds the piece grows until 0.4 and is back to its
    // size at 0.72.
    tween::Scale(piece.object(), 1.0f, 0.8f * seconds).SetDelay(seconds).SetEase(Ease::InSine);
}

}  // namespace

// The bomb covers offsets 0 and 1 on both axes. For a bomb at (3, 3), cell (4, 5) has offset (1,
// 2) and is beside it; (5, 5) with (2, 2) only touches a corner, and (4, 4) with (1, 1) is the
// bomb itself.
bool ColorBombItem::IsBeside(Cell cell) const {
    const Cell offset = cell - Bomb_Pos;
    const auto isWithin = [](int along) { return along == 0 || along == 1; };
    const auto isNext = [](int across) { return across == -1 || across == 2; };
    return (isWithin(offset.x) && isNext(offset.y)) || (isWithin(offset.y) && isNext(offset.x));
}

bool ColorBombItem::IsCharged() const {
    return std::ranges::count(ColorLefts, M_ItemColor::Color_Null) == kSlices;
}

Ref<Object> ColourBombs::CreateColorBomb(Cell origin) {
    const Ref<Object> object = Instantiate(Templates().m_SpecialItems.colourBomb, owner().object());
    object->SetLocalPosition(Vec3(IndexToPixel(CentreOf(origin)), RowDepth(origin.y)));
    m_ColorBombs.push_back({object->Get<ColorBombManager>(), origin, owner().level().rates.checkBombColors()});
    m_ColorBombs.back().view->InitBomb(origin, m_ColorBombs.back().ColorLefts);
    return object;
}

void ColourBombs::CheckBombColorClean(const CellList& cells, M_ItemColor colour) {
    if (!IsPieceColour(colour)) return;
    const int check = owner().finder()._check_version;
    for (ColorBombItem& bomb : m_ColorBombs) {
        const int slice = IndexOf(bomb.ColorLefts, colour);
        if (slice < 0 || std::ranges::none_of(cells, [&](Cell cell) { return bomb.IsBeside(cell); })) continue;
        // Stores the current check and skips the colour if it was stored already: in check 7 the
        // first red clear darkens a slice, a second one does not. It comes after the test for
        // neighbours, so that a clear elsewhere doesn't use up the colour's turn.
        if (std::exchange(bomb.darkenedInCheck[Num(colour)], check) == check) continue;

        bomb.ColorLefts[slice] = M_ItemColor::Color_Null;
        if (bomb.IsCharged()) {
            LF_TaskManager::GetInstance().AddData(LF_TaskDataType::Collect_Color_Bomb);
            // Keeps the cell rather than a pointer or index, which would go stale when another
            // bomb is erased from `m_ColorBombs`.
            m_BombStartList.push_back(bomb.Bomb_Pos);
        }
        bomb.view->CleanColor(slice, bomb.IsCharged());
    }
}

bool ColourBombs::TryStartNext() {
    if (m_BombStartList.empty()) return false;
    const auto bomb = std::ranges::find(m_ColorBombs, m_BombStartList.front(), &ColorBombItem::Bomb_Pos);
    owner().ChangeState(M_GameState::waitToColorBomb);
    // Has to precede the erase, which invalidates `bomb`.
    bomb->view->BombStart();
    m_ColorBombs.erase(bomb);
    m_BombStartList.erase(m_BombStartList.begin());
    return true;
}

void ColourBombs::ColorBombStart(Cell origin) {
    M_GamePlay& board = owner();
    board.jam.Jam_OnColorBombStart(origin);
    for (Cell cell : Footprint(M_SquareState::ColorBomb, origin)) {
        board.FloorPool[cell]->setState_Upper(M_SquareState::Normal);
    }
    // Starts new records, so that cells struck and locks cleaned in an earlier clearing don't
    // count in this blast.
    board.effects().strikes.m_wholeCheckedPos = NewStruckCells();
    board.effects().layerHits.m_CleanedLocks.clear();
    board.isResetChecked = false;

    float lastDelay = 0;
    pendingHits_.clear();
    for (Cell cell : kCellsByRow) {
        const Ref<ItemManager> piece = board.ItemPool[cell];
        const M_SquareState code = board.FloorPool[cell]->SquareState;
        if (piece) {
            AddOnce(board.finder().m_wholeMarch, cell);
            const float distance = glm::distance(CentreOf(origin), ToVec2(cell));
            // From a bomb at (3, 3) to cell (3, 7) the distance is about 3.54, which gives 0.28
            // seconds, spread to between 0.25 and 0.31.
            const float delay = Random::Range(0.9f, 1.1f) * distance * kBlastSecondsPerCell;
            lastDelay = std::max(lastDelay, delay);
            delayCall(this, delay, [this, piece, cell, origin] { DoAColorBombClean(piece, cell, origin); });
        } else if (IsAnyOf(code, M_SquareState::TataGum, M_SquareState::Macaroon)) {
            pendingHits_.push_back({cell, As<M_ItemType>(code)});
        }
    }
    delayCall(this, lastDelay + kAfterBlastSeconds, [this] { ColorBombOver(); });
}

void ColourBombs::DoAColorBombClean(Ref<ItemManager> piece, Cell cell, Cell origin) {
    M_GamePlay& board = owner();
    // The piece may have been removed or replaced in its cell since the blast began.
    if (!piece || board.ItemPool[cell] != piece) return;
    // Copied now, because the piece may be gone when the hit is dealt after the shake.
    const CheckEntry hit{cell, piece->ItemType, piece->m_Color};
    const float seconds = Random::Range(0.75f, 1.4f) * kShakeSeconds;

    if (IsCandy(hit.kind)) ScoreManager::Instance->addCombos();
    // A candy whose lock takes the hit stays in its cell and shakes like the pieces that are no
    // candies.
    if (IsCandy(hit.kind) && !board.effects().layerHits.tryCleanLock(cell)) {
        board.effects().removal.removeItem(piece, cell, true);
        board.SetItemPoolNull(cell);
    } else if (hit.kind != M_ItemType::IceBlock) {
        Shake(*piece, ToVec2(cell) - CentreOf(origin), seconds);
    }
    CheckBombColorClean({cell}, hit.colour);

    delayCall(this, seconds, [this, hit, origin] {
        pendingHits_.push_back(hit);
        // The exchange empties the list before the call, so that each hit is dealt only once.
        owner().effects().removal.checkCleanBlock(std::exchange(pendingHits_, {}),
                                                  {.centre = ToVec2(origin), .isColorBomb = true});
    });
}

void ColourBombs::ColorBombOver() {
    owner().ChangeState(M_GameState::waitToCreateNew);
    owner().waitTime = 0;
}

}  // namespace quintaro
