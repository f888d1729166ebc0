/*
 * Gives C++ names to clip strings. Nothing here checks them: a string must match the clip in the
 * skeleton's data letter for letter, while the constant's own name is free to differ. The
 * constants are character arrays, so == between two of them compares addresses; wrap them in a
 * std::string_view to compare the text. Some share one string, so a clip name does not always lead
 * back to a single constant.
 */
#pragma once

/// Names of the skeletal clips that more than one component plays.
namespace quintaro::M_Functions {

// The map's level buttons and stars, and the booster buttons of a level.
inline constexpr char Star_Shining_in_map[] = "XX_RC";
inline constexpr char Star_Shining_loop_map[] = "XX_XH";
// The N and P strings of the boss buttons are told apart by `_W_`; the unlock clip has no such
// split.
inline constexpr char Level_BOSS_N_in[] = "bossGQ_W_ruchang";
inline constexpr char Level_BOSS_N_out[] = "bossGQ_W_tuichang";
inline constexpr char Level_BOSS_P_in[] = "bossGQ_ruchang";
inline constexpr char Level_BOSS_P_out[] = "bossGQ_tuichang";
inline constexpr char Level_BOSS_unlock[] = "bossGQ_jiesuo";
// Same string as Level_Normal_P_out, so a renamed clip has to be changed in both.
inline constexpr char Level_Normal_N_out[] = "putongGQ_tuichang";
inline constexpr char Level_Normal_P_in[] = "putongGQ_ruchang";
inline constexpr char Level_Normal_P_out[] = "putongGQ_tuichang";
inline constexpr char Level_Normal_unlock[] = "putongGQ_jiesuo";
// The three launch strings differ only in the last digit, 1 to 3 from Top to Bottom.
inline constexpr char Tool_Mirror_Launch_Top[] = "jingzi_shifa1";
inline constexpr char Tool_Mirror_Launch_Middle[] = "jingzi_shifa2";
inline constexpr char Tool_Mirror_Launch_Bottom[] = "jingzi_shifa3";
inline constexpr char Tool_Mirror_Supply[] = "jingzi_lan_JS";
inline constexpr char Tool_Mirror_Loop_Active[] = "jingzi_huang_XZ_XH";
inline constexpr char Tool_Mirror_Loop_Normal[] = "jingzi_huang_XH";
inline constexpr char Tool_Mirror_Loop_Empty[] = "jingzi_lan_XH";
// The Guide strings put the tool's part after the shared beginning, unlike the Active, Normal and
// Empty loops, so names can't be built by adding a suffix to one stem.
inline constexpr char Tool_Mirror_Loop_Guide[] = "huang_XZ_XH2_jingzi";
inline constexpr char Tool_Hand_Launch_In[] = "shou_RC";
inline constexpr char Tool_Hand_Move_In[] = "shou_Z_RC";
inline constexpr char Tool_Hand_Move_Loop[] = "shou_Z_XH";
inline constexpr char Tool_Hand_Move_Out[] = "shou_Z_TC";
inline constexpr char Tool_Hand_Supply[] = "shou_lan_JS";
inline constexpr char Tool_Hand_Loop_Active[] = "shou_huang_XZ_XH";
inline constexpr char Tool_Hand_Loop_Normal[] = "shou_huang_XH";
inline constexpr char Tool_Hand_Loop_Empty[] = "shou_lan_XH";
inline constexpr char Tool_Hand_Loop_Guide[] = "huang_XZ_XH2_shou";
// The digit belongs to the clip's name, although this tool has a single launch constant.
inline constexpr char Tool_FlyBroom_Launch[] = "shaoba_shifa2";
inline constexpr char Tool_FlyBroom_Supply[] = "shaoba_lan_JS";
inline constexpr char Tool_FlyBroom_Free_Use[] = "shaoba_huang_XH_free";
// Follows the word order of the Guide string, not that of the plain Free_Use string above it.
inline constexpr char Tool_FlyBroom_Free_Use_Active[] = "huang_XZ_XH2_shaoba_free";
inline constexpr char Tool_FlyBroom_Ads_Use[] = "shaoba_GG_XH_ads";
inline constexpr char Tool_FlyBroom_Loop_Active[] = "shaoba_huang_XZ_XH";
inline constexpr char Tool_FlyBroom_Loop_Normal[] = "shaoba_huang_XH";
inline constexpr char Tool_FlyBroom_Loop_Empty[] = "shaoba_lan_XH";
// This Guide string also ends in `_try`, as do those of the cap and the hammer; those of the
// mirror and the hand do not.
inline constexpr char Tool_FlyBroom_Loop_Guide[] = "huang_XZ_XH2_shaoba_try";
inline constexpr char Tool_MagicCap_Launch_In[] = "maozi_shifa_RC";
inline constexpr char Tool_MagicCap_Launch_Out[] = "maozi_shifa_TC";
inline constexpr char Tool_MagicCap_Launch_Loop[] = "maozi_shifa_XH";
inline constexpr char Tool_MagicCap_Free_Use[] = "maozi_huang_XH_free";
inline constexpr char Tool_MagicCap_Free_Use_Active[] = "huang_XZ_XH2_maozi_free";
inline constexpr char Tool_MagicCap_Ads_Use[] = "maozi_GG_XH_ads";
inline constexpr char Tool_MagicCap_Supply[] = "maozi_lan_JS";
inline constexpr char Tool_MagicCap_Loop_Active[] = "maozi_huang_XZ_XH";
inline constexpr char Tool_MagicCap_Loop_Normal[] = "maozi_huang_XH";
inline constexpr char Tool_MagicCap_Loop_Empty[] = "maozi_lan_XH";
inline constexpr char Tool_MagicCap_Loop_Guide[] = "huang_XZ_XH2_maozi_try";
inline constexpr char Tool_Hammer_Launch[] = "chuizi_shifa";
// Differs from Tool_Hammer_Ads_Use only in its ending, `_buy` instead of `_ads`.
inline constexpr char Tool_Hammer_Buy_Guide[] = "chuizi_GG_XH_buy";
inline constexpr char Tool_Hammer_Supply[] = "chuizi_lan_JS";
inline constexpr char Tool_Hammer_Free_Use[] = "chuizi_huang_XH_free";
inline constexpr char Tool_Hammer_Free_Use_Active[] = "huang_XZ_XH2_chuizi_free";
inline constexpr char Tool_Hammer_Ads_Use[] = "chuizi_GG_XH_ads";
inline constexpr char Tool_Hammer_Loop_Active[] = "chuizi_huang_XZ_XH";
inline constexpr char Tool_Hammer_Loop_Normal[] = "chuizi_huang_XH";
inline constexpr char Tool_Hammer_Loop_Empty[] = "chuizi_lan_XH";
inline constexpr char Tool_Hammer_Loop_Guide[] = "huang_XZ_XH2_chuizi_try";

/// Clips of pieces and skills.
namespace AniamtionAction {
// A C++ name can't begin with a digit, so the 5 moves to the end of the name while the string
// keeps it in front.
inline constexpr char baozha_5[] = "5_baozha";
inline constexpr char xunhuan_5[] = "5_xunhuan";
// Here the string itself has the digit last.
inline constexpr char hint_5[] = "hint_5";
inline constexpr char baozha_xunhuan_5[] = "5_baozha_xunhuan";
inline constexpr char putong_xunhuan_5[] = "5_putong_xunhuan";
// Same string as harvestLightning below; the two have to change together if the clip is renamed.
inline constexpr char lighting_5[] = "jiesuan_shandian";
inline constexpr char baozha_L[] = "L_baozha";
inline constexpr char xunhuan_L[] = "L_xunhuan";
inline constexpr char baozha_lie[] = "lie_baozha";
inline constexpr char xunhuan_lie[] = "lie_xunhuan";
inline constexpr char bless[] = "zhufu_ruchang";
inline constexpr char harvestLightning[] = "jiesuan_shandian";
inline constexpr char Boss_AddBlood[] = "BOSS_JX";
inline constexpr char Boss_LossBlood[] = "BOSS_KX";
inline constexpr char CollegeSkill_ButtonClick[] = "JN_DJ";
inline constexpr char CollegeSkill_Launch[] = "JN_JC";
inline constexpr char CollegeSkill_ShootItem[] = "JN_TH";
inline constexpr char CollegeSkill_FindKey[] = "JN_YS";
inline constexpr char progressBarBubble[] = "JDT_PP";
}  // namespace AniamtionAction

}  // namespace quintaro::M_Functions
