/*
 * Keeps need and collected counts for three goals and redraws a slot whenever they change. Setup
 * fills the slots and hides the spare ones; during play each collection goes through addOwnCount,
 * which marks the slot full, plays its effects and ends the level once all needs are met.
 * AddNeedCount can reopen a full slot. The queries derive rates from the same counts, and a slot
 * that needs nothing counts as complete.
 */
#include "level/hud/goal_slots.h"

#include <algorithm>

#include "board/effects/explosion_effect.h"
#include "core/effects/pool_master.h"
#include "engine/engine.h"
#include "level/rules/level_ending.h"

namespace quintaro {
namespace {

constexpr float kSlotSpacing = 340;
constexpr double kEffectPause = 0.5;
constexpr float kEffectScatter = 20;
constexpr int kEffectOrder = 220;
constexpr float kEasyModeRate = 0.6f;

}  // namespace

void GoalSlots::Slot::Bind(Binder& bind) {
    bind.Field("object", object);
    bind.Field("picture", picture);
    bind.Field("punch", punch);
    bind.Field("count", count);
    bind.Field("tick", tick);
}

// Only the text is capped: 34 of 30 reads "30/30" while the slot's own count stays 34.
std::string GoalCountText(int own, int need) {
    return fmt::format("{}/{}", std::min(own, need), need);
}

void GoalSlots::Slot::ShowCount() const {
    count->SetText(GoalCountText(own, need));
    count->object()->SetActive(!isFull);
    tick->SetActive(isFull);
}

void GoalSlots::Bind(Binder& bind) {
    bind.Field("goalSlots", slots_);
}

void GoalSlots::ResetCondition(int number, Picture picture, float scale, float rotation, int need, int own) {
    // Numbers start at 1 and the array at 0. A number outside 1 to 3 makes at() throw, whereas the
    // count queries check it and return 0.
    Slot& slot = slots_.at(number - 1);
    slot.need = need;
    slot.own = own;
    slot.isFull = false;
    slot.picture->picture = picture;
    slot.picture->SetEnabled(static_cast<bool>(picture));
    slot.picture->object()->SetScale(scale);
    slot.picture->object()->SetAngle(rotation);
    slot.ShowCount();
}

void GoalSlots::hideCondition(int number) {
    shownCount_ = std::min(shownCount_, number - 1);
    for (int i = 0; i < kCount; ++i) {
        Object& slot = *slots_[i].object;
        slot.SetActive(i < shownCount_);
        // Centres the shown slots: two sit at -170 and 170, three at -340, 0 and 340.
        const float fromMiddle = static_cast<float>(2 * i + 1 - shownCount_) / 2;
        slot.SetAnchoredPosition({fromMiddle * kSlotSpacing, slot.anchoredPosition().y});
    }
}

void GoalSlots::addOwnCount(int number, int count) {
    Slot& slot = slots_.at(number - 1);
    slot.own += count;
    // Marked before ShowCount, which picks between count and tick by isFull.
    if (slot.own >= slot.need && !slot.isFull) MarkFull(slot);
    slot.ShowCount();
    slot.punch->Play("Punch2");
    if (IsTargetAllFull()) LevelManager::Instance->ending.EndLevel(true);
    CreateEffect(slot);
}

void GoalSlots::MarkFull(Slot& slot) {
    slot.isFull = true;
    PoolMaster::DespawnAfter(PoolMaster::SpawnItem(PoolType::fx_shouji, slot.tick->position()), 1);
}

void GoalSlots::CreateEffect(Slot& slot) {
    // A slot plays this at most once per half second of game time, however fast pieces arrive.
    if (Time::Game() < slot.nextEffectTime) return;
    slot.nextEffectTime = Time::Game() + kEffectPause;
    const float scatter = Random::Looks().Range(-kEffectScatter, kEffectScatter);
    const Vec3 place = slot.picture->object()->position() + Vec3(scatter, scatter, 0);
    MultyExPlosionEffect::Play("MB", place)->object()->SetOrder(kEffectOrder);
}

void GoalSlots::AddNeedCount(int number, int count) {
    if (!IsSlot(number)) return;
    Slot& slot = slots_[number - 1];
    slot.need += count;
    // What spreads into a finished goal has to be collected too, and only a slot that is not full takes pieces.
    if (slot.own < slot.need) slot.isFull = false;
    slot.ShowCount();
}

int GoalSlots::OwnCount(int number) const {
    return IsSlot(number) ? slots_[number - 1].own : 0;
}

int GoalSlots::NeedCount(int number) const {
    return IsSlot(number) ? slots_[number - 1].need : 0;
}

bool GoalSlots::IsFull(int number) const {
    return IsSlot(number) && slots_[number - 1].isFull;
}

Vec2 GoalSlots::Position(int number) const {
    return slots_.at(number - 1).picture->object()->position();
}

GoalProgress GoalSlots::GetLevelTarget(int number) const {
    if (!IsSlot(number)) return {};
    const Slot& slot = slots_[number - 1];
    return {.NeedCount = slot.need,
            .OwnCount = slot.own,
            .m_TargetSprite = slot.picture->picture,
            .ImageRotation = slot.picture->object()->angle()};
}

float GoalSlots::CollectRate(int number) const {
    return IsSlot(number) ? slots_[number - 1].Rate() : 0;
}

float GoalSlots::LevelCompleteRatio() const {
    if (shownCount_ == 0) return 0;
    float sum = 0;
    // Capping keeps a surplus in one goal from hiding a lack in another: 45/30 and 15/30 give (1 +
    // 0.5) / 2 = 0.75.
    for (int i = 0; i < shownCount_; ++i) sum += std::min(slots_[i].Rate(), 1.0f);
    return sum / static_cast<float>(shownCount_);
}

int GoalSlots::FindLeakCollection(bool isCheckComplete) const {
    int weakest = 0;
    float lowestRate = 1;
    for (int i = 0; i < kCount; ++i) {
        const Collections kind = LevelManager::Instance->m_Collections[i];
        if (slots_[i].need == 0 || !Between(kind, Collections::Item_G, Collections::Item_Bless)) continue;
        // Unless isCheckComplete is set, a colour goal in the first slot is taken even when full,
        // as a fallback that a lower rate replaces: three colour goals at 1, 0.4 and 0.7 give slot
        // 2.
        const bool countsEvenWhenFull = i == 0 && !isCheckComplete;
        if (slots_[i].Rate() >= lowestRate && !countsEvenWhenFull) continue;
        weakest = i + 1;
        lowestRate = slots_[i].Rate();
    }
    return weakest;
}

bool GoalSlots::IsTargetAllFull() const {
    // Hidden slots are tested too; one with a need of 0 passes, so it doesn't hold up the win.
    return std::ranges::all_of(slots_, [](const Slot& slot) { return slot.own >= slot.need; });
}

bool GoalSlots::isReadyToEasyMode() const {
    // The rate has to exceed 0.6: 18 of 30 isn't enough, 19 is.
    return std::ranges::all_of(slots_, [](const Slot& slot) { return slot.Rate() > kEasyModeRate; });
}

}  // namespace quintaro
