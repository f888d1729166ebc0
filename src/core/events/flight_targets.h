#pragma once

namespace quintaro {

/// Where on the map a progress flight lands: the task button, the golden pig, an event's button or the skill's place.
/// One of the tables of the events, which the kinds name; the task counter only carries it.
enum class LF_FlyItemType {
    Task,
    GoldPig,
    MainActivity,
    OtherActivity,
    DeliciousCandy,
    StableActivity,
    RandomActivity,
    ValentineDay,
    ChallengeUnFull,
    WateringTree,
    Fertilizer,
    SkillTime,
};

}  // namespace quintaro
