#pragma once

#include "core/levels/level_file.h"
#include "engine/scene/component.h"

namespace quintaro {

class M_GamePlay;

class BoardEdges;
class BossBlocks;
class DropRates;
class Goals;
class HandOuts;
class HiddenCells;
class LevelEnding;
class LevelGuide;
class LevelSkill;
class Moves;
class Score;
class SpecialDrops;

/// What the level tells the rooms above it. Connect through `PerRun<LevelSignals>()`.
struct LevelSignals {
    /// The level cannot be played: leave for the map. Nothing has been spent.
    Signal<> unplayable;
};

/// The running level: its file, changed by play (hidden codes are released, keys counted off, modes switched on),
/// and one topic for each side of the rules. The file is read when the scene wakes, so any `Start` can rely on it.
class LevelManager : public Component, public LevelFile {
public:
    static inline Ref<LevelManager> Instance;

    LevelManager();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    M_GamePlay& board() const;

    /// The level's number.
    int MapCount = 0;
    int StepLeft = 30;
    /// Won; it never clears.
    bool isLevelEnd = false;
    /// Out of moves or blown up; a continue clears it.
    bool isGameOver = false;
    /// A bomb box has gone off in this level.
    bool isDeadBombing = false;
    /// The level screen has moved in.
    bool isMoveInAniEnd = false;

    // Modes that the board switches on when it meets the thing.
    bool isMod_MagicGrass = false;
    bool isMod_Scorched = false;
    bool isMod_SantaGift = false;
    bool isMod_Jelly = false;
    bool isMod_GemBox = false;
    bool isMod_CocoField = false;
    bool IsBossDead = false;

    // How many of each are on the board.
    int BombsInLevel = 0;
    int m_specailItemInGame = 0;
    int m_MagicBottleInGame = 0;

    /// False when the file was missing or malformed, or no board could be laid out from it.
    bool isPlayable() const { return isPlayable_; }
    /// Logs the reason, gives back the extra moves that the level took, and leaves for the map.
    void Abandon(const std::string& reason);

    /// Zooms the level, for the loading curtain.
    void glbScaleAni(float from, float to, float seconds);
    /// The time since the level began, as hours:minutes:seconds.
    std::string getUseTime() const;
    int SecondsPlayed() const;
    void restartLevel();
    void startLevel(int level);
    void LoadNextLevel();

    Moves& moves;
    Goals& goals;
    Score& score;
    DropRates& rates;
    LevelEnding& ending;
    LevelGuide& guide;
    BoardEdges& edges;
    HiddenCells& hidden;
    SpecialDrops& specialDrops;
    HandOuts& handOuts;
    BossBlocks& boss;
    LevelSkill& skill;

private:
    void InitMap();
    Routine Zoom(float from, float to, float seconds);

    bool isPlayable_ = false;
    double LevelStartTime = 0;
};

}  // namespace quintaro
