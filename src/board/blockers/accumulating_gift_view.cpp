/*
 * Keeps one jar's number and look in step with its animation. A hit raises the number at once or
 * starts the paying clip; the text, skin and outline follow when the animation raises an event,
 * and the payment leaves on the event "shouji".
 */
#include "board/blockers/accumulating_gift_view.h"

#include "board/effects/bottle_flights.h"
#include "board/effects/move_effect_manager.h"
#include "core/sound/level_sounds.h"
#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(AccSantaGift);

void AccSantaGift::Bind(Binder& bind) {
    bind.Field("m_acc_step", m_acc_step);
    bind.Field("m_acc_value", m_acc_value);
    bind.Field("m_multi_collect_mode", m_multi_collect_mode);
    bind.Field("m_animation", m_animation);
    bind.Field("m_acc_text", m_acc_text);
    bind.Field("_appear_level_exp", _appear_level_exp);
    bind.Field("_acc_level_edge_color", _acc_level_edge_color);
}

void AccSantaGift::Awake() {
    m_animation->onEvent.Connect(this, [this](const TrackEntry&, const std::string& event) { OnEvent(event); });
    UpdateAppearState();
}

void AccSantaGift::ClearBlock(bool is_self) {
    // The frame is marked even if the hit then does nothing, as when a paying clip already runs.
    if (std::exchange(changedFrame_, Time::Frame()) == Time::Frame()) return;
    if (is_self == m_multi_collect_mode) return Collect();
    Acc();
}

void AccSantaGift::Acc() {
    // Raised before the test below, so a raise during the paying clip is paid too: OnEvent reads
    // the number when the event comes.
    m_acc_value += m_acc_step;
    if (m_playing_collect_anim) return;  // replacing that clip would lose the payment
    LevelSounds::PlayAudio(M_AudioName::Item_Jar_Upgrade);
    PlayThenIdle("zengliang");
}

void AccSantaGift::Collect() {
    if (std::exchange(m_playing_collect_anim, true)) return;
    PlayThenIdle("shouji");
    LevelSounds::PlayAudio(M_AudioName::collect_Jar);
}

void AccSantaGift::PlayThenIdle(std::string_view clip) {
    // Clips count from 1, levels from 0. After a raise this is still the look from before it.
    m_animation->Play(fmt::format("{}_{}", clip, m_appear_level + 1));
    m_animation->Queue(fmt::format("huxi_{}", m_appear_level + 1), true);
}

void AccSantaGift::OnEvent(const std::string& event) {
    UpdateAppearState();
    if (event != "shouji") return;
    m_playing_collect_anim = false;
    // The number is not reset, so a later collect pays it again.
    MoveEffectManager::Instance->bottleFlights.AccBottleItemCollect(object()->position(), m_acc_value);
}

void AccSantaGift::UpdateAppearState() {
    m_acc_text->SetNumber(m_acc_value);
    m_appear_level = CalcAppearLevel(m_acc_value);
    m_animation->SetSkin(std::to_string(m_appear_level + 1));
    m_acc_text->outline = _acc_level_edge_color.at(m_appear_level);
}

int AccSantaGift::CalcAppearLevel(int value) const {
    // With bounds 3, 6 and 9, a value of 2 gives 0, 3 gives 1, and 6 or more gives 2: the last
    // bound is not compared. An empty list gives 0.
    int level = 0;
    while (level + 1 < SizeOf(_appear_level_exp) && value >= _appear_level_exp[level]) ++level;
    return level;
}

}  // namespace quintaro
