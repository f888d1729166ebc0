#pragma once

/// Fixed switches of the native bridge, and the scenes that screens load.
namespace quintaro::Config {

inline constexpr bool HasAndroidConnect = true;
inline constexpr bool AuxAndroid = false;

inline constexpr char Scenes_MapChange[] = "MapSence";
inline constexpr char Scenes_LevelReplay[] = "LevelScene";
inline constexpr char Scenes_LevelOut[] = "MapSence";

}  // namespace quintaro::Config
