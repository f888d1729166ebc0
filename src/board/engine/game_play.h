#pragma once

#include <source_location>
#include <vector>

#include "board/engine/clear_types.h"
#include "board/engine/game_state.h"
#include "engine/base/grid.h"
#include "engine/fwd.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
class LevelManager;
class MarchManager;
class MoveEffectManager;
class SquareManager;

// The turn (board/engine).
class Balloons;
class BoardBoosters;
class Clearing;
class ColourBombs;
class ColourClear;
class EndOfTurn;
class Explosions;
class FallPaths;
class Harvest;
class Hints;
class PieceFactory;
class PieceSwap;
class Refill;
class SpecialMaker;
class SwapInput;
class TurnCycle;

// Set-up (board/model).
class BoardBuilder;
class PreLevelItems;

// Mechanisms that are hit (board/blockers).
class CreamBoxes;
class Hens;
class IceCreams;
class JellyGrowth;
class Lamps;
class Macaroons;
class MagicBottles;
class Puddings;
class Shells;

// Mechanisms that move and produce (board/blockers).
class AccGifts;
class Bones;
class CloudCover;
class CocoFields;
class ExtendAreas;
class GoldKeys;
class Gophers;
class GrownFields;
class IceBears;
class ItemMachines;
class Jam;
class JumpCollectors;
class PassDoors;
class PassLines;
class PushRockets;
class StoneMakers;
class TataGums;

/// What the board asks of the rooms above it. Connect through `PerRun<BoardSignals>()`.
struct BoardSignals {
    /// The victory show is over: open the won popup.
    Signal<> wonPopupDue;
    /// Open the failed popup.
    Signal<> failedPopupDue;
    /// Open the start popup of this level, for another try.
    Signal<int> startPopupDue;
};

/// The board of the running level: its grids, its state machine and the counters that long steps
/// hand back through. It sits on the board's root object, the parent of all pieces and cells.
///
/// Work that runs across frames raises `explosionCount` before it starts and releases it when it
/// ends, or asks for the next state and sets `waitTime`; the per-frame loop polls them. Everything else lives in
/// the topics below, one for each step of the turn and each mechanism.
class M_GamePlay : public Component {
public:
    static inline Ref<M_GamePlay> Instance;

    M_GamePlay();

    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    /// The piece on each cell. A falling piece is booked at the cell where it will land, and a
    /// destroyed one reads as absent.
    Grid<Ref<ItemManager>> ItemPool{kBoardSize, kBoardSize};
    /// Every cell, holes included, once the board is built.
    Grid<Ref<SquareManager>> FloorPool{kBoardSize, kBoardSize};

    /// Absent for an empty cell and outside the board.
    Ref<ItemManager> CheckGetItem(Cell cell) const;
    /// No piece falls, waits to fall or is hidden on its way in, and nothing flies to a goal slot.
    bool NothingMoves() const;
    /// Besides, every score that was won has reached the bar.
    bool IsAtRest() const;
    /// Absent outside the board.
    Ref<SquareManager> CheckGetSquare(Cell cell) const;
    /// Empties a cell and makes sure that a refill follows, even while the player is on the move.
    void SetItemPoolNull(Cell cell);

    /// What the level is doing.
    M_GameState m_gameState() const { return _gameState; }
    /// Moves the level on to `next` when the turn allows that from the state it is in
    /// (`IsAllowedChange`). Any other change is refused: the level stays where it is, and the
    /// fault is reported with both states and the caller. Asking for the state it is in is no change,
    /// and a complete level stays complete without a fault, since the clears that were running when
    /// the bonus phase was skipped still hand back.
    bool ChangeState(M_GameState next, std::source_location caller = std::source_location::current());
    /// Counted down by `waitToCheck`, `waitToCreateNew` and `waitToPlay`; it may go negative.
    float waitTime = 0.05f;
    /// Counts down before a level without moves is lost; whatever may still fill a goal raises it.
    float gameoverWaitTime = 0.5f;
    /// Asks for a refill as soon as no clear runs. Requests coalesce: one made while a refill is
    /// pending joins it, also when the step under way ends in a refill of its own (`EndsInRefill`):
    /// the board stays in that step, which ends with `ChangeState(waitToCreateNew)`, and its one
    /// refill serves both. What has to finish first holds the refill (`HoldRefill`).
    void Change2WaitToCreateNew(std::source_location caller = std::source_location::current()) {
        if (!EndsInRefill(_gameState)) ChangeState(M_GameState::waitToCreateNew, caller);
    }
    /// No refill starts within `seconds` from now, whatever waits the steps that hand over set meanwhile.
    void HoldRefill(float seconds);

