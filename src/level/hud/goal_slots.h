#pragma once

#include <array>

#include "engine/render/picture.h"
#include "level/hud/head_up_display.h"

namespace quintaro {

/// One goal as the player sees it.
struct GoalProgress {
    int NeedCount = 0;
    int OwnCount = 0;
    Picture m_TargetSprite;
    float ImageRotation = 0;  ///< degrees
};

/// A goal's count as the player reads it, "12/30": one collected past its need reads as met, "30/30".
std::string GoalCountText(int own, int need);

/// The three goal slots, numbered 1 to 3: it keeps their counts, shows them, and wins the level when all are full.
class GoalSlots : public Topic<UIHeadManager> {
public:
    using Topic::Topic;
    static constexpr int kCount = 3;

    /// Sets a slot up before play.
    void ResetCondition(int slot, Picture picture, float scale, float rotation, int need, int own = 0);
    /// Hides this slot and those after it.
    void hideCondition(int slot);
    /// Adds to a slot, and ends the level as won once every slot is full.
    void addOwnCount(int slot, int count);
    /// Raises a need, for a goal that spreads.
    void AddNeedCount(int slot, int count);

    int OwnCount(int slot) const;
    int NeedCount(int slot) const;
    /// True from the moment a collection brought the slot to its need.
    bool IsFull(int slot) const;
    /// Where the slot's picture is in the world now: the target of goal flights.
    Vec2 Position(int slot) const;
    /// Empty for a number that is no slot.
    GoalProgress GetLevelTarget(int slot) const;

    /// Collected over needed: 1 for a slot that needs nothing, 0 for a number that is no slot.
    float CollectRate(int slot) const;
    /// The mean completion of the shown slots, each counted as 1 at most.
    float LevelCompleteRatio() const;
    /// The slot of the colour goal that lags most, or 0.
    int FindLeakCollection(bool isCheckComplete) const;
    bool IsTargetAllFull() const;
    bool isReadyToEasyMode() const;

    void Bind(Binder& bind) override;

private:
    struct Slot {
        void Bind(Binder& bind);
        float Rate() const { return need == 0 ? 1 : static_cast<float>(own) / static_cast<float>(need); }
        void ShowCount() const;

        Ref<Object> object;
        Ref<Image> picture;
        Ref<Animation> punch;
        Ref<Text> count;
        Ref<Object> tick;

        int need = 0;
        int own = 0;
        bool isFull = false;
        double nextEffectTime = 0;
    };

    static bool IsSlot(int slot) { return slot >= 1 && slot <= kCount; }
    void MarkFull(Slot& slot);
    void CreateEffect(Slot& slot);

    std::array<Slot, kCount> slots_;
    int shownCount_ = kCount;
};

}  // namespace quintaro
