#include "board/engine/game_state.h"

#include <array>

namespace quintaro {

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
    static_assert(kNames.size() == static_cast<size_t>(M_GameState::waitToJumpTLHighlight) + 1);
    return kNames.at(static_cast<size_t>(state));
}

}  // namespace quintaro
