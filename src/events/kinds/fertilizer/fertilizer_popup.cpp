/*
 * Runs the flower bed popup: the player spends saved units to grow flowers, a flower at its last
 * stage pays coins, and a completed line of flowers pays a pack. A tap goes from
 * ActivityFlowerItem to ActivityFertilizer, which saves the result and then sends an effect whose
 * landing updates the flower. A bloom opens the claim popup, whose end starts GetRewards when
 * lines are due. The displays read the saved counts anew, so saving has to come before refreshing.
 * closing_ and claiming_ keep taps, claims and closing from overlapping.
 */
#include "events/kinds/fertilizer/fertilizer_popup.h"
#include "events/kinds/event_kind.h"

#include <fmt/format.h>

#include "core/effects/pool_master.h"
#include "core/save/game_data.h"
#include "core/util/formatting.h"
#include "core/util/functions.h"
#include "core/util/time_locks.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/motion/skeleton.h"
#include "engine/render/particles.h"
#include "events/manager/activity_manage.h"
#include "events/manager/arrival_steps.h"
#include "events/map/reward_box.h"
#include "map/top_bar.h"
#include "platform/native/facade.h"
#include "toolkit/reward_claim_popup.h"
#include "toolkit/screen_basics.h"

namespace quintaro {

REGISTER_COMPONENT(ActivityFlowerItem);
REGISTER_COMPONENT(ActivityFertilizer);

namespace {

using namespace M_GameData;

constexpr int kBloomed = static_cast<int>(FertilezerFlowerState::MaxState);
constexpr int kBloomCoins = 15;
constexpr int kShownId = 7;
constexpr float kBarWidth = 1049;
// Serves both as the length of the tap locks and as the timer's tick, so a change moves both. It
// has to stay longer than kFlySeconds: the landing reads the flower's saved count, and a second
// feeding before it would skip a growth clip.
constexpr float kLockSeconds = 1;
// The effect outlives its flight by 0.2 seconds, which leaves its particles time to run out after
// they are stopped on landing.
constexpr float kFlySeconds = 0.5f, kFlyLife = 0.7f;
constexpr float kLineSeconds = 1.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kBright = 0.45f;
constexpr int kTestUnits = 500;

// Used for counts below the bloom. The clip's number is one ahead of the count: a flower fed once
// rests on clip 2.
std::string RestClip(int count) {
    return count == 1 ? "2_DJ" : "3_DJ";
}

}  // namespace

void ActivityFlowerItem::Bind(Binder& bind) {
    bind.Field("m_flowerbg", m_flowerbg);
    bind.Field("m_flowerShadow", m_flowerShadow);
    bind.Field("m_flowerLight", m_flowerLight);
    bind.Field("m_flowerAni", m_flowerAni);
    bind.Action("fertilize", &ActivityFlowerItem::OnFertilizerFlower);
}

void ActivityFlowerItem::Init(int idx, ActivityFertilizer* mgr) {
    m_kCurrentIdx = idx;
    m_kFertilezerManager = mgr;
    m_flowerAni->onComplete.Connect(this, [this](const TrackEntry& entry) { State_Complete(entry); });
}

// With bEndState false it plays the growth clip that leads up to the saved count, and
// State_Complete calls it again with true to settle on the resting one. At count 1 that is "1_2",
// then "2_DJ". A count of 0 or one above the bloom leaves the skeleton as it is.
void ActivityFlowerItem::RefreshFlowerIcon(bool bEndState) {
    const int count = GetFlowersFertilizerCount(m_kCurrentIdx);
    if (count <= 0 || count > kBloomed) return;
    if (bEndState) {
        if (count < kBloomed) {
            m_flowerAni->Play(RestClip(count), true);
        } else if (m_kFertilezerManager) {
            // Goes through the popup so that all bloomed flowers are given their clip in the same
            // call.
            m_kFertilezerManager->RefreshAllMaxState();
        }
        return;
    }
    m_flowerAni->Play(fmt::format("{}_{}", count, count + 1));
}

void ActivityFlowerItem::State_Complete(const TrackEntry& entry) {
    // Resting clips may complete too; by reacting to the three growth clips alone, the handler
    // does not restart them.
    if (entry.name() == "1_2" || entry.name() == "2_3" || entry.name() == "3_4") RefreshFlowerIcon(true);
}

void ActivityFlowerItem::RefreshMaxState() {
    if (GetFlowersFertilizerCount(m_kCurrentIdx) != kBloomed) return;
    m_flowerAni->Play("4dj", true);
    m_flowerShadow->SetActive(true);
    m_flowerLight->SetActive(true);
    Shine(m_flowerLight);
    m_flowerbg->SetActive(false);
}

void ActivityFlowerItem::Shine(Ref<Object> light) {
    const Ref<Image> image = light->Get<Image>();
    tween::Kill(image);
    image->brightness = kBright;
}

void ActivityFlowerItem::FadeAnimObj() {
    tween::Fade(m_flowerAni, 0, kFadeSeconds);
    m_flowerLight->SetActive(false);
    m_flowerShadow->SetActive(false);
}

void ActivityFlowerItem::OnFertilizerFlower() {
    if (GetFlowersFertilizerCount(m_kCurrentIdx) >= kBloomed || !m_kFertilezerManager) return;
    m_kFertilezerManager->OnFlowerFertilizerClick(*this);
}

void ActivityFertilizer::Bind(Binder& bind) {
    ActivityPopupBase::Bind(bind);
    bind.Field("m_Timer", m_Timer);
    bind.Field("m_kFlowerItemArray", m_kFlowerItemArray);
    bind.Field("m_RewardItem", m_RewardItem);
    bind.Field("m_Count", m_Count);
    bind.Field("m_EnergyCount", m_EnergyCount);
    bind.Field("m_ProgressRect", m_ProgressRect);
    bind.Field("m_AddWater", m_AddWater);
    bind.Field("m_Clear", m_Clear);
    bind.Field("m_tips", m_tips);
    bind.Field("m_lineObj", m_lineObj);
    bind.Action("close", &ActivityFertilizer::CloseButtonClick);
    bind.Action("addFertilizer", &ActivityFertilizer::Test_AddFertilizer);
    bind.Action("clear", &ActivityFertilizer::Test_Clear);
}

void ActivityFertilizer::InitPopupBase() {
    ActivityPopupBase::InitPopupBase();
    _activityConfigData = Activity_Config::Inst().GetActivityInfo(ActivityName::Fertilizer);
    // Flowers are numbered from 1 in the save, but from 0 in the array. Init comes first, since
    // the refresh needs the index and, for a bloomed flower, the popup.
    for (int i = 0; i < SizeOf(m_kFlowerItemArray); ++i) {
        m_kFlowerItemArray[i]->Init(i + 1, this);
        m_kFlowerItemArray[i]->RefreshFlowerIcon(true);
    }
    UpdateUIInfo();
    LineMatch(false);
    StartRoutine(FertilizerTimer(), "timer");
    m_AddWater->SetActive(M_Functions::IsTestMod());
    m_Clear->SetActive(M_Functions::IsTestMod());
    // Lines that bloomed before a close or a quit are paid now, or they would never be.
    if (CheckPrizeCount()) StartRoutine(GetRewards());
}

void ActivityFertilizer::UpdateUIInfo() {
    const int units = GetFertilizerCount();
    // Splits the units into whole feedings and the rest towards the next. If a feeding took 20
    // units, 50 of them would show 2, "10/20" and a bar of 10 / 20 * 1049 = 524.5. The cast to
    // float below keeps the division from giving 0.
    const int towards = units % m_NeedFertilizerOnce;
    m_EnergyCount->SetText(fmt::format("{}", units / m_NeedFertilizerOnce));
    m_Count->SetText(fmt::format("{}/{}", towards, m_NeedFertilizerOnce));
    m_ProgressRect->SetSize(
        Vec2(static_cast<float>(towards) / m_NeedFertilizerOnce * kBarWidth, m_ProgressRect->size().y));
    m_tips->SetText(Words(LanguageText::Flower_Tip));
    for (int line = 1; line <= SizeOf(m_RewardItem); ++line) {
        if (GetFlowersCombinationReward(line) != 0) m_RewardItem[line - 1]->object()->SetActive(false);
    }
}

void ActivityFertilizer::LineMatch(bool haveAni) {
    for (const Ref<Object> line : m_lineObj) {
        bool bloomed = true;
        // The object's name lists the line's flowers: "1_2_3" would need flowers 1, 2 and 3 in
        // bloom.
        for (const std::string_view flower : Split(line->name, '_')) {
            bloomed = bloomed && GetFlowersFertilizerCount(ParseInt(flower).value_or(0)) == kBloomed;
        }
        if (!bloomed) continue;
        if (!haveAni) {
            line->SetActive(true);
            continue;
        }
        // A line that already shows is left alone, or each later bloom would fade it in again.
        if (line->activeSelf()) continue;
        line->SetActive(true);
        const Ref<Image> image = line->Get<Image>();
        image->colour = Colour(1, 1, 1, 0);
        tween::Fade(image, 1, kLineSeconds);
    }
}

Routine ActivityFertilizer::FertilizerTimer() {
    while (true) {
        const int left = GetFertilizerTimeLeftInSeconds();
        m_Timer->SetText(M_Functions::GetTimerInHMS(left));
        // A busy popup outlasts its time: the test is repeated each second until the flight or
        // claim is over.
        if (left <= 0 && !isBusy()) {
            ClosePopupBase();
            co_return;
        }
        co_await Seconds(kLockSeconds);
    }
}

void ActivityFertilizer::OnFlowerFertilizerClick(ActivityFlowerItem& flowerItem) {
    // The lock has one name for all flowers, so a tap on a second flower straight after the first
    // is refused as well.
    if (closing_ || claiming_ || Common_Expand::isTimeLock("FlowerButton", kLockSeconds)) return;
    PlayClick();
    if (GetFertilizerCount() < m_NeedFertilizerOnce) return;
    const int flower = flowerItem.FlowerIndex();
    const int count = GetFlowersFertilizerCount(flower);
    if (count >= kBloomed) return;
    // The units, the growth and a bloom's coins are saved in one frame; the flight only shows them.
    SetFertilizerCount(GetFertilizerCount() - m_NeedFertilizerOnce);
    SetFlowersFertilizerCount(flower, count + 1);
    const bool bloomed = count + 1 == kBloomed;
    if (bloomed) AddPlayerGold(kBloomCoins, ResourceItemType::Activity);
    UpdateUIInfo();

    const Ref<Object> effect =
        PoolMaster::SpawnItem(PoolType::fx_jiemian_lizituowei, m_EnergyCount->object()->position());
    if (!effect) {
        flowerItem.RefreshFlowerIcon(false);
        if (bloomed) Bloomed();
        return;
    }
    m_FlyEffectList.push_back(effect);
    const Ref<ActivityFlowerItem> item(&flowerItem);
    tween::Move(effect, flowerItem.object()->position(), kFlySeconds).OnComplete(this, [this, effect, item, bloomed] {
        StopParticles(effect);
        if (item) item->RefreshFlowerIcon(false);
        if (bloomed) Bloomed();
    });
    delayCall(this, kFlyLife, [this, effect] {
        PoolMaster::DespawnItem(effect);
        std::erase(m_FlyEffectList, effect);
    });
}

// Shows the new lines, then the claim popup of the coins. The lines' own pack waits until that
// popup is done; if this one has closed by then, they stay due and the next InitPopupBase takes
// them up.
void ActivityFertilizer::Bloomed() {
    LineMatch(true);
    RewardClaimPopup::Create()->Init(
        {{RewardClaimItemType::Gold, kBloomCoins, kShownId}},
        [popup = Ref<ActivityFertilizer>(this)](const RewardClaimPopup::Rewards&) {
            // The coins were credited with the bloom; the top bar only shows them arriving.
            if (HeadInMap::Instance) {
                HeadInMap::Instance->AddGoldFly(kBloomCoins, ResourceItemType::Activity,
                                                Aux_CorvaneAndroid::BonusID_Gold_Activity, nullptr, false);
            }
            if (popup && !popup->closing_ && !popup->claiming_ && CheckPrizeCount()) {
                popup->StartRoutine(popup->GetRewards());
            }
        },
        0.5f, false);
}

bool ActivityFertilizer::CheckPrizeCount() {
    return !FertilizerLinesDue().empty();
}

// claiming_ is set before the wait, so that taps on flowers and further claims are turned away
// meanwhile. Without a reward box nothing starts and the lines stay due.
Routine ActivityFertilizer::GetRewards() {
    if (claiming_ || !EventRewardBox::Instance) co_return;
    claiming_ = true;
    // The callback holds no pointer to this popup and looks it up when it runs, since the popup
    // may be gone by then.
    co_await EventRewardBox::Instance->OpenRewards(ActivityName::Fertilizer, 2, [] {
        if (!ActivityManage::Instance) return;
        // The pack has saved the lines; a bed that is done loses its button whether or not the popup is there.
        if (AllFertilizerLinesRewarded())
            ActivityManage::Instance->SetButtonOpen(ButtonTypeOf(ActivityName::Fertilizer), false);
        if (const Ref<Object> popup = ActivityManage::Instance->PopupOf(ActivityName::Fertilizer)) {
            popup->Get<ActivityFertilizer>()->CallBack();
        }
    });
    // CallBack clears this as well, but it is reached only when ActivityManage finds the popup.
    claiming_ = false;
}

// Switches the icons of lines just paid to their other clip: one named "1_DJ" would become "1_TC".
// Icons that UpdateUIInfo has hidden, for lines paid earlier, are passed over by the active test.
void ActivityFertilizer::CallBack() {
    claiming_ = false;
    for (int line = 1; line <= SizeOf(m_RewardItem); ++line) {
        const Ref<Skeleton> reward = m_RewardItem[line - 1];
        if (GetFlowersCombinationReward(line) == 0 || !reward->object()->activeSelf()) continue;
        std::string clip(reward->ClipName());
        if (const size_t at = clip.find("DJ"); at != std::string::npos) clip.replace(at, 2, "TC");
        reward->Play(clip);
    }
    if (AllFertilizerLinesRewarded()) FinishActivityOnce(ActivityName::Fertilizer);
}

void ActivityFertilizer::RefreshAllMaxState() {
    for (const Ref<ActivityFlowerItem> flower : m_kFlowerItemArray) flower->RefreshMaxState();
}

void ActivityFertilizer::CloseButtonClick() {
    // A flight or a claim holds the popup: closing it then would lose the growth or let a line be paid twice.
    if (closing_ || isBusy() || Common_Expand::isTimeLock("FlowerUIClose", kLockSeconds)) return;
    PlayClick();
    for (const Ref<Skeleton> reward : m_RewardItem) tween::Fade(reward, 0, kFadeSeconds);
    ClosePopupBase();
}

// Reached from the timer and from the close button; closing_ lets only the first call through, so
// the arrival steps are not continued twice.
void ActivityFertilizer::ClosePopupBase() {
    if (closing_) return;
    closing_ = true;
    StopAllRoutines();
    ActivityPopupBase::ClosePopupBase();
    for (const Ref<Object> effect : m_FlyEffectList) PoolMaster::DespawnItem(effect);
    m_FlyEffectList.clear();
    for (const Ref<ActivityFlowerItem> flower : m_kFlowerItemArray) flower->FadeAnimObj();
    for (const Ref<Object> line : m_lineObj) line->SetActive(false);
    EventArrival::Continue(ArrivalStep::OnFertilizerFlowerEnd);
}

void ActivityFertilizer::Test_AddFertilizer() {
    // Outside test mode the button is only hidden while its action stays bound, so the mode is
    // tested here too.
    if (!M_Functions::IsTestMod()) return;
    SetFertilizerCount(GetFertilizerCount() + kTestUnits);
    UpdateUIInfo();
}

void ActivityFertilizer::Test_Clear() {
    if (!M_Functions::IsTestMod()) return;
    for (int flower = 1; flower <= SizeOf(m_kFlowerItemArray); ++flower) SetFlowersFertilizerCount(flower, 0);
    for (int line = 1; line <= SizeOf(m_kRewardCombination); ++line) SetFlowersCombinationReward(line, 0);
    UpdateUIInfo();
    LineMatch(false);
}

}  // namespace quintaro
