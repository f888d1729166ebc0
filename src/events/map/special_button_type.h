#pragma once

namespace quintaro {

/// The kind of event a map button shows. Not the kinds of progress flight: the two differ at 0, 1 and 7 to 11. A kind
/// added later needs no member: its button is given a type of its own as the kind registers (`EventKind::MapButton`).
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
    /// What a kind's button names until its registration gives it a type of its own.
    OwnKind,
};

}  // namespace quintaro
