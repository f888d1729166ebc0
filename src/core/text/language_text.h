/*
 * Gives compile-time names to rows of the text table. `LanguageUtil::GetGameText` turns an
 * enumerator into its own name and looks that up, so the spelling here is the key. The numeric
 * value plays no part in the lookup, and a name without a row gives an empty text at run time, not
 * a build error.
 */
#pragma once

namespace quintaro {

/// The ids of the game's fixed texts. Each names a row of the table "LevelRes/Languages/Quintaro". A text that only
/// templates show needs no id: a label finds any row by its key.
// clang-format off
enum class LanguageText {
    // Each name must match its row's key letter for letter, so renaming one means renaming the row
    // as well.
    Language, LanguageIndex, FontName, Unused, PleaseWait, GetMore, LifeFull, AdsLife, RefillLives, Title_Gold,
    NoAds, Title_Special, OneHour, FreeLives, BuyOneHourFreeLives, Title_DailyBonus, TextBonus, Today, Day1, Day2,
    Day3, Day4, Day5, Day6, Day7, Full, QuitGame, Resume, QuitGameDetail, NewChapter, Price_100, Price_550,
    Price_1200, TextBonus2, TextBonus_Ads, GetBonus, FreeBoosters, Level_Start, Goals_Title, Goals_Collect,
    Goals_Candies, Goals_Chocolates, Goals_Bears, Goals_Kittenbiscuit, Goals_Cookies, Goals_Lollipops, Goals_Bird,
    Goals_CookieDog, Goals_CookieClown, Goals_Pearl, Goals_Macaron, Goals_IceCreamCandy, Goals_Marshmallow_Color,
    Goals_Chocolate_Color, Goals_BottleCandy, Goals_Level, Level_Next, Revive_Text, Revive_Ads, Revive_Golds,
    // Fail_TryAgian is such a key: respelling it only here would give an empty text.
    Fail_Text, Fail_TryAgian, Fail_ActivityAgain, Quit, Quit_Text, Quit_OK, Quit_PlayOn, Guide_Level_1_1,
    // The numbers are the level and the step. `GetGuideText` builds these keys from its arguments,
    // so level 1, step 2 gives "Guide_Level_1_2". A new step is found once its row exists, whether
    // or not it has an id here.
    Guide_Level_1_2, Guide_Level_1_3, Guide_Level_2_1, Guide_Level_2_2, Guide_Level_3_1, Guide_Level_3_2,
    Guide_Level_4_1, Guide_Level_5_1, Guide_Level_5_2, Guide_Level_6, Guide_Level_7_1, Guide_Level_7_2,
    // A name without a step, such as Guide_Level_9, serves each step of its level that lacks a row
    // of its own.
    Guide_Level_9, Guide_Level_10_1, Guide_Level_10_2, Guide_Level_11_1, Guide_Level_11_2, Guide_Level_11_3,
    Guide_Level_15, Guide_Level_16_1, Guide_Level_16_2, Guide_Level_21, Guide_Level_24_1, Guide_Level_24_2,
    Guide_Level_24_3, Guide_Level_31, Guide_Level_41, Guide_Level_51, Guide_Level_61, Guide_Level_71,
    Guide_Level_81, Guide_Level_91, Guide_Level_101, Guide_Level_104, Guide_Level_121, Guide_Level_135,
    Guide_Level_141, Guide_Level_161, Guide_Level_181, Guide_Level_201, Guide_Level_241, Guide_Level_281,
    Guide_Level_321, Guide_Level_361, Guide_Level_401, Guide_Level_451, Guide_Level_501, Guide_Level_551,
    // Guide_Booster_Ads and Guide_Task do not follow the level pattern, so `GetGuideText` never
    // builds their keys.
    Guide_Level_601, Guide_Level_701, Guide_Level_801, Guide_Booster_Ads, Guide_Task, BuyTool_Title,
    BuyTool_Text_Lollipop, Buy, Tool_Lollipop, Tool_Glove, BuyTool_Glove, Tool_FireWork, BuyTool_FireWork,
    Tool_FairyWand, BuyTool_FairyWand, Tool_Saucer, BuyTool_Saucer, Title_RemoveAds, Connect, Logout, Guest, Notice,
    // Capitals count in the lookup: btt_ok and Btt_Ok would be two different keys.
    btt_ok, btt_no, btt_yes, btt_play, btt_claim, label_level, activity_btt_play, shop_off, shop_hot,
    shop_bestValue, shop_noAds, goldPig_title, goldPig_goal, goldPig_openTip, goldPig_openTip_full,
    goldPig_tip_title, PackInMap_closeBtt, PackInMap_Lollipop, PackInMap_Grip_Glove, PackInMap_Firework,
    PackInMap_Fairy_Wand, PackInMap_Flying_Saucer, PackInMap_Golds, PackInMap_Unlimited_Life, PackInMap_heart,
    privacy_decline, privacy_accept, privacy_title, comment_enterTip, comment_title, commentStar_msg,
    // An enumerator cannot hold a dot, but a key passed as text may:
    // `GetGameText("vipPanel.title")` reads the row vipPanel_title.
    progressPanel_title, progressPanel_msg, vipPanel_title, vipPanel_describe, vipPanel_btt_start,
    vipPanel_btt_start_describe, vipPanel_alreadyVip, vipPanel_renew, vipPanel_renew_describe, vipPanel_minute,
    vipPanel_coinOff, vipPanel_notice, vipPanel_notice_msg, videoFail_title, videoFail_msg, activityExit_tip,
    activityExit_question, aow_title, aow_title_left, aow_describe, aow_btt_play, dc_describe, le_describe,
    atw_title, atw_describe, atw_btt_play, atChallenge_title, atChallenge_describe1, atChallenge_describe2,
    atw_btt_ok, atw_btt_claim, agpc_btt_receive, arm_title, arm_btt_start, activityTipPancel_question,
    activityTipPancel_info, activityTip_info_LuckyEgg, activityTip_question, popupBonus_describe, taskCanvas_title,
    taskCanvas_nextTaskTip, taskCanvas_Daily, taskCanvas_btt_claim, taskCanvas_complete, Guide_Fist_Dialog_1,
    Guide_Fist_Dialog_2, Guide_Fist_Dialog_3, Guide_Level_901_1, Guide_Level_901_2, Update_Detail, Skin_Tip,
    Skin_Super, Skin_Rare, Skin_Normal, Month_1, Month_2, Month_3, Month_4, Month_5, Month_6, Month_7, Month_8,
    Month_9, Month_10, Month_11, Month_12, Month_Event, Month_Detail, Month_LuckEggs, Month_Ice, Month_Pearl,
    // Month_Joker and Month_Joker1 are separate rows. The lookup compares whole keys, so one never
    // stands in for the other.
    Month_RichMan, Month_OneWin, Month_TotalWin, Month_DeliciousCandy, Month_CandyBoom, Month_Joker, Month_Joker1,
    Month_ChallengeUnFullLevel, Novice_Tips, Weekly_Tips, Joker_Tips, Challenge_Tips, Victory_Level, CandyBoom_Tips,
    LilySale_Tips, LilySale_Chance, Quit_Tips, BuyMove_Only, BuyMove_Revive, Add_Step, Month_LilySale,
    Month_Watering, Watering_Info, Watering_Time, Watering_Btn, Watering_Info_2, Watering_Name, Vip_menu1,
    Vip_menu2, Vip_menu3, Vip_menu4, Month_Refresh, FreeCoin_Title, FreeCoin_Btn, FreeCoin_Des, PreGift_Tips1,
    PreGift_Tips2, PreGift_Tips3, Guide_Level_1001, BuyMove_Best, BuyHeart_Unlimited, BuyHeart_Hour,
    Month_Fertilizer, Flower_Tip, goldPig_goal2, Flower_Tip2, vipPanel_btt_subscribe, SkinSale_Tip, SkinSale_Owned,
    SkinSale_Title1, SkinSale_Title2, Time_Days, DoubleSweet_title, DoubleSweet_des, NoWifi_des, Novice_new,
    // Level 36 has three steps here. Asking for a fourth looks for "Guide_Level_36_4" and then
    // "Guide_Level_36"; if the texts hold neither, the answer is empty and an error is logged.
    Guide_Level_36_1, Guide_Level_36_2, Guide_Level_36_3, Guide_Level_47_1, Guide_Level_47_2, Guide_Level_47_3,
    Guide_Level_52_1, Guide_Level_52_2, Guide_Level_52_3, Guide_MonthActivity_1, Guide_MonthActivity_2,
    Guide_Level_1101, DynamicPrice_offline, Guide_Level_1201, BuyNow, Skip, Subscribed, VipBonus_Title,
    VipBonus_ClaimPrize, Guide_Level_1301, Guide_Level_1401, Terms_of_service, month_onerandom, month_tworandom,
    month_random, weekly_specail_offer, weekly_specail_offer1, notice_tata_title, notice_tata_right,
    notice_tata_wrong, Level_comingsoon, First_Description, First_Title, First_Ratio, Guide_Level_1501,
    // Level 1601 has both forms. With all three rows present, steps 1 and 2 take their own, and a
    // step 3 would fall back to Guide_Level_1601.
    Guide_Level_1601, Guide_Level_1601_1, Guide_Level_1601_2, WishList_complete, special_Nomoreads, login_success,
    login_fail, PrivacyContent, Guide_Level_1701,
};
// clang-format on

}  // namespace quintaro
