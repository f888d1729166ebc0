#pragma once

#include <array>
#include <string>

#include "level/rules/level_manager.h"

namespace quintaro {

/// One goal as the screens show it.
struct LevelTarget {
    Collections kind = Collections::NoCollection;
    int NeedCount = 0;
    int OwnCount = 0;
};

/// What the goal slots hold: `level.goals`. Slots are numbered 1 to 3; their kinds and needs are the level's
/// `m_Collections` and `needCounts`.
class Goals : public Topic<LevelManager> {
public:
    using Topic::Topic;

    /// Adds to a slot, and wins the level when all are full.
    void AddCollection(int slot, int count);
    /// Raises a slot's need, for a blocker that spreads.
    void AddNeedCount(int slot, int count);

    /// The first slot that takes this colour or kind, full or not; 0 when none does.
    int checkCollectionColor(M_ItemColor colour) const;
    int SlotOf(Collections kind) const { return checkCollectionColor(As<M_ItemColor>(kind)); }

    /// An empty record for a number that is no slot.
    LevelTarget GetLevelTarget(int slot) const;
    /// Whether a slot with a goal has had all it needs.
    bool IsFull(int slot) const;
    bool IsTargetAllFull() const;
    /// Whether every goal is more than 60 percent done.
    bool isReadyToEasyMode() const;
    /// Owned over needed: 1 for a slot that needs nothing, 0 for a number that is no slot.
    float CollectRate(int slot) const;
    /// The mean of the goals' shares, each at most 1; 0 without goals.
    float LevelCompleteRatio() const;
    /// The colour goal that is furthest behind, or 0. A full slot 1 counts unless `isCheckComplete`.
    int FindLeakCollection(bool isCheckComplete) const;
    Collections CheckLeakColor() const;

    /// Where flights to a slot end, in the world.
    Vec3 CollectionPos(int slot) const;
    /// The objects that show the slots; the head-up display enters them.
    std::array<Ref<Object>, kGoalSlots> slotObjects;

    /// The goals in words: "Collect candies, bears".
    std::string m_levelGoals() const;

    /// A slot and how much it has just gained; 0 when only its need changed.
    Signal<int, int> changed;

private:
    std::array<int, kGoalSlots> ownCounts_{};
};

}  // namespace quintaro