    /// How many clears are running; the refill waits for 0. It is not a balanced semaphore: a new
    /// clearing overwrites it and a negative value counts as 0.
    int explosionCount() const { return explosionCount_; }
    void SetExplosionCount(int count);
    void RaiseExplosionCount() { SetExplosionCount(explosionCount_ + 1); }
    void ReleaseExplosionCount() { SetExplosionCount(explosionCount_ - 1); }

    /// Objects on their way to a goal slot; the level is not lost while it holds any. An object may
    /// be listed more than once.
    std::vector<Ref<Object>> flyItems;
    /// Takes one entry of `flier` off `flyItems`; false when there is none.
    bool RemoveFlyItem(Ref<Object> flier);

    /// Counts the checks that found a match, cascades included, and the boosters launched.
    int OperateStep = 0;
    /// The pitch of the clearing sound: 0 at each swap, one more for each pair cleared, at most 9.
    int soundCombo = 0;

    /// The board is built; the `start` state then places the first pieces.
    bool isReadyToStart = false;
    /// The first `waitToPlay` of the level is still to come.
    bool isFirstCheck = true;
    /// The next check that finds a match charges a move.
    bool isUseStep = false;
    /// A cell was emptied and no refill has run since.
    bool m_guarded_code_for_create_new = false;
    /// The empty-cell check of this `playing` phase has been scheduled; clear it to have another.
    bool isCheckedPlaying = false;
    /// The board has been searched for a hint or a shuffle since the last clear.
    bool isResetChecked = false;
    /// A bomb box is exploding; `playing` does nothing.
    bool isBombing = false;
    /// The goals are met; the bonus phase is prepared as soon as the turn ends.
    bool isPrepareHarvest = false;
    /// The bonus phase runs.
    bool isHarvest = false;
    /// The player skipped the bonus phase.
    bool isSkipHarvest = false;

    /// The other managers of the level scene.
    LevelManager& level() const;
    MarchManager& finder() const;
    MoveEffectManager& effects() const;

    /// Opens the start popup of the level being played.
    void OpenPopupStart();

    // The turn (board/engine).
    TurnCycle& turn;
    EndOfTurn& endOfTurn;
    Balloons& balloons;
    SwapInput& input;
    PieceSwap& swap;
    BoardBoosters& boosters;
    Hints& hints;
    Clearing& clearing;
    Explosions& explosions;
    ColourClear& colourClear;
    SpecialMaker& specials;
    ColourBombs& colourBombs;
    Refill& refill;
    FallPaths& paths;
    PieceFactory& factory;
    Harvest& harvest;

    // Set-up (board/model).
    BoardBuilder& builder;
    PreLevelItems& preItems;

    // Mechanisms that are hit (board/blockers).
    JellyGrowth& jelly;
    Macaroons& macaroons;
    IceCreams& iceCreams;
    CreamBoxes& creamBoxes;
    Hens& hens;
    Puddings& puddings;
    Lamps& lamps;
    Shells& shells;
    MagicBottles& magicBottles;

    // Mechanisms that move and produce (board/blockers).
    Jam& jam;
    ItemMachines& itemMachines;
    Bones& bones;
    GoldKeys& goldKeys;
    CocoFields& cocoFields;
    GrownFields& grownFields;
    Gophers& gophers;
    IceBears& iceBears;
    CloudCover& cloudCover;
    PushRockets& pushRockets;
    PassLines& passLines;
    PassDoors& passDoors;
    TataGums& tataGums;
    JumpCollectors& jumpCollectors;
    AccGifts& accGifts;
    ExtendAreas& extendAreas;
    StoneMakers& stoneMakers;

private:
    void MoveBottomBarInWhenDue();
    void FitBackground();
    void UpdateStart();
    void UpdateWaitToCheck();
    void UpdateWaitToCreateNew();
    void UpdateHarvest();

    Ref<Sprite> background;
    Picture m_HardLevelSprite;
    M_GameState _gameState = M_GameState::start;
    int explosionCount_ = 0;
    double refillHeldUntil_ = 0;
    bool m_ButtonMoveIn = false;
};

}  // namespace quintaro
