#pragma once

#include "engine/scene/component.h"

namespace quintaro {

enum class M_LevelState { EMPTY, BOSS_P, BOSS_N, NORMAL_P, NORMAL_N };

/// A level as an animated stone with its number and stars: an alternative to `Map_BtnLevel` that the map does not use.
class LevelInMap : public Component {
public:
    void Bind(Binder& bind) override;
    void Awake() override;

    void setLevel(M_LevelState state, int level, int stars, bool isNew);
    /// Lights the stars of a level that has just been won, one after another.
    Routine OpenLevel();
    void UnLockLevel();
    /// Plays the exit, at whose end the marker is destroyed.
    void closeLevel() { StartRoutine(close()); }

private:
    void ShowStone(M_LevelState state);
    void ShowNumber(bool open);
    void ShowStars(int count, bool isNew);
    void tryShiningStar(Skeleton& star, bool isNew);
    void ShowStill(bool still);
    void state_End(std::string_view clip);
    Routine close();

    std::array<Ref<Skeleton>, 3> stars_;
    Ref<Text> m_Text_Level;
    Ref<Skeleton> m_AStone;
    Ref<Object> m_LevelImg;
    std::string m_BossLevelAssetes;

    int m_levelCount = 1;
    std::string_view StopName_Stone;
};

}  // namespace quintaro
