#pragma once

namespace quintaro {

/// Where on the map a progress flight lands: the task button, the golden pig, an event's button or the skill's place.
/// One of the tables of the events, which the kinds name; the task counter only carries it. The members have their
/// places in the top bar; a kind added later needs none: asking for `OwnKind`, it is given a target of its own as it
/// registers, and its flights land on its map button.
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
    /// What a kind's flights name until its registration gives them a target of its own.
    OwnKind,
};

}  // namespace quintaro
