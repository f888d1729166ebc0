#pragma once

#include <string>

#include "level/rules/level_manager.h"

namespace quintaro {

/// Which goal a collected thing counts for: `level.goals`. Slots are numbered 1 to 3; their kinds are the level's
/// `m_Collections`, and the head-up display's `GoalSlots` keeps their counts.
class Goals : public Topic<LevelManager> {
public:
    using Topic::Topic;

    /// Sets the head-up display's slots up from the level.
    void ShowSlots() const;

    /// Adds to a slot, which wins the level when all are full.
    void AddCollection(int slot, int count);

    /// The first slot that takes this colour or kind, full or not; 0 when none does.
    int checkCollectionColor(M_ItemColor colour) const;
    int SlotOf(Collections kind) const { return checkCollectionColor(As<M_ItemColor>(kind)); }
    /// The kind of the colour goal that is furthest behind; `NoCollection` without one.
    Collections CheckLeakColor() const;

    /// The goals in words: "Collect candies, bears".
    std::string m_levelGoals() const;
};

}  // namespace quintaro
