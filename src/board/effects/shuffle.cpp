/*
 * Redistributes the movable ordinary pieces over their own cells and then flies them there.
 * Reshuffle takes them out of the pool, tries random deals, then DealRescue, and failing both
 * books each piece back where it was. The deal is settled in ItemPool before any piece moves;
 * moveForResetItem only shows it. Either way the board ends in `waitToCreateNew`.
 */
#include "board/effects/shuffle.h"

#include <array>

#include "board/effects/board_access.h"
#include "board/effects/rescue_pattern.h"
#include "board/effects/settling.h"
#include "board/engine/match_finder.h"
#include "board/engine/move_search.h"
#include "board/model/pre_level_items.h"
#include "level/rules/moves.h"

namespace quintaro {

namespace {

constexpr int kRandomDeals = 11;
constexpr float kUpSeconds = 0.4f;
constexpr float kHoldSeconds = 0.3f;
constexpr float kDownSeconds = 0.7f;
/// The refill starts a little before the slowest piece has landed.
constexpr float kShuffleSeconds = 0.905f;
constexpr int kAirOrder = 202;

using Pieces = std::vector<Ref<ItemManager>>;

template <class T>
T TakeAtRandom(std::vector<T>& list) {
    // The list must not be empty. Range excludes its upper bound, so the index stays inside.
    const auto chosen = list.begin() + Random::Range(0, SizeOf(list));
    const T value = *chosen;
    list.erase(chosen);
    return value;
}

void Book(Ref<ItemManager> piece, Cell cell) {
    TheBoard().ItemPool[cell] = piece;
    piece->cell = cell;
}

// Takes `pieces` by value because dealing uses the list up, while the caller needs it for the next
// try. There must be at least as many pieces as cells.
void Deal(Pieces pieces, const CellList& cells) {
    for (const Cell cell : cells) Book(TakeAtRandom(pieces), cell);
}

bool DealUntilMove(const Pieces& pieces, const CellList& cells) {
    for (int deal = 0; deal < kRandomDeals; ++deal) {
        Deal(pieces, cells);
        // The search looks at the board itself, so each deal is booked first; the next deal simply
        // overwrites it.
        if (TheBoard().finder().moves.findNextMove().size() > 2) return true;
    }
    return false;
}

/// The first three pieces that share a colour; empty when no three do.
Pieces ThreeOfAColour(const Pieces& pieces) {
    std::array<Pieces, kColourCount> byColour;
    for (const Ref<ItemManager> piece : pieces) {
        if (!IsPieceColour(piece->m_Color)) continue;
        // Piece colours count from 1, the groups from 0.
        Pieces& group = byColour[Num(piece->m_Color) - 1];
        group.push_back(piece);
        if (group.size() == 3) return group;
    }
    return {};
}

/// Lays a move out on purpose and deals the rest around it.
bool DealRescue(Pieces pieces, CellList cells) {
    const Pieces trio = ThreeOfAColour(pieces);
    const CellList pattern = FindRescuePattern(cells);
    // Decided before anything is booked.
    if (trio.empty() || pattern.empty()) return false;
    for (size_t i = 0; i < trio.size(); ++i) {
        Book(trio[i], pattern[i]);
        // Trio and pattern leave the lists together, so the remaining pieces and cells still match
        // in number and no piece is booked twice.
        RemoveFirst(pieces, trio[i]);
        RemoveFirst(cells, pattern[i]);
    }
    Deal(pieces, cells);
    return true;
}

Routine moveForResetItem(Ref<ItemManager> piece, Cell from, Cell to) {
    RandomSource& chance = Random::Looks();
    const float pace = chance.Range(0.9f, 1.1f);
    const Ref<Object> object = piece->object();
    // A match may take the piece over in its flight, or the pool give it out again; then it is no longer ours.
    const int takeovers = piece->takeovers();
    const auto isLetGo = [&] { return !piece || piece->MarkRemoved || piece->takeovers() != takeovers; };
    co_await Seconds(chance.Range(0.0f, 0.3f));
    if (isLetGo()) co_return;

    piece->SetItemLayer(kAirOrder);
    piece->SetSymbolLayer();
    // The factor lies between 0.3 and 0.7, so a piece at x = 300 gathers somewhere between 90 and
    // 210, nearer the local origin.
    const Vec3 inAir(IndexToPixel(from) * 0.5f * chance.Range(0.6f, 1.4f), -50);
    // Names `to` although the piece is still at `from`: the deal has already booked it there, and
    // with `from` it would not move.
    MoveWhileBooked(object, to, inAir, kUpSeconds * pace).SetEase(Ease::InQuad);
    tween::Scale(object, 1.5f, kUpSeconds * pace).SetEase(Ease::InOutBack);
    // At pace 1 the spin begins at 0.32 s, before the 0.4 s rise is over, and the descent at 0.47
    // s.
    co_await Seconds(kUpSeconds * 0.8f * pace);
    if (isLetGo()) co_return;

    tween::PunchRotation(object, Vec3(0, 0, chance.Range(-180.0f, 180.0f)), kHoldSeconds * 1.5f * pace);
    co_await Seconds(kHoldSeconds * 0.5f * pace);
    if (isLetGo()) co_return;

    MoveWhileBooked(object, to, RestPosition(to), kUpSeconds * pace).SetEase(Ease::InOutQuint);
    tween::Scale(object, 1.0f, kUpSeconds * pace).SetEase(Ease::InOutQuint);
    // Longer than the 0.4 s descent, so the piece keeps its high layer until after it has landed.
    co_await Seconds(kDownSeconds * pace);
    if (isLetGo()) co_return;

    piece->ResetItemLayer();
    piece->SetSymbolLayer();
    const auto wobble = [&chance] {
        // Range(0, 2) yields 0 or 1, so an axis either stays still or tips by -16 to -24 degrees.
        return -10.0f * static_cast<float>(chance.Range(0, 2)) * chance.Range(1.6f, 2.4f);
    };
    tween::PunchRotation(object, Vec3(wobble(), wobble(), 0), kHoldSeconds * 0.5f * pace);
}

Routine Reshuffle() {
    M_GamePlay& board = TheBoard();
    co_await Seconds((board.preItems._havePreItem ? 0.9f : 0.05f) + 0.3f);

    Pieces pieces;
    CellList cells;
    for (const Cell cell : kCellsByColumn) {
        const Ref<ItemManager> piece = board.ItemPool[cell];
        if (!piece || piece->ItemType != M_ItemType::Normal || !board.FloorPool[cell]->CanMove) continue;
        // Both lists grow together, so index i pairs a piece with its old cell. The undo and the
        // flights below rely on that.
        pieces.push_back(piece);
        cells.push_back(cell);
        board.SetItemPoolNull(cell);
    }

    // DealRescue runs only after all random deals have failed. With no movable pieces at all,
    // nothing is dealt and the routine carries on to the refill.
    if (!pieces.empty() && !DealUntilMove(pieces, cells) && !DealRescue(pieces, cells)) {
        for (size_t i = 0; i < pieces.size(); ++i) Book(pieces[i], cells[i]);
        TheLevel().moves.toolUseGuide();
        board.ChangeState(M_GameState::waitToCreateNew);
        co_return;
    }

    for (size_t i = 0; i < pieces.size(); ++i) {
        // Comes before the flight, as MoveWhileBooked holds back a piece that is dropping or has a
        // fall queued.
        pieces[i]->DropKill();
        TheEffects().StartRoutine(moveForResetItem(pieces[i], cells[i], pieces[i]->cell));
    }
    LevelSounds::PlayAudio(M_AudioName::ResetMap);
    co_await Seconds(kShuffleSeconds);
    board.ChangeState(M_GameState::waitToCreateNew);
    board.waitTime = 0;
}

}  // namespace

void Shuffle::ResetAllItemsPosition() {
    StartRoutine(Reshuffle());
}

}  // namespace quintaro
