/*
 * Builds a reward bubble from a template, fills its fixed slots and lets it rise from the prize.
 * Open creates the bubble and hands the raised point to Init, which fills the slots before it
 * measures and places the content. The bubble then stands until a tap destroys it.
 */
#include "events/popups/reward_tips.h"

#include <algorithm>

#include "core/util/formatting.h"
#include "core/util/time_locks.h"
#include "engine/base/lists.h"
#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(Popup_RewardTips);

namespace {
constexpr float kHalfWidth = 768;
constexpr float kEdgeMargin = 10;
constexpr float kRise = 200;
constexpr float kMoveSeconds = 0.4f;
constexpr float kBoosterScale = 0.95f;
}  // namespace

Ref<Popup_RewardTips> Popup_RewardTips::Open(const Template& bubble, std::vector<ActivityReward> rewards, Vec3 at,
                                             float rise) {
    const Ref<Popup_RewardTips> tips = Instantiate(bubble)->Get<Popup_RewardTips>();
    // This rise is added in world space, before Init converts the point; kRise is added
    // afterwards, in the units of the content's parent.
    tips->Init(std::move(rewards), at + Vec3(0, rise, 0));
    return tips;
}

void Popup_RewardTips::Bind(Binder& bind) {
    bind.Field("m_kRewardItemTransArray", m_kRewardItemTransArray);
    bind.Field("m_kItemIconArray", m_kItemIconArray);
    bind.Field("m_kItemCountArray", m_kItemCountArray);
    bind.Field("m_kRewardIconSpriteArray", m_kRewardIconSpriteArray);
    bind.Field("m_kContentTrans", m_kContentTrans);
    bind.Action("close", &Popup_RewardTips::ClickCloseBtn);
}

void Popup_RewardTips::Init(std::vector<ActivityReward> rewards, Vec3 position) {
    m_kRewardInfoArray = std::move(rewards);
    // The loop goes over the slots and not the rewards: spare slots are hidden, and rewards beyond
    // the last slot are not shown.
    for (int slot = 0; slot < SizeOf(m_kRewardItemTransArray); ++slot) {
        const bool shown = slot < SizeOf(m_kRewardInfoArray);
        m_kRewardItemTransArray[slot]->SetActive(shown);
        if (!shown) continue;
        const ActivityReward& reward = m_kRewardInfoArray[slot];
        const int type = static_cast<int>(reward.type);
        // A type without a sprite leaves the slot the picture it had in the template.
        if (type < SizeOf(m_kRewardIconSpriteArray)) m_kItemIconArray[slot]->picture = m_kRewardIconSpriteArray[type];
        const bool booster = type >= 1 && type <= 3;
        m_kItemIconArray[slot]->object()->SetScale(booster ? Vec3(kBoosterScale, kBoosterScale, 0) : Vec3(1));
        m_kItemCountArray[slot]->SetText(reward.type == ActivityRewardType::FreeHeart
                                             ? M_Functions::UnlimitedTime(reward.number)
                                             : std::to_string(reward.number));
    }
    // The bubble stands at the point at half size, then rises, kept inside the screen's width.
    const Vec2 target = Vec2(m_kContentTrans->parent()->WorldToLocal(position));
    m_kContentTrans->SetAnchoredPosition(target);
    m_kContentTrans->SetScale(0.5f);
    // The content's middle must stay this close to the centre. At a width of 400 the reach is 768
    // - 10 - 200 = 558, so a target x of 700 rests at 558. The content may be at most 1516 wide,
    // since std::clamp needs a lower bound that is not above the upper one.
    const float reach = kHalfWidth - kEdgeMargin - m_kContentTrans->size().x / 2;
    const Vec2 rest{std::clamp(target.x, -reach, reach), target.y + kRise};
    delayCallFrames(this, 0, [this, rest] {
        tween::AnchoredMove(m_kContentTrans, rest, kMoveSeconds).SetEase(Ease::OutCubic);
        tween::Scale(m_kContentTrans, 1.0f, kMoveSeconds);
    });
}

void Popup_RewardTips::ClickCloseBtn() {
    // The lock's name is not tied to one bubble, so bubbles standing together share it.
    if (Common_Expand::isTimeLock("NoviceUIClose", 1)) return;
    Destroy(object());
}

}  // namespace quintaro
