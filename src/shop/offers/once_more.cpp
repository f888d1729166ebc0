/*
 * Pays a set of rewards once more in exchange for a video and closes behind itself. InitPack fills
 * the slots and keeps the callback; the video button leads through the checks of AdsClaimPrize to
 * Grant, which pays first and then opens the claim popup, whose end closes the pack through
 * ButtonsOut. The close button goes to ButtonsOut straight away. Two flags carry the state:
 * hasAwarded allows one grant, bEnd one closing.
 */
#include "shop/offers/once_more.h"

#include "core/save/game_data.h"
#include "core/save/reward_pack.h"
#include "core/sound/level_sounds.h"
#include "core/tuning/vals.h"
#include "core/util/analytics_names.h"
#include "core/util/formatting.h"
#include "core/util/time_locks.h"
#include "engine/engine.h"
#include "map/maps_manager.h"
#include "map/top_bar.h"
#include "platform/native/facade.h"
#include "platform/rewarded_video.h"
#include "toolkit/popup_animator.h"
#include "toolkit/screen_basics.h"

namespace quintaro {

REGISTER_COMPONENT(PopupOnceMore);

namespace {

using namespace M_GameData;

constexpr float kCallBackSeconds = 0.6f;
constexpr float kClaimSeconds = 0.5f;
const std::array<Vec2, 3> kThreePlaces{Vec2(0, 250), Vec2(-270, -130), Vec2(270, -130)};
const std::array<Vec2, 2> kTwoPlaces{Vec2(-250, 0), Vec2(250, 0)};

// Off the map there is no manager to hold the flag, so the call does nothing.
void SetPackOpen(bool open) {
    if (MapsManager::_inst) MapsManager::_inst->bIsInAdsPackGift = open;
}

}  // namespace

void PopupOnceMore::Bind(Binder& bind) {
    bind.Field("m_Scaler", m_Scaler);
    bind.Field("Go_Bonus", Go_Bonus);
    bind.Field("Bonus_Numbers", Bonus_Numbers);
    bind.Field("Bonus_Icons", Bonus_Icons);
    bind.Field("m_tools", m_tools);
    bind.Action("video", &PopupOnceMore::OnVideo);
    bind.Action("close", &PopupOnceMore::CloseClick);
}

void PopupOnceMore::Awake() {
    SetPackOpen(true);
    UIMovement::UI_MoveIn(m_Scaler);
    // InitPack turns on only the slots it fills, so with two rewards the third stays hidden.
    for (const Ref<Object> slot : Go_Bonus) slot->SetActive(false);
}

void PopupOnceMore::InitPack(int kind, bool goldChest, std::vector<ActivityReward> rewards, Callback done) {
    packType = kind;
    isGoldChest = goldChest;
    callBack = std::move(done);
    // An empty argument leaves giftInPack as it was; the test below therefore asks what the pack
    // holds, not what was passed in.
    if (!rewards.empty()) giftInPack = std::move(rewards);
    if (giftInPack.empty()) {
        Log::Error("the once-more pack of kind {} has no reward", packType);
        return;
    }
    // Keeps the loop inside the slot arrays: five rewards give a count of 3.
    const int count = std::min<int>(std::ssize(giftInPack), kSlots);
    for (int i = 0; i < count; ++i) {
        const ActivityReward& reward = giftInPack[i];
        Go_Bonus[i]->SetActive(true);
        // The pictures must stand in the order of the reward kinds' numbers; at() throws for a
        // kind past the end.
        Bonus_Icons[i]->picture = m_tools.at(static_cast<std::size_t>(reward.type));
        Bonus_Icons[i]->SetNativeSize();
        Bonus_Numbers[i]->SetText(LabelOf(reward));
        // A single reward matches neither count and stays where its slot already stands.
        if (count == kSlots) Go_Bonus[i]->SetAnchoredPosition(kThreePlaces[i]);
        if (count == 2) Go_Bonus[i]->SetAnchoredPosition(kTwoPlaces[i]);
    }
}

std::string PopupOnceMore::LabelOf(const ActivityReward& reward) {
    if (reward.type != ActivityRewardType::FreeHeart) return fmt::format("x{}", reward.number);
    return M_Functions::UnlimitedTime(reward.number);
}

// The cast relies on both enums giving the kinds 1 to 5 the same numbers. Other values, such as 0
// or 6, are shown as Gold; what is paid does not change, as Grant pays from the reward itself.
RewardClaimItemType PopupOnceMore::_giftType2RewardClaimType(ActivityRewardType kind) {
    const int value = static_cast<int>(kind);
    constexpr int kFirstShown = 1, kLastShown = 5;
    return value >= kFirstShown && value <= kLastShown ? static_cast<RewardClaimItemType>(value)
                                                       : RewardClaimItemType::Gold;
}

// The press is reported before the checks and the click event after them, so the two counts tell
// presses from videos really asked for.
void PopupOnceMore::AdsClaimPrize(bool) {
    ReportVideoButtonClick(M_Functions::Event_Count_AdsShow_Video_OnceMore);
    if (bEnd || hasAwarded || Facade().ShowNoAdsTip()) return;
    if (!Facade().hasAdVideo(false) && !Vals::Inst()._isTestMod) return;
    LevelSounds::PlayAudio(M_AudioName::GetItemReward);
    if (Common_Expand::isTimeLock("ads", Vals::Inst()._adsVideoAwardDelay)) return;
    Facade().umengEvent_Count(M_Functions::Event_Count_AdsShow_Video_OnceMore_Click);
    // The pack may be gone by the time the video ends, hence the Ref that is tested before use.
    Facade().showAdVideo(M_Functions::Event_Count_AdsShow_Video_OnceMore, {}, [pack = Ref<PopupOnceMore>(this)] {
        if (pack) pack->Grant();
    });
}

void PopupOnceMore::Grant() {
    // Sets the flag and reads its old value in one step, so a second callback from the video pays
    // nothing.
    if (std::exchange(hasAwarded, true) || giftInPack.empty()) return;
    M_GameData::CoinShower toTheBar;
    if (HeadInMap::Instance) {
        toTheBar = [](int coins, int origin) {
            HeadInMap::Instance->AddGoldFly(coins, ResourceItemType::Activity, origin, nullptr, true);
        };
    }
    GetGiftInPackReward(giftInPack, packType, isGoldChest, toTheBar);
    RewardClaimPopup::Rewards shown;
    for (const ActivityReward& reward : giftInPack)
        shown.push_back({_giftType2RewardClaimType(reward.type), reward.number});
    RewardClaimPopup::Create()->Init(
        shown,
        [pack = Ref<PopupOnceMore>(this)](const RewardClaimPopup::Rewards&) {
            if (pack) pack->ButtonsOut(true);
        },
        kClaimSeconds);
}

void PopupOnceMore::ButtonsOut(bool callBackToo) {
    // The claim popup's end and the close button both arrive here; the first one wins, so the
    // callback runs at most once.
    if (std::exchange(bEnd, true)) return;
    LevelSounds::PlayAudio(M_AudioName::PopEnd);
    UIMovement::UI_MoveOut(m_Scaler, true, UIMovement::kPopupCloseSeconds);
    // The callback is copied and the timer is not hung on the pack, so neither step needs the pack
    // to be there when the 0.6 seconds are over.
    const Callback then = callBackToo ? callBack : Callback{};
    delayCall(LastingOwner(), kCallBackSeconds, [then] {
        // Lowered first, so that the callback already finds the pack marked as closed.
        SetPackOpen(false);
        if (then) then();
    });
}

}  // namespace quintaro
