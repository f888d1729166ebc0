/*
 * Assembles the topics that play the board's effects into one component and publishes it for the
 * level. Each topic is made by AddTopic, gets this manager as its owner and is reached through a
 * reference member, so one topic can call another through the owner. C++ initialises members in
 * the order the class declares them, whatever the order of the initialiser list, so a topic whose
 * constructor used another would have to be declared after it.
 */
#include "board/effects/move_effect_manager.h"

#include "board/blockers/cross_walls.h"
#include "board/blockers/doughnuts.h"
#include "board/blockers/flower_strings.h"
#include "board/blockers/layer_hits.h"
#include "board/blockers/strike.h"
#include "board/effects/arc_flights.h"
#include "board/effects/blocker_flights.h"
#include "board/effects/bottle_flights.h"
#include "board/effects/convergence.h"
#include "board/effects/counter_flights.h"
#include "board/effects/goal_flights.h"
#include "board/effects/piece_creation.h"
#include "board/effects/piece_motions.h"
#include "board/effects/ripple.h"
#include "board/effects/shuffle.h"
#include "board/effects/special_flights.h"
#include "board/effects/square_flier.h"
#include "board/engine/piece_removal.h"

namespace quintaro {

REGISTER_COMPONENT(MoveEffectManager);

// clang-format off
MoveEffectManager::MoveEffectManager()
    : ripple(AddTopic<Ripple>(*this))
    , convergence(AddTopic<Convergence>(*this))
    , flier(AddTopic<SquareFlier>(*this))
    , motions(AddTopic<PieceMotions>(*this))
    , shuffle(AddTopic<Shuffle>(*this))
    , creation(AddTopic<PieceCreation>(*this))
    , flights(AddTopic<GoalFlights>(*this))
    , specialFlights(AddTopic<SpecialFlights>(*this))
    , counterFlights(AddTopic<CounterFlights>(*this))
    , blockerFlights(AddTopic<BlockerFlights>(*this))
    , bottleFlights(AddTopic<BottleFlights>(*this))
    , arcFlights(AddTopic<ArcFlights>(*this))
    , strikes(AddTopic<Strikes>(*this))
    , layerHits(AddTopic<LayerHits>(*this))
    , doughnuts(AddTopic<Doughnuts>(*this))
    , flowerStrings(AddTopic<FlowerStrings>(*this))
    , removal(AddTopic<PieceRemoval>(*this))
{}
// clang-format on

void MoveEffectManager::Awake() {
    // A new level's manager takes the place of the previous one here, so `Instance` must not be
    // used before this has run.
    Instance = this;
    // The cross wall manager is reached through its own static accessor and is not a topic of this
    // component, so it is emptied by hand at each start.
    CrossWallBlockManager::Instance().Clear();
}

}  // namespace quintaro
