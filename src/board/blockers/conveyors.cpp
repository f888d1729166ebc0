#include "board/blockers/conveyors.h"

#include "board/blockers/conveyor_view.h"
#include "board/blockers/directions.h"
#include "board/blockers/lock_view.h"
#include "board/engine/game_play.h"
#include "board/engine/refill.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/levels/level_file.h"
#include "core/sound/level_sounds.h"
#include "core/tuning/vals.h"
#include "engine/engine.h"

namespace quintaro {

/// What a belt cell holds before the step.
struct PassLines::Cargo {
    Ref<ItemManager> piece;
    M_SquareState main;
    M_SquareState floor;
    M_SquareState cover;
};

namespace {

constexpr float kStepSeconds = 0.5f;
/// How far into the step collectables that were carried onto an exit of the board leave.
constexpr float kCollectAt = 0.8f;
constexpr float kCollectDelay = 0.1f;

bool IsPassLineMovableBottom(M_SquareState from, M_SquareState to) {
    using enum M_SquareState;
    return IsAnyOf(from, Normal, Cookie1) && IsAnyOf(to, Normal, Cookie1);
}

}  // namespace

void PassLines::Load(const LevelFile& level) {
    for (const PassLineCfg& belt : level.conveyors) {
        PassLineMove move{belt, Instantiate(m_PassLine, object())->Get<PassLine>()};
        move.passLine->InitPassLine(belt);
        if (belt.type == PassLineType::Out) {
            move.reentry = std::ranges::find(level.conveyors, belt.nextGridPos, &PassLineCfg::cell)->from();
        }
        Level_PassLineMoves.push_back(move);
    }
}

void PassLines::PassLine_OnAfterInitFloor() {
    for (const PassLineMove& move : Level_PassLineMoves) owner().FloorPool[move.belt.cell]->isPassLine = true;
}

const PassLines::PassLineMove* PassLines::BeltAt(Cell cell) const {
    const auto found =
        std::ranges::find(Level_PassLineMoves, cell, [](const PassLineMove& move) { return move.belt.cell; });
    return found == Level_PassLineMoves.end() ? nullptr : &*found;
}

// The dog stands in its left cell and blocks the one to its right. The belts carry it only where both cells go on
// side by side, as on a straight belt across or two that run together.
bool PassLines::CarriesWhole(Cell cell) const {
    const M_GamePlay& board = owner();
    if (board.FloorPool[cell]->SquareState != M_SquareState::CookieDog) return true;
    const Ref<ItemManager> piece = board.ItemPool[cell];
    const Cell left = piece && piece->ItemType == M_ItemType::CookieDog ? cell : Towards(cell, Forward::Left);
    const PassLineMove* under = BeltAt(left);
    const PassLineMove* beside = BeltAt(Towards(left, Forward::Right));
    return under && beside && beside->belt.nextGridPos == Towards(under->belt.nextGridPos, Forward::Right);
}

bool PassLines::CheckPasslineMove() const {
    return std::ranges::none_of(Level_PassLineMoves, [this](const PassLineMove& move) {
        return owner().FloorPool[move.belt.cell]->SquareState == M_SquareState::CocoField ||
               !CarriesWhole(move.belt.cell);
    });
}

bool PassLines::RunEndOfTurn() {
    // A field can grow onto a belt between the swap and this step, and must not be torn apart.
    if (!std::exchange(isCheckPassLine, false) || Level_PassLineMoves.empty() || !CheckPasslineMove()) return false;
    owner().ChangeState(M_GameState::waitToPassLine);
    StartRoutine(IPassLineMove());
    return true;
}

Routine PassLines::IPassLineMove() {
    M_GamePlay& board = owner();
    LevelSounds::PlayAudio(M_AudioName::Item_belt_start);

    // Everything moves at once, so every cell is read before any is written.
    std::vector<Cargo> cargoes;
    for (const PassLineMove& move : Level_PassLineMoves) {
        const SquareManager& square = *board.FloorPool[move.belt.cell];
        cargoes.push_back(
            {board.ItemPool[square.cell], square.SquareState, square.SquareState_Down, square.SquareState_Top});
    }
    for (size_t i = 0; i < cargoes.size(); ++i) Deliver(Level_PassLineMoves[i], cargoes[i]);

    co_await Seconds(kStepSeconds * kCollectAt);
    for (const Cargo& cargo : cargoes) {
        if (cargo.piece) board.refill.CheckSpecial(cargo.piece, cargo.piece->cell, kCollectDelay);
    }
    co_await Seconds(kStepSeconds * (1 - kCollectAt));
    co_await NextFrame();  // the slides end in this frame, after the routines
    board.ChangeState(M_GameState::waitToCreateNew);
}

void PassLines::Deliver(const PassLineMove& move, const Cargo& cargo) {
    const Cell cell = move.belt.nextGridPos;
    SquareManager& square = *owner().FloorPool[cell];
    move.passLine->MoveLineAni(kStepSeconds);

    square.setState_Upper(cargo.main);
    if (IsPassLineMovableBottom(cargo.floor, square.SquareState_Down)) {
        square.setState_Bottom(cargo.floor);
        if (cargo.floor != M_SquareState::Normal) Carry(move, square.m_sprite_root, {});
    }
    square.setState_Top(cargo.cover);
    if (square.IsInLock()) Carry(move, square.lock()->object(), {});

    owner().ItemPool[cell] = cargo.piece;
    if (!cargo.piece) return;
    if (cargo.piece->isDrop()) cargo.piece->DropKill();
    cargo.piece->cell = cell;
    cargo.piece->object()->SetDepth(RowDepth(cell.y));
    Carry(move, cargo.piece->object(), IndexToPixel(cell));
}

/// Slides `rider` from the belt's cell to the next one, where its local position is `rest`.
void PassLines::Carry(const PassLineMove& move, Ref<Object> rider, Vec2 rest) {
    const Vec2 start = rest + IndexToPixel(move.belt.cell) - IndexToPixel(move.belt.nextGridPos);
    rider->SetLocalPosition(start);
    if (move.belt.type != PassLineType::Out) {
        tween::LocalMove(rider, rest, kStepSeconds).SetEase(Ease::Linear);
        return;
    }

    constexpr float kHalfStep = kStepSeconds / 2;
    constexpr float kHalfCell = UnitScale / 2;
    const PassLineInfo& curves = Vals::Inst().passLineInfo;
    const Vec2 reentry = rest + VectorOf(move.reentry) * kHalfCell;
    tween::LocalMove(rider, start + VectorOf(move.belt.to()) * kHalfCell, kHalfStep).SetEase(Ease::Linear);
    tween::Scale(rider, 0.0f, kHalfStep).SetEase(curves.MoveOut_Curve_ScaleSpeed).OnComplete(rider, [=, &curves] {
        rider->SetLocalPosition(reentry);
        tween::LocalMove(rider, rest, kHalfStep).SetEase(Ease::Linear);
        tween::Scale(rider, 1.0f, kHalfStep).SetEase(curves.MoveIn_Curve_ScaleSpeed);
    });
}

}  // namespace quintaro
