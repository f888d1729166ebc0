#pragma once

namespace quintaro {

class Binder;

/// The kinds of timed event. The numbers are saved and the names form saved keys.
enum class ActivityName {
    Ice,
    Pearl,
    RichMan,
    Challenge,
    Empty,
    OneWin,
    TotalWin,
    DeliciousCandy,
    LuckyEggs,
    CandyBoom,
    Joker,
    LilySale,
    ChallengeUnFullLevel,
    ValentineDay,
    Watering,
    Fertilizer,
    DoubleSweet,
    MAX
};

/// The groups of the daily draw. `Totalize` is never drawn.
enum class ActivityGroupType { Solo, Stable, Linear, Totalize, Random, Energy, Other };

/// The win-streak events; the value is the event's place in the `Energy` group.
enum class ActivityEnergyName { None, OneWin, TotalWin, DeliciousCandy };

/// `Lollipop`, `Rocket` and `FlyingSaucer` are the hammer, broom and magic-cap boosters; `Heart` counts lives and
/// `FreeHeart` minutes of unlimited lives; the rest are gifts placed in a level.
enum class ActivityRewardType {
    Gold,
    Lollipop,
    Rocket,
    FlyingSaucer,
    Heart,
    FreeHeart,
    PreItemCol,
    PreItemCross,
    PreItemFive,
    Step
};

struct ActivityReward {
    ActivityRewardType type = ActivityRewardType::Gold;
    int number = 0;

    void Bind(Binder& bind);
    bool operator==(const ActivityReward&) const = default;
};

}  // namespace quintaro
