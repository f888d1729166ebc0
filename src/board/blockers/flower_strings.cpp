/*
 * Grows and collects strings of flowers. A hit gathers the joined flowers afresh from the floor
 * states, then either raises the stage of the flower that was hit or hands the string to Collect.
 * Collecting has two steps: the cells are marked as leaving and the refill is held, and after a
 * delay TakeOffBoard frees the cells and sends each flower to its goal or lets it wilt. Until then
 * `leaving_` keeps further hits off the string.
 */
#include "board/blockers/flower_strings.h"

#include "board/blockers/stone_manager.h"
#include "board/effects/board_access.h"
#include "board/effects/flight.h"
#include "board/effects/goal_flights.h"

namespace quintaro {

namespace {

/// The string quivers this long before it leaves.
constexpr float kLeaveDelay = 0.5f;
constexpr float kFlowerInterval = 0.06f;
constexpr float kVanishSeconds = 0.067f;

bool IsFlower(Cell cell) {
    return OnBoard(cell) &&
           Between(TheBoard().FloorPool[cell]->SquareState, M_SquareState::FlowerState1, M_SquareState::FlowerState3);
}

/// The flowers joined to `start`, nearest first.
CellList TraversalFlowerString(Cell start) {
    CellList string{start};
    // Spreads breadth first: the list grows while it is walked, hence the index instead of
    // iterators. Adding each cell once is what ends the walk when flowers form a ring.
    for (size_t i = 0; i < string.size(); ++i) {
        for (const Forward way : {Forward::Up, Forward::Down, Forward::Left, Forward::Right}) {
            if (const Cell next = Towards(string[i], way); IsFlower(next)) AddUnique(string, next);
        }
    }
    return string;
}

Routine Wilt(Ref<ItemManager> flower, float delay) {
    co_await Seconds(delay);
    // The flower may have gone during the wait.
    if (!flower) co_return;
    flower->Get<StoneManager>()->SetFlowerXSAnim();
    PoolMaster::SpawnItem(PoolType::fx_bomb_huaduo, flower->object()->position());
    DestroyAfter(flower->object(), kVanishSeconds);
}

void TakeOffBoard(const CellList& string) {
    M_GamePlay& board = TheBoard();
    const int slot = flight::SlotOf(Collections::FlowerString);
    float delay = 0;
    for (const Cell cell : string) {
        const Ref<ItemManager> flower = board.ItemPool[cell];
        board.FloorPool[cell]->setState_Upper(M_SquareState::Normal);
        board.SetItemPoolNull(cell);
        // The cell has been freed by now, so one that lost its flower does not stay blocked. It
        // takes no turn in the delays either: the flowers present leave after 0, 0.06, 0.12
        // seconds and so on.
        if (!flower) continue;
        if (slot) {
            TheEffects().flights.CollectItem(flower, string.front(), delay, slot, false);
        } else {
            TheEffects().StartRoutine(Wilt(flower, delay));
        }
        delay += kFlowerInterval;
    }
}

}  // namespace

REGISTER_COMPONENT(FlowerStringItem);

void FlowerStrings::Hit(Cell cell) {
    if (Contains(leaving_, cell)) return;
    M_GamePlay& board = TheBoard();
    const CellList string = TraversalFlowerString(cell);
    for (const Cell other : string) {
        const Ref<ItemManager> flower = board.ItemPool[other];
        if (flower && other != cell) flower->Get<StoneManager>()->SetFlowerPengAnim();
    }

    M_SquareState& state = board.FloorPool[cell]->SquareState;
    // Only the stage of the flower that was hit counts; the others are collected with it even if
    // they are still at an earlier stage.
    if (state == M_SquareState::FlowerState3) return Collect(string);
    state = Plus(state, 1);
    board.ItemPool[cell]->Get<StoneManager>()->SetFlowerStateAnim(state, true);
}

void FlowerStrings::Collect(const CellList& string) {
    M_GamePlay& board = TheBoard();
    for (const Cell cell : string) {
        leaving_.push_back(cell);
        if (const Ref<ItemManager> flower = board.ItemPool[cell]) flower->waitFlying(true);
    }
    // The refill that is on its way, such as that of a colour bomb's blast, takes the string's cells too. Even for a
    // short string it waits until they are free, also when the step that asked for it ends first.
    board.Change2WaitToCreateNew();
    // Three flowers need 0.06 * 3 + 0.2 = 0.38 seconds, so the leave delay of 0.5 applies; ten
    // need 0.8.
    board.HoldRefill(std::max(kFlowerInterval * static_cast<float>(string.size()) + 0.2f, kLeaveDelay));
    // The string is captured by value, since the caller's list is gone when the delay ends. Only
    // its own cells are unmarked, as another string may be leaving at the same time.
    delayCall(this, kLeaveDelay, [this, string] {
        std::erase_if(leaving_, [&](Cell cell) { return Contains(string, cell); });
        TakeOffBoard(string);
    });
}

void FlowerStringItem::Bind(Binder& bind) {
    bind.Field("links", links_);
}

void FlowerStringItem::InitConnection(int links, Cell cell) {
    if (links >= 0) {
        // Reads the digits from the left: 1010 shows the links up and left. A digit other than 1
        // hides its link.
        int place = 1000;
        for (const Ref<Object> link : links_) {
            link->SetActive(links / place % 10 == 1);
            place /= 10;
        }
        return;
    }
    const LevelManager& level = TheLevel();
    const int group = level.GetFlowerStringGroupID(cell);
    const Cell head = group > 0 ? level.FlowerStringHeads.at(group - 1) : Cell{};
    // Relies on Forward running up, down, left, right from Up, in the order of `links_`. A flower
    // that does not touch the head shows no link.
    for (int i = 0; i < SizeOf(links_); ++i) links_[i]->SetActive(Towards(cell, Plus(Forward::Up, i)) == head);
}

void FlowerStringItem::SplitConnection() {
    for (const Ref<Object> link : links_) link->SetActive(false);
}

}  // namespace quintaro
