#pragma once

namespace quintaro {

/// The kinds of reward pack that the map opens.
enum class PackType {
    Default,
    DeliciousCandy,
    LuckyEggs,
    CandyBoom,
    Ice,
    Pearl,
    Richman,
    TotalWin,
    ChallengeUnFull,
    WateringTree,
    Fertilizer,
    DoubleSweet,
};

}  // namespace quintaro
