#pragma once

#include <array>
#include <string_view>

#include "engine/base/grid.h"
#include "engine/scene/component.h"

/// Numbers and switches that the whole game shares.
namespace quintaro::M_Functions {

/// The regional build without adverts, rating prompt or social login.
inline constexpr bool IsVersion_CN = false;
inline constexpr bool IsEditorMod = false;
inline constexpr char APPURL[] = "https://quintaro.example/store";

inline constexpr int MaxRow = 9;
inline constexpr int MaxColumn = 9;
inline constexpr int targetFrameRate = 60;
inline constexpr int DailyTaskRefreshTimeInSeconds = 86400;
inline constexpr int AdsCDTimeInSeconds = 1800;
inline constexpr int MacaroonCount_Default = 9;
inline constexpr int BonusBoxCount = 9;
inline constexpr int MaxReviveTime = 5;
inline constexpr float MaxScale = 1;

/// What the finders answer when there is no cell.
inline constexpr Cell Pos_Unavailable{0, 1000};
inline const Vec2 GamePosOffset_Orig{0, 0};

/// The extra factor on an eased drop rate in a level's last moves.
inline constexpr float CollectionRateChange_LastStep = 1.4f;
/// The factor on the drop rate of goal pieces, by level band and by how often the level was failed.
inline constexpr std::array<std::array<float, 6>, 3> CollectionRateChange_FailTime{{
    {1.0f, 1.3f, 1.3f, 1.3f, 1.3f, 1.35f},
    {1.0f, 1.1f, 1.15f, 1.25f, 1.25f, 1.25f},
    {1.0f, 1.1f, 1.13f, 1.16f, 1.2f, 1.25f},
}};

enum class LanguageIndex { English, Chinese };
inline constexpr LanguageIndex m_GameLanguage = LanguageIndex::English;

/// The switches that screens set for one another. Nothing here is saved.
struct SharedState {
    bool isPlan_TestMap = true;
    /// How often the title screen has led into a scene.
    int TitleTime = 0;
    /// Where the camera fitting put the current level's board.
    Vec2 GamePosOffset_Level{0, 0};
    /// What is added to a board-local position to give its world position.
    Vec2 GamePosOffset{0, 0};
    bool isHardLevel = false;
    bool isShopOpen = false;
    bool IsScreenshotMod = false;
    /// The draw started the joker's day on this arrival: the end of the arrival chain shows its button.
    bool m_bShowJokerActivity = false;
    int ThemeIndex = 0;
    /// The chance, in percent, of each extra power that magic grass adds.
    std::array<float, 5> GrassAddRate{40, 30, 10, 10, 10};
};
SharedState& State();

/// `State().GamePosOffset` with z 0.
Vec3 GamePosOffsetV3();

bool IsTestMod();
/// Switches test mode at run time and raises `TestModeSwitched`.
void SwitchTestMod();
/// Raised after test mode was switched at run time; the developer panel follows it.
Signal<>& TestModeSwitched();
std::string_view ABTestGroupName();

/// The chapter number, from 1, that picks a level's backdrop.
int GetMapIndexFromLevel(int level);

}  // namespace quintaro::M_Functions
