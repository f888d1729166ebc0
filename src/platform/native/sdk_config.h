#pragma once

namespace quintaro {

/// The words that the game and the native side agree on.
namespace LF_SDKConfig {

// Kinds of product list
inline constexpr const char* IAP_TYPE_CONSUME = "SKU_consumes";
// Like the other two list kinds, this is the first argument of AddIapItems, followed by the
// product ids of that kind.
inline constexpr const char* IAP_TYPE_NOCONSUME = "SKU_noconsumes";
inline constexpr const char* IAP_TYPE_SUBSCRIBE = "SKU_subscribes";

// Kinds of message from the store
inline constexpr const char* CALLBACK_IAP_PURCHASED = "Purchase";
// Handled by OnDelivered, separately from "Purchase", which goes to OnPurchased.
inline constexpr const char* CALLBACK_IAP_COMPLETE = "IAP_Complete";
inline constexpr const char* CALLBACK_IAP_CANCELED = "Canceled";
// Brings the price of one product: the kind, the product id, then the price. Do not confuse it
// with "SKU_consumes", which names a list sent in the other direction.
inline constexpr const char* CALLBACK_IAP_CONSUME = "IAP_consumes";

// Named events, for LF_SDKAgent::FirebaseEvent
inline constexpr const char* Event_Count_Level_Enter = "level_enter";
inline constexpr const char* Event_Count_Level_Win = "level_win";
inline constexpr const char* Event_Count_Level_Fail = "level_fail";
inline constexpr const char* Event_Count_Level_Quit = "level_quit";
inline constexpr const char* Event_Count_Level_Retry = "level_retry";
inline constexpr const char* Event_Count_IAP_PaySuccess = "iap_pay_success";
inline constexpr const char* Event_Count_IAP_PayFail = "iap_pay_fail";
inline constexpr const char* Event_First_IAP_PaySuccess = "iap_firstPay_success";
inline constexpr const char* Event_Count_UseProp = "prop_consum";
inline constexpr const char* Event_Count_ObtainProp = "prop_obtain";
inline constexpr const char* Event_Screen_Home = "ui_screen_home";
inline constexpr const char* Event_Screen_LevelStart = "ui_screen_levelStart";
inline constexpr const char* Event_Screen_LevelPlay = "ui_screen_levelPlay";
inline constexpr const char* Event_Screen_Shop = "ui_screen_shop";
inline constexpr const char* Event_Screen_Setting = "ui_screen_setting";
inline constexpr const char* Event_Adjust_Conversion = "adjust_conversion";
// Reported from OnApplicationPause with a "location" of "Map", "Title" or a level such as
// "Level_12".
inline constexpr const char* Event_FirstOpenFirstExit = "firstOpenFirstExit_location";
inline constexpr const char* Event_Count_Ads_Inter_OnShow = "ads_interstitial_show";
inline constexpr const char* Event_Count_Ads_Inter_Request = "ads_interstitial_request";
inline constexpr const char* Event_Count_Ads_Inter_Loaded = "ads_interstitial_loaded";
inline constexpr const char* Event_Count_Ads_Inter_LoadFail = "ads_interstitial_loadFail";
// FirebaseEvent compares event names with this text and, on a match, passes the click on to the
// advert SDK. The comparison is by content, so an equal string from elsewhere matches too.
inline constexpr const char* Event_Count_Ads_Video_ButtonClick = "ads_RVbutton_click";
inline constexpr const char* Event_Count_Ads_Video_OnShow = "ads_RV_show";
inline constexpr const char* Event_Count_Ads_Video_OnRequest = "ads_RV_request";
inline constexpr const char* Event_Count_Ads_Video_Loaded = "ads_RV_loaded";
inline constexpr const char* Event_Count_Ads_Video_LoadFail = "ads_RV_loadFail";
inline constexpr const char* Event_Count_Ads_Video_OnComplete = "ads_RV_complete";
inline constexpr const char* Event_Count_Ads_Revenue = "ads_revenue";
inline constexpr const char* Event_Island_IslandEnter = "island_enter";
inline constexpr const char* Event_Island_IslandExit = "island_exit";
inline constexpr const char* Event_Island_IslandChoose = "island_choose";
inline constexpr const char* Event_Island_IslandHolding = "island_holding";
inline constexpr const char* Event_IslandDecot_Gain = "islanddecor_gain";
inline constexpr const char* Event_IslandDecot_Place = "islanddecor_place";
inline constexpr const char* Event_IslandDecot_Destroy = "islanddecor_destory";
inline constexpr const char* Event_Task_TaskComplete = "task_complete";
inline constexpr const char* Event_Task_TaskAward = "task_award";
inline constexpr const char* Event_Friends_FriendsEnter = "friends_enter";
inline constexpr const char* Event_Friends_FriendsExit = "friends_exit";
inline constexpr const char* Event_Special_SpecialClick = "special_click";
inline constexpr const char* Event_Novice_NoviceGuidance = "novice_guidance";

}  // namespace LF_SDKConfig

/// The methods of the activity that the agent calls.
namespace LF_SDKJavaMethod {

// Called once for each kind of product list, before InitSDK.
inline constexpr const char* IAP_AddIapItems = "AddIapItems";
inline constexpr const char* IAP_IapBuy = "IapBuy";
// Sent after the debug switch and the product lists during start-up.
inline constexpr const char* SDK_InitSDK = "InitSDK";
inline constexpr const char* SDK_SetDebugEnable = "SetDebugEnable";
// Sent by AndroidQuitGame; on the desktop it ends the application.
inline constexpr const char* Android_Quit = "quitGame";
inline constexpr const char* IAP_ConsumeDetails = "ConsumeDetails";

}  // namespace LF_SDKJavaMethod

/// Build switches.
namespace LF_CodeOptions {

/// The map shows new-item tags without waiting for the first gift level.
inline constexpr bool HW_HideFirstGuide = true;
/// The gift before a level is paid for with an interstitial in place of a rewarded video.
inline constexpr bool UseInterAdsForReward = false;

}  // namespace LF_CodeOptions

}  // namespace quintaro
