#pragma once

namespace quintaro {

/// The kind of event a map button shows. Not the kinds of progress flight: the two differ at 0, 1 and 7 to 11.
enum class SpecialBtnType {
    GoldPig,
    Task,
    MainActivity,
    OtherActivity,
    DeliciousCandy,
    StableActivity,
    RandomActivity,
    Joker,
    LilySale,
    ChallengeUnFull,
    ValentineDay,
    WateringTree,
    Fertilizer,
    DoubleSweet,
};

}  // namespace quintaro
