// The one place that makes every topic of the board, in the order in which the header lists them.

#include "board/blockers/accumulating_gifts.h"
#include "board/blockers/bones.h"
#include "board/blockers/cloud_cover.h"
#include "board/blockers/coconut_fields.h"
#include "board/blockers/conveyors.h"
#include "board/blockers/cream_boxes.h"
#include "board/blockers/doors.h"
#include "board/blockers/extension_areas.h"
#include "board/blockers/gold_keys.h"
#include "board/blockers/gophers.h"
#include "board/blockers/grown_fields.h"
#include "board/blockers/gum_chains.h"
#include "board/blockers/hens.h"
#include "board/blockers/ice_bears.h"
#include "board/blockers/ice_creams.h"
#include "board/blockers/item_machines.h"
#include "board/blockers/jam.h"
#include "board/blockers/jelly.h"
#include "board/blockers/jump_collectors.h"
#include "board/blockers/lamps.h"
#include "board/blockers/macaroons.h"
#include "board/blockers/magic_bottles.h"
#include "board/blockers/puddings.h"
#include "board/blockers/push_rockets.h"
#include "board/blockers/shells.h"
#include "board/blockers/stone_makers.h"
#include "board/engine/balloons.h"
#include "board/engine/board_boosters.h"
#include "board/engine/clearing.h"
#include "board/engine/colour_bombs.h"
#include "board/engine/colour_clear.h"
#include "board/engine/end_of_turn.h"
#include "board/engine/explosions.h"
#include "board/engine/fall_paths.h"
#include "board/engine/game_play.h"
#include "board/engine/harvest.h"
#include "board/engine/hints.h"
#include "board/engine/piece_factory.h"
#include "board/engine/piece_swap.h"
#include "board/engine/refill.h"
#include "board/engine/special_maker.h"
#include "board/engine/swap_input.h"
#include "board/engine/turn_cycle.h"
#include "board/model/board_builder.h"
#include "board/model/pre_level_items.h"

namespace quintaro {

// clang-format off
M_GamePlay::M_GamePlay()
    // The turn.
    : turn(AddTopic<TurnCycle>(*this))
    , endOfTurn(AddTopic<EndOfTurn>(*this))
    , balloons(AddTopic<Balloons>(*this))
    , input(AddTopic<SwapInput>(*this))
    , swap(AddTopic<PieceSwap>(*this))
    , boosters(AddTopic<BoardBoosters>(*this))
    , hints(AddTopic<Hints>(*this))
    , clearing(AddTopic<Clearing>(*this))
    , explosions(AddTopic<Explosions>(*this))
    , colourClear(AddTopic<ColourClear>(*this))
    , specials(AddTopic<SpecialMaker>(*this))
    , colourBombs(AddTopic<ColourBombs>(*this))
    , refill(AddTopic<Refill>(*this))
    , paths(AddTopic<FallPaths>(*this))
    , factory(AddTopic<PieceFactory>(*this))
    , harvest(AddTopic<Harvest>(*this))

    // Set-up.
    , builder(AddTopic<BoardBuilder>(*this))
    , preItems(AddTopic<PreLevelItems>(*this))

    // Mechanisms that are hit.
    , jelly(AddTopic<JellyGrowth>(*this))
    , macaroons(AddTopic<Macaroons>(*this))
    , iceCreams(AddTopic<IceCreams>(*this))
    , creamBoxes(AddTopic<CreamBoxes>(*this))
    , hens(AddTopic<Hens>(*this))
    , puddings(AddTopic<Puddings>(*this))
    , lamps(AddTopic<Lamps>(*this))
    , shells(AddTopic<Shells>(*this))
    , magicBottles(AddTopic<MagicBottles>(*this))

    // Mechanisms that move and produce.
    , jam(AddTopic<Jam>(*this))
    , itemMachines(AddTopic<ItemMachines>(*this))
    , bones(AddTopic<Bones>(*this))
    , goldKeys(AddTopic<GoldKeys>(*this))
    , cocoFields(AddTopic<CocoFields>(*this))
    , grownFields(AddTopic<GrownFields>(*this))
    , gophers(AddTopic<Gophers>(*this))
    , iceBears(AddTopic<IceBears>(*this))
    , cloudCover(AddTopic<CloudCover>(*this))
    , pushRockets(AddTopic<PushRockets>(*this))
    , passLines(AddTopic<PassLines>(*this))
    , passDoors(AddTopic<PassDoors>(*this))
    , tataGums(AddTopic<TataGums>(*this))
    , jumpCollectors(AddTopic<JumpCollectors>(*this))
    , accGifts(AddTopic<AccGifts>(*this))
    , extendAreas(AddTopic<ExtendAreas>(*this))
    , stoneMakers(AddTopic<StoneMakers>(*this))

{}
// clang-format on

}  // namespace quintaro
