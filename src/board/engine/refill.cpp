/*
 * Fills the board after a clear, as a routine spread over several frames. Prepare tidies the pool
 * and sets the speed, DropAll lets everything fall that can, and RunWave then feeds in new pieces
 * until no entrance has room. The pool runs ahead of the picture: a piece is booked on its final
 * cell at once, while its fall is still to be shown, so later steps in the same frame see the
 * finished state. Collectables that reach an exit are booked nowhere and leave. At the end the
 * board goes back to waiting for a check, which may find new matches.
 */
#include "board/engine/refill.h"

#include "board/blockers/cross_walls.h"
#include "board/blockers/doors.h"
#include "board/blockers/item_machines.h"
#include "board/blockers/jump_collectors.h"
#include "board/effects/move_effect_manager.h"
#include "board/effects/special_flights.h"
#include "board/engine/end_of_turn.h"
#include "board/engine/game_play.h"
#include "board/engine/match_finder.h"
#include "board/engine/piece_factory.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "engine/engine.h"
#include "level/rules/drop_rates.h"
#include "level/rules/level_manager.h"
#include "level/rules/special_drops.h"
#include "toolkit/fades.h"

namespace quintaro {

namespace {

/// The speed gained in a sixtieth of a second.
constexpr float acceleration = 50;
constexpr float maxDropSpeed = 2400;
/// A refill that starts this long after the swap, or later, keeps only a quarter of the speed reached.
constexpr float kSlowDownSeconds = 0.75f;
constexpr float kGreatestSlowDown = 0.75f;
constexpr float kFadeShareOfWave = 0.3f;
constexpr float kCheckDelay = 0.01f;
constexpr float kLeastCollectDelay = 0.1f;
constexpr Cell kRight{1, 0};

/// The faster pieces fall, the sooner there is room for the next.
float WaveSpacing(float speed) {
    // From rest the spacing is sqrt(8 / 50) = 0.4 seconds. At the full 2400 the lead is 1.2, and
    // sqrt(0.16 + 1.44) - 1.2 leaves about 0.065. The result stays above 0 at any speed, so the
    // waves never coincide.
    const float lead = 0.025f * speed / acceleration;
    return std::sqrt(8 / acceleration + lead * lead) - lead;
}

// Both type and colour must fit. Color_specail_Pos1 to Pos3 are the colours that the factory gives
// to collectables of slots 0 to 2.
bool IsCollectable(const ItemManager& piece) {
    using enum M_ItemColor;
    return IsAnyOf(piece.ItemType, M_ItemType::Specail, M_ItemType::CookieDog, M_ItemType::CookieClown) &&
           (IsAnyOf(piece.m_Color, Color_CookieDog, Color_CookieClown, Color_specail) ||
            Between(piece.m_Color, Color_specail_Pos1, Color_specail_Pos3));
}

// A dog covers two cells, named by the left one, and the floor codes of both must change together.
void SetDogCells(M_GamePlay& board, Cell left, M_SquareState code) {
    for (Cell cell : {left + kRight, left}) board.FloorPool[cell]->setState_Upper(code);
}

}  // namespace

void Refill::Accelerate() {
    // Scaled by the time passed, so the gain does not depend on the frame rate; from rest the
    // limit would be reached in 48 sixtieths, or 0.8 seconds.
    dropSpeed_ = std::min(maxDropSpeed, dropSpeed_ + acceleration * Time::Delta() * Time::kFramesPerSecond);
}

// The time noted here is what Prepare measures its slowdown from.
void Refill::OnSwap() {
    dropSpeed_ = minDropSpeed;
    LastSpeedChangeTime = Time::Game();
}

// The first DropAll closes the gaps with pieces already on the board, so new ones fill only what
// is left. The pause is worked out anew for each wave, and waves follow more closely as the speed
// grows.
Routine Refill::CreateNewItems() {
    Prepare();
    DropAll();
    // A new piece that comes to rest on a wall opens the cells below it to slips.
    do {
        while (RunWave()) co_await Seconds(dropTimeUnit);
    } while (DropAll());

    owner().ChangeState(M_GameState::waitToCheck);
    owner().waitTime = kCheckDelay;
    owner().level().specialDrops.RemoveCurrentSpecStepPatternIfNeed();
}

void Refill::Prepare() {
    M_GamePlay& board = owner();
    // The flag is set as it is read, so powers wear off in one refill and not again until it is
    // cleared elsewhere.
    const bool powersWearOff = !std::exchange(board.endOfTurn.isChangeBless, true);
    for (Ref<ItemManager>& piece : board.ItemPool) {
        // Removed pieces must leave the pool before anything falls, or they would still block
        // their cells.
        if (piece && piece->MarkRemoved) piece = nullptr;
        if (piece && powersWearOff && piece->m_Power > 1 && piece->ItemType != M_ItemType::BombBox)
            piece->TryCleanPower();
    }
    board.jumpCollectors.HandleCreateNewItems();
    // A cell emptied from here on asks for another refill.
    board.m_guarded_code_for_create_new = false;

    // A refill 0.375 seconds after the swap has a lateness of 0.5 and keeps 1 - 0.75 * 0.5 = 62.5%
    // of the speed, so 1600 becomes 1000. The speed does not go below minDropSpeed.
    const float lateness = Clamp01(static_cast<float>(Time::Game() - LastSpeedChangeTime) / kSlowDownSeconds);
    dropSpeed_ = std::max(minDropSpeed, dropSpeed_ * (1 - kGreatestSlowDown * lateness));
    board.finder().m_ItemPoint_All.clear();
    // Both lists hold for a single refill: the portals each piece has passed, and the machines
    // that have sent a collectable straight to an exit.
    travellers_.clear();
    drainedMachines_.clear();
}

// Repeats until a whole round moves nothing, since each fall may make room for another.
// RunFallPass comes first in the test so that it runs even when a dog has moved. The answer is
// false only if the very first round found nothing to do.
bool Refill::DropAll() {
    for (bool anyMoved = false;; anyMoved = true) {
        const bool dogsMoved = DropDogs();
        if (!RunFallPass() && !dogsMoved) return anyMoved;
    }
}

bool Refill::DropDogs() {
    bool moved = false;
    for (Cell cell : kCellsByRow) {
        const Ref<ItemManager> piece = owner().ItemPool[cell];
        // A dog stands in the pool twice. Its right cell is passed over because the cell to its
        // left holds the same dog.
        if (piece && piece->ItemType == M_ItemType::CookieDog && owner().CheckGetItem(cell - kRight) != piece) {
            moved |= DropDog(cell);
        }
    }
    return moved;
}

bool Refill::DropDog(Cell cell) {
    M_GamePlay& board = owner();
    // What lies under the dog falls first, or its neighbours would slip into the gap.
    for (int y = 0; y < cell.y; ++y) {
        TryDrop({cell.x + 1, y});
        TryDrop({cell.x, y});
    }
    const Ref<ItemManager> dog = board.ItemPool[cell];
    FallSegment fall = board.paths.GetCookieDogDropPath(cell);
    // A dog that cannot fall but whose left cell is an exit gets a path of just that cell, which
    // makes it leave.
    if (fall.empty() && CanCollectDropSpecailAt(cell, *dog)) fall = {cell};
    if (fall.empty()) return false;

    // Both cells and their codes are cleared before the new ones are booked; the other way round,
    // a cell common to both places would lose the dog.
    board.ItemPool[cell] = board.ItemPool[cell + kRight] = nullptr;
    SetDogCells(board, cell, M_SquareState::Normal);
    DropItemDown2(dog, {fall});
    return true;
}

// The chains from the drop points go first, and the remaining cells follow by row. Cells that a
// chain has handled are not tried again in this pass.
bool Refill::RunFallPass() {
    CellSet visited;
    bool moved = false;
    for (Cell start : owner().level().Level_DropPoints) moved |= DropChain(start, visited);
    for (Cell cell : kCellsByRow) {
        if (!visited.Has(cell)) moved |= TryDrop(cell);
    }
    return moved;
}

// Climbs from the lowest cell, so that each piece has made room before the one above is tried. At
// a door's exit the climb goes on at its entrance, where the next piece would come from. Adding to
// `visited` also ends a climb that doors would lead round in a circle.
bool Refill::DropChain(Cell start, CellSet& visited) {
    const M_GamePlay& board = owner();
    bool moved = false;
    for (Cell cell = start; cell.y <= board.level().ColumnTopLine[cell.x];) {
        const SquareManager& square = *board.FloorPool[cell];
        if (!square.CanMove || !visited.Add(cell)) break;
        moved |= TryDrop(cell);
        cell = square.isDoorOut ? board.passDoors.Pair(square.ID_DoorOut).Pos_DoorIn : cell + Cell{0, 1};
    }
    return moved;
}

bool Refill::TryDrop(Cell cell) {
    M_GamePlay& board = owner();
    const Ref<ItemManager> piece = board.ItemPool[cell];
    if (!piece || !board.FloorPool[cell]->CanMove) return false;

    FallPath path = board.level().isMod_PassDoor ? board.paths.GetMovePathList(cell, PortalsPassedBy(piece))
                                                 : board.paths.GetMovePathList(cell);
    // A balloon may rest on an exit; anything else that was put on one leaves.
    if (path.empty() && piece->ItemType == M_ItemType::Specail && CanCollectDropSpecailAt(cell, *piece))
        path = {{cell}};
    if (path.empty()) return false;
    // Emptied before the fall is booked; a piece that leaves through an exit is not booked again,
    // so its cell stays free.
    board.ItemPool[cell] = nullptr;
    DropItemDown2(piece, path);
    return true;
}

// Gives a piece one list of portals for the whole refill, made on first use, so that its later
// falls know the earlier ones. The reference points into travellers_ and is meant for a single
// path search.
CellList& Refill::PortalsPassedBy(Ref<ItemManager> piece) {
    const auto found = std::ranges::find(travellers_, piece, &Traveller::piece);
    return found != travellers_.end() ? found->passed : travellers_.emplace_back(Traveller{piece, {}}).passed;
}

void Refill::DropItemDown2(Ref<ItemManager> piece, const FallPath& path) {
    if (path.empty()) return;
    M_GamePlay& board = owner();
    // The last cell of the last segment is where the piece ends up; the segments before it only
    // describe the way.
    const Cell destination = path.back().back();
    const bool leaves = CanCollectDropSpecailAt(destination, *piece);
    if (leaves) {
        // It is in no cell any more, and the level must not be lost before it lands.
        piece->waitFlying(true);
    } else {
        board.ItemPool[destination] = piece;
        if (piece->ItemType == M_ItemType::CookieDog) SetDogCells(board, destination, M_SquareState::CookieDog);
    }
    if (piece->ItemType == M_ItemType::Pudding) {
        if (const Ref<Skeleton> pudding = piece->object()->GetInChildren<Skeleton>()) {
            pudding->Play("diaoluo");
            pudding->Queue("XH", true);
        }
    }
    // The segments must be queued in the order of the path, as the piece runs through them one
    // after another.
    for (const FallSegment& segment : path) piece->droping(segment, leaves);
}

// A wall beneath an exit closes it, so a collectable stays there until the wall is gone.
bool Refill::checkSpecailDrop(Cell cell) const {
    return Holds(m_DropPoses, cell) && CrossWallBlockManager::Instance().CheckCanGoDown(cell);
}

bool Refill::CanCollectDropSpecailAt(Cell cell, const ItemManager& piece) const {
    return IsCollectable(piece) && !piece.m_IsCreamBoxState && checkSpecailDrop(cell);
}

bool Refill::CheckSpecial(Ref<ItemManager> piece, Cell cell, float delayTime) {
    if (!piece || !CanCollectDropSpecailAt(cell, *piece)) return false;
    owner().effects().specialFlights.SpecialCollect(piece, std::max(delayTime, kLeastCollectDelay));
    owner().SetItemPoolNull(cell);
    return true;
}

// Machines come first, then the level's pattern, and chance serves the columns still open. False
// means that no entrance had room, which ends the waves.
bool Refill::RunWave() {
    M_GamePlay& board = owner();
    dropTimeUnit = WaveSpacing(dropSpeed_);
    bool madeAny = false;
    for (const ItemMachine& machine : board.itemMachines.Level_ItemMachines) madeAny |= RunMachine(machine);

    // A fed piece is booked further down at once, so the top may look open again straight away.
    // This note holds each column to one piece a wave from the pattern or from chance.
    std::array<bool, kBoardSize> served{};
    for (int x = 0; x < kBoardSize; ++x) {
        const Ref<ItemManager> piece = IsTopOpen(x) ? TakeFromPattern(x) : nullptr;
        if (!piece) continue;
        FeedColumn(x, piece);
        served[x] = madeAny = true;
    }
    for (int x = 0; x < kBoardSize; ++x) {
        if (served[x] || !IsTopOpen(x)) continue;
        FeedColumn(x, board.factory.DrawNewPiece(x, true));
        madeAny = true;
    }
    return madeAny;
}

bool Refill::RunMachine(const ItemMachine& machine) {
    M_GamePlay& board = owner();
    const Cell below = machine.cell - Cell{0, 1};
    // Checked before the path, because the machine's own cell is only the starting point and the
    // cell below must take the piece.
    if (!OnBoard(below) || board.ItemPool[below] || !board.FloorPool[below]->CanMove) return false;
    const FallPath path = board.paths.GetMovePathList(machine.cell);
    if (path.empty()) return false;

    // A machine that made nothing but collectables would never fill a column that is open to its exit.
    const bool releases = !Holds(drainedMachines_, machine.cell) && board.itemMachines.PassStep(machine);
    // A drained machine is not asked for its step, so its turn is not used up. An unknown product
    // falls through to an ordinary draw, and the column is filled all the same.
    Ref<ItemManager> piece = releases ? board.factory.ItemMachineCreateItem(machine.ItemIndex) : nullptr;
    if (!piece) piece = board.factory.DrawNewPiece(machine.cell.x, false);
    if (CanCollectDropSpecailAt(path.back().back(), *piece)) drainedMachines_.push_back(machine.cell);
    Enter(piece, machine.cell, path);
    return true;
}

Ref<ItemManager> Refill::TakeFromPattern(int x) {
    LevelManager& level = owner().level();
    Grid<SpecItem>* pattern = level.specialDrops.CurrentPattern();
    const int y = pattern ? SpecialDrops::FindValidSpecItemY(*pattern, x) : -1;
    if (y < 0) return nullptr;

    // Copied before the entry is cleared. The entry is used up even if no piece can be made from
    // it, in which case the column gets a drawn piece in the same wave.
    const SpecItem entry = (*pattern)[{x, y}];
    SpecialDrops::UnsetSpecItem(*pattern, {x, y});
    const Ref<ItemManager> piece = owner().factory.CreateItemImp(entry.ItemType, entry.ItemColor);
    if (piece && entry.ItemType == M_ItemType::Normal && level.rates.IsRandomItemSymbol()) piece->SetSymbol();
    return piece;
}

// The column takes a piece from above only if its top cell is empty and usable and nothing else
// feeds it, neither a door nor a machine. The last test looks for a wall between the top cell and
// the one above it, where the piece starts.
bool Refill::IsTopOpen(int x) const {
    const M_GamePlay& board = owner();
    const Cell top{x, board.level().ColumnTopLine[x]};
    const SquareManager& square = *board.FloorPool[top];
    return !board.ItemPool[top] && square.CanMove && !square.isDoorOut && !board.itemMachines.FeedsColumn(x) &&
           CrossWallBlockManager::Instance().CheckCanGoDown({x, top.y + 1});
}

void Refill::FeedColumn(int x, Ref<ItemManager> piece) {
    const Cell start{x, owner().level().ColumnTopLine[x] + 1};
    Enter(piece, start, owner().paths.GetMovePathList(start));
}

// The path must not be empty, since its last cell is read here. RunMachine checks this itself, and
// FeedColumn relies on IsTopOpen.
void Refill::Enter(Ref<ItemManager> piece, Cell start, const FallPath& path) {
    piece->object()->SetLocalPosition(IndexToPixel(start));
    piece->cell = path.back().back();
    // The fade lasts 0.3 of the wave spacing: 0.12 seconds at a spacing of 0.4, and less as the
    // waves speed up, so a piece is fully visible before the next one follows.
    MyGlidexAdd::FadeFrom(piece->object(), 0, kFadeShareOfWave * dropTimeUnit, Ease::InSine);
    DropItemDown2(piece, path);
}

}  // namespace quintaro
