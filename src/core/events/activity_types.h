#pragma once

#include <string_view>
#include <vector>

namespace quintaro {

class Binder;
class FieldSource;

/// The kinds of timed event: the game's own ones by member. The numbers are saved and the names form saved keys. A
/// kind added later needs no member: registering its name gives it a number of its own from `kFirstAddedKind` on
/// (`AddKindName`), under which it is saved, looked up and named like the others.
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

inline constexpr int kFirstAddedKind = 1000;

/// The number of the kind of that name: its member's, or one of its own for a name that is none, given once.
ActivityName AddKindName(std::string_view name);
/// The kind of that name, member or added; `MAX` for a name that is neither.
ActivityName KindNamed(std::string_view name);
/// The name of a kind, member or added; empty for a number that is neither. It stands in for the enumeration's own
/// wherever a kind is named: in saved keys, in reports and in the configuration.
std::string_view EnumName(ActivityName kind);
/// Every kind, the members by rising number and then the added ones as they were added; `MAX` is none.
std::vector<ActivityName> AllKinds();
/// A kind in the configuration is read by its name, member or added, or by its number.
void ReadField(const FieldSource& source, ActivityName& field);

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
