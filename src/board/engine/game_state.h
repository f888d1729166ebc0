#pragma once

#include <span>
#include <string_view>

namespace quintaro {

/// What a level is doing. Only a few states have a per-frame handler (see `M_GamePlay::Update`);
/// every other one is a wait that the routine which set it ends.
enum class M_GameState {
    start,                     ///< the board is being built
    justWait,                  ///< a long step runs and sets the next state itself
    playing,                   ///< the player may swap, arm a booster or tap a blocker
    checkAndChange,            ///< one match check is due
    waitToPlay,                ///< the end-of-turn steps run
    waitToCheck,               ///< wait `waitTime`, then check
    waitToReset,               ///< the board is being shuffled
    waitToCreateNew,           ///< wait until no clear runs, then refill
    waitToFiveMarchExplosion,  ///< the rays of a colour clear fly
    harvest,                   ///< the bonus phase begins
    levelComplete,             ///< won; final
    gameOver,                  ///< lost; final
    revive,                    ///< never entered; keeps the numbering
    useTools,                  ///< a booster is armed and waits for its target
    waitToolLaunch,            ///< a booster's animation plays
    waitItemFly,               ///< never entered; keeps the numbering
    waitToColorBomb,           ///< a colour bomb blasts
    waitToOpenExtend,          ///< extension areas open
    waitToCreateStones,        ///< stone makers produce
    waitToOfferGift,           ///< an event's gifts are offered at the start
    waitToPassLine,            ///< conveyors move
    waitToTataGum,             ///< gum chains contract
    waitToPush,                ///< push rockets advance
    waitToJumpTL,              ///< the jump collector waits for its target
    waitToJumpTLExplode,       ///< the jump collector explodes
    waitToJumpTLHighlight,     ///< the jump collector shows where it can go
};

/// The state's name as written above.
std::string_view NameOf(M_GameState state);

/// One change of state that the turn makes.
struct StateChange {
    M_GameState from;
    M_GameState to;
};

/// Every change of state that the turn makes, from what it leaves. No other is allowed.
std::span<const StateChange> AllowedStateChanges();
/// Whether the turn may go from `from` to `to`. Staying where it is always may.
bool IsAllowedChange(M_GameState from, M_GameState to);
/// Whether the step under way in `state` ends in a refill of its own: every change that the turn makes
/// from it leads to `waitToCreateNew` (a colour bomb's blast, the rays of a colour clear, a shuffle, ...).
bool EndsInRefill(M_GameState state);

}  // namespace quintaro
