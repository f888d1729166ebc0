/*
 * Works out what one strike does to the blocker on its cell. HitBlocker gathers the cell, square,
 * piece and view into a Target, then picks a handler by the square's state and, on a plain cell,
 * by the piece's type. A handler may wear the blocker down, send a goal item flying, empty the
 * cell, or just list the blocker to act later; some kinds go to board parts of their own. The
 * answer is false only when a stone or book does not give way to the strike's colour.
 */
#include "board/blockers/blocker_hits.h"

#include "board/blockers/coconut_fields.h"
#include "board/blockers/cream_boxes.h"
#include "board/blockers/doughnuts.h"
#include "board/blockers/flower_strings.h"
#include "board/blockers/gophers.h"
#include "board/blockers/grown_fields.h"
#include "board/blockers/hens.h"
#include "board/blockers/ice_bears.h"
#include "board/blockers/ice_creams.h"
#include "board/blockers/jelly.h"
#include "board/blockers/jump_collectors.h"
#include "board/blockers/layer_hits.h"
#include "board/blockers/push_rockets.h"
#include "board/blockers/shells.h"
#include "board/blockers/stone_makers.h"
#include "board/blockers/stone_manager.h"
#include "board/blockers/strike.h"
#include "board/effects/arc_flights.h"
#include "board/effects/blocker_flights.h"
#include "board/effects/board_access.h"
#include "board/effects/bottle_flights.h"
#include "board/effects/flight.h"
#include "board/effects/goal_flights.h"
#include "level/rules/goals.h"

namespace quintaro {

namespace {

// How long the refill waits for what comes out of a blocker.
constexpr float kProductSeconds = 0.4f;
constexpr float kPrizeSeconds = 0.5f;

/// What a strike finds on its cell. The piece and its view may be absent.
struct Target {
    Cell cell;
    SquareManager& square;
    Ref<ItemManager> piece;
    // Also null when the piece is marked as removed. Handlers that use it untested are called only
    // once it is known to be there.
    Ref<StoneManager> view;

    // Needs a piece. HitBook and HitJelly take a slot of 0 to mean that no goal wants it.
    int GoalSlot() const { return TheLevel().goals.checkCollectionColor(piece->m_Color); }
    void FlyToGoal(int slot) const { TheEffects().flights.CollectItem(piece, cell, 0, slot, false); }

