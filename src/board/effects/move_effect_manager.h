#pragma once

#include "engine/scene/component.h"

namespace quintaro {

class ArcFlights;
class BlockerFlights;
class BottleFlights;
class Convergence;
class CounterFlights;
class Doughnuts;
class FlowerStrings;
class GoalFlights;
class LayerHits;
class PieceCreation;
class PieceMotions;
class PieceRemoval;
class Ripple;
class Shuffle;
class SpecialFlights;
class SquareFlier;
class Strikes;

/// The one component of a level that plays what the board decides: motions, flights to the goals
/// and the hits on blockers. Its routines and delayed calls end with the level.
///
/// It hands control back to the board only through `explosionCount` (the refill waits for zero),
/// `flyItems` (a level does not end while something flies) and the game state.
class MoveEffectManager : public Component {
public:
    static inline Ref<MoveEffectManager> Instance;

    MoveEffectManager();
    void Awake() override;

    Ripple& ripple;
    Convergence& convergence;
    SquareFlier& flier;
    PieceMotions& motions;
    Shuffle& shuffle;
    PieceCreation& creation;

    GoalFlights& flights;
    SpecialFlights& specialFlights;
    CounterFlights& counterFlights;
    BlockerFlights& blockerFlights;
    BottleFlights& bottleFlights;
    ArcFlights& arcFlights;

    Strikes& strikes;
    LayerHits& layerHits;
    Doughnuts& doughnuts;
    FlowerStrings& flowerStrings;
    PieceRemoval& removal;

    /// Whether removing a piece plays the combo sound.
    bool m_PlayDefaultAudio = true;
};

}  // namespace quintaro
