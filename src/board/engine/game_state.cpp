/*
 * Holds the one table that says which state may follow which, and answers questions about it.
 * ChangeState on the board asks IsAllowedChange before it moves, and Change2WaitToCreateNew asks
 * EndsInRefill whether a refill is coming anyway. Both answers are worked out from the rows on
 * each call, so editing a row changes them together. `levelComplete` and `gameOver` have no
 * outgoing rows, which is what makes them final. NameOf supplies the state names for messages.
 */
#include "board/engine/game_state.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace quintaro {

// The names are looked up by the number of the state, so they must stand in the order of the enum.
// `playing` is 2 and reads the third entry.
std::string_view NameOf(M_GameState state) {
    static constexpr auto kNames = std::to_array<std::string_view>({"start",
                                                                    "justWait",
                                                                    "playing",
                                                                    "checkAndChange",
                                                                    "waitToPlay",
                                                                    "waitToCheck",
                                                                    "waitToReset",
                                                                    "waitToCreateNew",
                                                                    "waitToFiveMarchExplosion",
                                                                    "harvest",
                                                                    "levelComplete",
                                                                    "gameOver",
                                                                    "revive",
                                                                    "useTools",
                                                                    "waitToolLaunch",
                                                                    "waitItemFly",
                                                                    "waitToColorBomb",
                                                                    "waitToOpenExtend",
                                                                    "waitToCreateStones",
                                                                    "waitToOfferGift",
                                                                    "waitToPassLine",
                                                                    "waitToTataGum",
                                                                    "waitToPush",
                                                                    "waitToJumpTL",
                                                                    "waitToJumpTLExplode",
                                                                    "waitToJumpTLHighlight"});
    // Compares the length only: the last state is number 25, so 26 names are needed. A state added
    // after the last one must also be named here in its place, and this line must then refer to
    // it.
    static_assert(kNames.size() == static_cast<size_t>(M_GameState::waitToJumpTLHighlight) + 1);
    // A value outside the enum makes `at` throw instead of reading past the array.
    return kNames.at(static_cast<size_t>(state));
}

namespace {

using enum M_GameState;

// Keep in step with the table in docs/architecture.md, which a test compares with this one.
constexpr auto kAllowedChanges = std::to_array<StateChange>({
    {start, waitToPlay},
    {start, waitToOfferGift},
    {justWait, playing},
    {justWait, waitToPlay},
    {justWait, waitToCheck},
    {justWait, waitToCreateNew},
    {justWait, waitToFiveMarchExplosion},
    {playing, justWait},
    {playing, harvest},
    {playing, gameOver},
    {playing, waitToPlay},
    {playing, waitToCheck},
    {playing, waitToReset},
    {playing, waitToCreateNew},
    {playing, useTools},
    {playing, waitToJumpTLHighlight},
    {checkAndChange, justWait},
    {checkAndChange, waitToPlay},
    {checkAndChange, waitToCreateNew},
    {checkAndChange, levelComplete},
    {checkAndChange, waitToColorBomb},
    {checkAndChange, waitToOpenExtend},
    {waitToPlay, justWait},
    {waitToPlay, playing},
    {waitToPlay, waitToCheck},
    {waitToPlay, waitToCreateNew},
    {waitToPlay, waitToCreateStones},
    {waitToPlay, waitToPassLine},
    {waitToPlay, waitToTataGum},
    {waitToPlay, waitToPush},
    {waitToCheck, checkAndChange},
    {waitToCheck, waitToCreateNew},
    {waitToReset, waitToCreateNew},
    {waitToCreateNew, justWait},
    {waitToCreateNew, waitToCheck},
    {waitToCreateNew, levelComplete},
    {waitToFiveMarchExplosion, waitToCreateNew},
    {harvest, waitToCheck},
    {useTools, playing},
    {useTools, waitToolLaunch},
    {waitToolLaunch, checkAndChange},
    {waitToolLaunch, waitToCreateNew},
    {waitToolLaunch, waitToFiveMarchExplosion},
    {waitToColorBomb, waitToCreateNew},
    {waitToOpenExtend, justWait},
    {waitToOpenExtend, waitToCheck},
    {waitToOpenExtend, waitToCreateNew},
    {waitToCreateStones, waitToCheck},
    {waitToCreateStones, waitToCreateNew},
    {waitToOfferGift, waitToPlay},
    {waitToPassLine, waitToCreateNew},
    {waitToTataGum, waitToCreateNew},
    {waitToPush, waitToCreateNew},
    {waitToJumpTL, waitToJumpTLExplode},
    {waitToJumpTL, waitToJumpTLHighlight},
    {waitToJumpTLExplode, waitToCreateNew},
    {waitToJumpTLHighlight, playing},
    {waitToJumpTLHighlight, waitToJumpTL},
});

}  // namespace

// The span looks at a constant array that lives as long as the program, so callers may keep it.
std::span<const StateChange> AllowedStateChanges() {
    return kAllowedChanges;
}

// Staying put is answered before the table is searched, so the table needs no rows from a state to
// itself. Rows count in one direction: `playing` to `harvest` is listed, while `harvest` to
// `playing` is not and is refused.
bool IsAllowedChange(M_GameState from, M_GameState to) {
    return from == to || std::ranges::any_of(kAllowedChanges, [&](const StateChange& change) {
               return change.from == from && change.to == to;
           });
}

// `waitToReset` has a single row, to `waitToCreateNew`, and gives true; `waitToCheck` can also go
// to `checkAndChange` and gives false. Adding a different way out to a state such as `waitToPush`
// flips its answer, and a refill requested during that step would then change the state at once
// instead of joining the step's own.
bool EndsInRefill(M_GameState state) {
    const auto from = [state](const StateChange& change) { return change.from == state; };
    const auto toRefill = [](const StateChange& change) { return change.to == waitToCreateNew; };
    // Not const, since a filter view can only be iterated when it is mutable.
    auto changes = kAllowedChanges | std::views::filter(from);
    // all_of is true for an empty range, so without the first test the final states would seem to
    // end in a refill, and a request made in `gameOver` would be dropped silently instead of being
    // reported by ChangeState.
    return !std::ranges::empty(changes) && std::ranges::all_of(changes, toRefill);
}

}  // namespace quintaro
