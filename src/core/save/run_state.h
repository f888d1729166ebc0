#pragma once

#include <array>

namespace quintaro::M_GameData {

/// What screens remember for one another until the game is closed. Nothing here is saved.
struct RunState {
    // The level being played.
    int starNumPreviousOnLevel = 0;
    /// Which pre-level items the next level starts with.
    std::array<bool, 4> m_PreItemUse{};
    int curGameUseTool_Hammer = 0;
    int curGameUseTool_FlyBroom = 0;
    int curGameUseTool_MagicCap = 0;
    /// The mode flags of the next level, which events may set: a grass-growing cell, a challenge of one star.
    bool isModGrow = false;
    bool isChallengeMod = false;
    /// A level of the map plays in no event's mode.
    void ClearLevelModes() { isModGrow = isChallengeMod = false; }

    // Popups that wait for the map.
    /// Set once a level has been opened in this run.
    bool CanDailyBonusShow = false;
    bool isOpenActvivtyEnergyPopup = false;
    /// The panel of a won level's gains gave a heart, which the record of the win counts.
    bool m_bGotValentineDayHeart = false;
    /// False when the offer is to be shown on arrival at the map.
    bool isAlreadyShowNovice = true;
    bool isAlreadyShowWeekly = true;
    /// A failed level has already brought the offer back once.
    bool isAlreadyFail = false;
    bool isAlreadyFailForWeekly = false;

    /// The out-of-lives report was sent and lives have not come back since.
    bool IsHeartEmpty = true;
    /// The tall-screen layout.
    bool isTall = false;
};
RunState& State();

}  // namespace quintaro::M_GameData
