#pragma once

#include <vector>

#include "core/levels/level_file.h"
#include "engine/scene/component.h"

namespace quintaro {

class LevelManager;

/// The level skill: cleared pieces of its colour charge it, and when it is full the character acts on the board.
class LevelSkill : public Topic<LevelManager> {
public:
    using Topic::Topic;

    /// The colour that charges the meter; 0 in a level without a skill.
    int m_CollegeCollection = 0;
    bool isMod_CollegeSkill = false;
    /// The skill blesses pieces.
    bool isModBless = false;

    /// Sets the meter and the character up. A level without skills gets the default character and no meter.
    void Start(std::vector<M_CollegeSkill> skills);
    /// The kind of the level's skill, or the default character's in a level without one.
    int Index() const;

    /// Charges the meter.
    void CollectBless(int count);
    /// True when a launch is under way: the board must wait, and is handed back after the last hit at the latest.
    bool TryLaunchCollegeSkill();
    /// The throw: sends the skill's balls on their way.
    void DoLaunchCollegeSkill();
};

}  // namespace quintaro
