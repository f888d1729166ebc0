#pragma once

#include <optional>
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
    /// True when a launch is under way: the board must wait, and is sent to refill after the launch's last hit.
    bool TryLaunchCollegeSkill();
    /// The throw: spends the charge and sends the skill's balls on their way.
    void DoLaunchCollegeSkill();

private:
    bool IsReadyToLaunch() const;
    void NewSkillEffect(int count);
    void HandBack();

    M_CollegeSkill skill_;
    /// From the decision to launch until the last hit.
    bool isCollegeSkillLaunching = false;
    /// The scenery is dimmed; it stays so through a chain of launches.
    bool isSkillStart = false;
    /// Launches in a row without a turn for the player.
    int m_skill_combo = 0;
    int hitsToCome_ = 0;
};

}  // namespace quintaro