    /// Empties the cell of a blocker that is used up, and lets the jump collectors count it.
    void Vacate() const {
        // HitShell, HitJelly and HitCookieMaker empty the cell directly, so the jump collectors
        // are not told from there.
        if (piece) TheBoard().jumpCollectors.HandleCreateAndCollectItemOrRemoveItem(*piece, 1);
        TheBoard().SetItemPoolNull(cell);
    }
};

void PlayCrunch() {
    LevelSounds::PlayAudio(M_AudioName::Clean, "cleanindex", 0);
}

/// Whether `strike` has the colour that a stone or book of `colour`, in the family starting at `green`, gives way to.
bool MatchesColour(const Strike& strike, M_ItemColor colour, M_ItemColor green) {
    // A universal strike works on the blocker's own cell, not from beside it.
    if (strike.colour == M_ItemColor::Color_Universal) return strike.isSelf;
    // The family keeps the order of the piece colours, which count from 1: a strike of colour
    // number 3 matches `green` plus 2.
    return strike.colour == colour || (IsPieceColour(strike.colour) && Plus(green, Num(strike.colour) - 1) == colour);
}

void HitBlock(const Target& target) {
    M_GamePlay& board = TheBoard();
    target.square.cleanBlock();
    if (board.pushRockets.PushRocketAction(target.cell)) target.square.setState_Upper(M_SquareState::Normal);
    if (target.view) target.view->ClearBlock();
    // The state is read again after cleanBlock: while it is still a block, the cell stays occupied
    // and only the sound and the stone maker check follow.
    if (!IsBlock(target.square.SquareState)) {
        TheEffects().blockerFlights.DonutCollect(target.cell, M_ItemColor::Color_Null);
        target.Vacate();
    }
    board.stoneMakers.IsPosGenerateByStoneMaker(target.cell);
    PlayCrunch();
}

bool HitStone(const Target& target, const Strike& strike) {
    // Stone states and stone colours share their codes. The colour is taken before cleanBlock, as
    // the goal flight below needs the one the stone had.
    const auto colour = As<M_ItemColor>(target.square.SquareState);
    if (!MatchesColour(strike, colour, M_ItemColor::Color_Stone_G)) return false;
    target.square.cleanBlock();
    TheEffects().blockerFlights.DonutCollect(target.cell, colour);
    if (target.view) target.view->ClearBlock();
    if (target.piece) Destroy(target.piece->object());
    target.Vacate();
    PlayCrunch();
    return true;
}

bool HitBook(const Target& target, const Strike& strike) {
    const M_ItemColor colour = target.piece->m_Color;
    // A plain book gives way to a strike of any one colour. A universal strike goes through
    // MatchesColour instead, and so must hit the book's own cell.
    const bool isPlain = colour == M_ItemColor::Color_Book && strike.colour != M_ItemColor::Color_Universal;
    if (!isPlain && !MatchesColour(strike, colour, M_ItemColor::Color_Book_G)) return false;
    target.view->ClearBlock();
    LevelSounds::PlayAudio(M_AudioName::Clean, "cleanindex", 2);
    // ClearBlock has run by now. A book left at power 0 still stands; it is used up only below 0.
    // Either way the strike counts as a hit.
    if (target.view->BookPower >= 0) return true;
    if (const int slot = target.GoalSlot()) target.FlyToGoal(slot);
    target.Vacate();
    return true;
}

void HitGift(const Target& target) {
    // The gift keeps its cell here, so it can be hit again; in the harvest it ignores the hit,
    // which HitBlocker still reports as true.
    if (TheBoard().isHarvest) return;
    target.view->ClearBlock();
    TheEffects().bottleFlights.BottleItemCollect(target.piece->object()->position());
    PlayCrunch();
}

void HitShell(const Target& target) {
    target.view->ClearBlock();
    // Until the prize is taken the shell keeps its cell, and the refill is not made to wait.
    if (!target.view->isPrizeTaken) return;
    TheBoard().SetItemPoolNull(target.cell);
    target.square.setState_Upper(M_SquareState::Normal);
    TheBoard().waitTime = kPrizeSeconds;
}

void HitGemBox(const Target& target) {
    M_GamePlay& board = TheBoard();
    // The type is tested first, so the push rockets are asked about closed boxes alone. Their yes
    // opens a box that GetGemBoxState would leave standing.
    const bool isForced =
        target.piece->ItemType == M_ItemType::GemBoxClose && board.pushRockets.PushRocketAction(target.cell);
    if (!target.view->GetGemBoxState() && !isForced) return;
    target.view->ClearBlock();
    RemoveFirst(board.shells.GemBoxs, target.view);
    target.Vacate();
    board.waitTime = kPrizeSeconds;
}

/// Lists a blocker that acts at the end of the turn; until then it takes no more hits.
void Arm(const Target& target, std::vector<Ref<StoneManager>>& armed) {
    // AddUnique tells whether the view was new to the list, so ClearBlock runs once however many
    // strikes land while it is listed.
    if (AddUnique(armed, target.view)) target.view->ClearBlock();
}

void HitJelly(const Target& target) {
    M_GamePlay& board = TheBoard();
    target.square.cleanBlock();
    RemoveFirst(board.jelly.Level_Jelly, target.piece);
    // The jelly either flies to its goal or is cleared where it stands, not both.
    if (const int slot = target.GoalSlot()) {
        target.FlyToGoal(slot);
    } else {
        target.view->ClearBlock();
    }
    board.jelly.isAddJelly = true;
    board.SetItemPoolNull(target.cell);
}

void HitLamp(const Target& target) {
    if (target.view->isLampOn) return;
    target.view->ChangeLampState();
    LevelSounds::PlayAudio(M_AudioName::Star_Light);
    // Each newly lit lamp overwrites this, so the last one lit gives the position.
    TheEffects().arcFlights.lampLastClickPos = target.piece->object()->position();
}

void HitDeriveBox(const Target& target) {
    target.view->ClearBlock();
    TheBoard().waitTime = kProductSeconds;
    LevelSounds::PlayAudio(M_AudioName::Item_DeriveBox_Open);
}

/// Lays a cookie floor on `cell` if it is a free cell with a bare floor.
void TryLayCookie(Cell cell) {
    const Ref<SquareManager> square = TheBoard().CheckGetSquare(cell);
    // Relies on the order of the states: Pending and those after it refuse a cookie.
    if (!square || !square->object()->activeSelf() || square->SquareState >= M_SquareState::Pending) return;
    if (square->isLock || square->isBlocked || square->isEmpty || !square->CanMove) return;
    if (square->SquareState_Down == M_SquareState::Normal) square->CreateCookie();
}

void HitCookieMaker(const Target& target) {
    // When the goal has enough, the piece plays its own clip on the spot instead of flying.
    if (const int slot = target.GoalSlot(); flight::StillWanted(slot)) {
        target.FlyToGoal(slot);
    } else {
        target.piece->waitFlying(true);
        target.view->m_animation->Play("CF");
    }
    LevelSounds::PlayAudio(M_AudioName::Item_cookiePack_blast);
    TheBoard().SetItemPoolNull(target.cell);
    TryLayCookie(target.cell);
    for (const Cell neighbour : Neighbours(target.cell)) TryLayCookie(neighbour);
}

void HitYellowFlower(const Target& target) {
    GrownFields& fields = TheBoard().grownFields;
    if (fields.IsStruck(target.piece)) return;
    // The cell is not emptied here. These flags hold it while the flower blasts, and also make
    // TryLayCookie pass it by.
    target.square.CanMove = false;
    target.square.isBlocked = true;
    target.view->YellowFlowerBlast();
    fields.SetCocoFieldItem(target.piece, target.cell, target.GoalSlot());
}

/// Blockers that stand on a plain cell, and fall like pieces.
bool HitLooseBlocker(const Target& target, const Strike& strike) {
    using enum M_ItemType;
    switch (target.piece->ItemType) {
        case Book: return HitBook(target, strike);
        case DeriveBox: HitDeriveBox(target); break;
        case CookieMaker: HitCookieMaker(target); break;
        case GemBoxClose:
        case GemBoxOpen: HitGemBox(target); break;
        case CreamBox: Arm(target, TheBoard().creamBoxes.ActiveChemicalBottle); break;
        case YellowFlower: HitYellowFlower(target); break;
        case Doughnut:
            // The colour is judged in there and the result is not passed on, so the strike counts
            // as a hit whatever comes of it.
            TheEffects().doughnuts.tryCleanDoughnutImp(target.piece, strike.colour, strike.isSelf, target.cell,
                                                       strike.centre);
            break;
        default: break;
    }
    return true;
}

/// Blockers that hold their cell and have a view.
void HitFixedBlocker(const Target& target) {
    using enum M_SquareState;
    M_GamePlay& board = TheBoard();
    switch (target.square.SquareState) {
        case SantaGift: return HitGift(target);
        case PearlShell: return HitShell(target);
        case Item_Hen: return Arm(target, board.hens.ActiveHens);
        case IceCream: return Arm(target, board.iceCreams.ActiveIceCreams);
        case CreamBox: return Arm(target, board.creamBoxes.ActiveChemicalBottle);
        case Jelly: return HitJelly(target);
        case Lamp: return HitLamp(target);
        case FlowerState1:
        case FlowerState2:
        case FlowerState3: return TheEffects().flowerStrings.Hit(target.cell);
        default: return;
    }
}

}  // namespace

bool HitBlocker(const Strike& strike) {
    using enum M_SquareState;
    M_GamePlay& board = TheBoard();
    const Cell cell = strike.cell;
    const Ref<ItemManager> piece = board.ItemPool[cell];
    // The cell must have a square, as it is dereferenced untested; the piece may be null.
    const Target target{cell, *board.FloorPool[cell], piece,
                        piece && !piece->MarkRemoved ? piece->Get<StoneManager>() : nullptr};
    const M_SquareState code = target.square.SquareState;
    // Matters only to strikes from a JumpTL, which also work on the layers of a cell without a
    // piece.
    const bool isBare = code == Empty || (code == Normal && !piece);

    // Comes before the tests for a view, as a stone may have neither piece nor view.
    if (Between(code, Stone_G, Stone_O)) return HitStone(target, strike);
    // An ordinary piece without a view gets past this and the tests below, so nothing happens to
    // it here and the answer is true.
    if (code == Normal && target.view) return HitLooseBlocker(target, strike);
    if (code == JumpTL || (isBare && strike.mode == SpecialDestroyMode::FromJumpTL)) {
        TheEffects().layerHits.checkSquare(cell);
    } else if (IsBlock(code)) {
        HitBlock(target);
    } else if (Between(code, Big_Col_IceBear, Small_Col_IceBear)) {
        board.iceBears.CheckIceBearClean(cell);
    } else if (code == CocoField) {
        board.cocoFields.CheckCocoFieldClean(cell);
    } else if (IsAnyOf(code, GopherBaseHole, GopherBaseCandy)) {
        if (piece) board.gophers.GopherCheck(cell);
    } else if (target.view) {
        HitFixedBlocker(target);
    }
    return true;
}

}  // namespace quintaro
