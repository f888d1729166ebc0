/*
 * Drives the character as a small state machine whose states are the skeleton's clips. The end of
 * a clip goes to state_End, which picks the next one, and events inside a clip go to state_Event,
 * which fires the throw and its effects. A launch runs from StartLaunchSkill through Throw to the
 * event "QQ", where Release calls back into LevelSkill. isWindingUp_ covers that stretch and, with
 * isEnd_, makes IsBusy turn away charges, clicks and tutorial moves. InitSkill must run before the
 * character can act in its own role.
 */
#include "level/skill/skill_character.h"

#include "core/effects/pool_master.h"
#include "core/sound/level_sounds.h"
#include "core/util/functions.h"
#include "engine/engine.h"
#include "level/hud/skill_meter.h"
#include "level/rules/level_guide.h"
#include "level/skill/heroes.h"
#include "level/skill/level_skill.h"

namespace quintaro {
namespace {

using enum M_CollegeSkillIndex;

constexpr float kEntranceDelay = 1.5f;
/// The fill of the meter above which the character stands ready.
constexpr float kEagerFill = 0.65f;
constexpr float kEagerSpeed = 1.5f;
constexpr float kVoicePause = 0.5f;
const Colour kLaunchSkillColor{201 / 255.0f, 209 / 255.0f, 220 / 255.0f, 1};

void Sparkle(PoolType kind, Vec3 position) {
    PoolMaster::DespawnAfter(PoolMaster::SpawnItem(kind, position), 1);
}

}  // namespace

REGISTER_COMPONENT(SkillManManager);

void SkillManManager::Bind(Binder& bind) {
    bind.Field("m_Anim_SkillMan", m_Anim_SkillMan);
    bind.Field("ballPos", ballPos_);
    bind.Field("figure", figure_);
    bind.Field("m_BlueSkillManEffect", m_BlueSkillManEffect);
}

void SkillManManager::Awake() {
    Instance = this;
    m_Anim_SkillMan->onComplete.Connect(this, [this](const TrackEntry& entry) { state_End(entry.name()); });
    m_Anim_SkillMan->onEvent.Connect(this, [this](const TrackEntry&, const std::string& event) { state_Event(event); });
}

void SkillManManager::InitSkill(int skillIndex) {
    skillIndex_ = skillIndex;
    DressHero(*m_Anim_SkillMan, skillIndex);
    // Goes to the skeleton directly, because the Play of this class would mark the entrance as
    // over. The clip stands still at speed 0 until MakeEntrance starts it.
    m_Anim_SkillMan->Play("RC");
    m_Anim_SkillMan->timeScale = 0;
    entrance_ = delayCall(this, kEntranceDelay, [this] { MakeEntrance(); });
}

void SkillManManager::MakeEntrance() {
    m_Anim_SkillMan->timeScale = 1;
    Speak(M_AudioName::Voice_Skill_Show);
}

void SkillManManager::Play(std::string_view clip, bool loop) {
    // Whatever follows the entrance ends it, even by cutting it short: the bottom bar waits for that.
    if (!std::exchange(LevelManager::Instance->isMoveInAniEnd, true)) {
        // Without this a clip played within the first 1.5 seconds would be followed by the
        // entrance's voice line. The speed must be set back as well, or the new clip would stand
        // still.
        if (entrance_) entrance_->Kill();
        m_Anim_SkillMan->timeScale = 1;
    }
    m_Anim_SkillMan->Play(clip, loop);
}

Vec3 SkillManManager::BallPosition() const {
    return ballPos_->position();
}

Vec3 SkillManManager::Position() const {
    return m_Anim_SkillMan->BonePosition("head");
}

Rect SkillManManager::Figure() const {
    return figure_->worldRect();
}

void SkillManManager::OnCharged() {
    if (IsBusy()) return;
    // A charge interrupts just the two idle loops. During any other clip it goes unseen here, and
    // Rest reads the new fill of the meter later.
    const std::string_view clip = m_Anim_SkillMan->ClipName();
    if (clip == "XH") return Play("XH_SJ");
    if (clip == "TZ_XH") return Play("TZ_SJ");
}

void SkillManManager::Rest() {
    isFilling = UIHeadManager::Instance->skillMeter.fill() > kEagerFill;
    // "TZ" plays once and state_End follows it with the loop "TZ_XH"; "XH" is a loop already.
    isFilling ? Play("TZ") : Play("XH", true);
}

void SkillManManager::StartLaunchSkill() {
    if (IsBusy()) return;
    isWindingUp_ = true;
    Tint(kLaunchSkillColor, 0.2f);
    // A character not yet in its charged pose goes through "TZ" first, and state_End throws when
    // that ends. One already in it, or on its way, throws at once and at 1.5 times the speed.
    if (!std::exchange(isFilling, true)) return Play("TZ");
    Throw();
    // Set after Throw, whose Play puts the speed back to 1 when it is what ends the entrance.
    m_Anim_SkillMan->timeScale = kEagerSpeed;
}

void SkillManManager::Throw() {
    Play("CF");
    // The blue character calls out when its bat swings.
    if (skillIndex_ == Num(Skill_13_CreateFourMarch_C)) return;
    if (!Common_Expand::isTimeLock("voiceLaunchSkill", kVoicePause)) Speak(M_AudioName::Voice_Skill_Launch);
}

void SkillManManager::Release() {
    // The flag is taken down before the launch, so a second "QQ" cannot spend the charge twice.
    // From here on the character is no longer busy, even while the balls still fly.
    if (!std::exchange(isWindingUp_, false)) return;
    LevelManager::Instance->skill.DoLaunchCollegeSkill();
    if (skillIndex_ == Num(Skill_15_CleanThreeBlock)) Sparkle(PoolType::FX_qipao_start, BallPosition());
    if (skillIndex_ == Num(Skill_1_PositiveCreate)) Sparkle(PoolType::FX_piqiu_start, Position());
}

void SkillManManager::EndLaunchSkill() {
    m_Anim_SkillMan->timeScale = 1;
    Tint(kWhite, 0.5f);
}

void SkillManManager::Tint(Colour colour, float seconds) {
    // Ends a tint still running, which would otherwise pull against the new one when dimming and
    // brightening come close together.
    tween::Kill(m_Anim_SkillMan);
    tween::Tint(m_Anim_SkillMan, colour, seconds).SetEase(Ease::Linear);
}

// Clips not named here choose no successor: loops simply go on, queued talk clips follow by
// themselves, and "win_RC" and "lose_RC" leave the character in its end pose.
void SkillManManager::state_End(const std::string& clip) {
    if (clip == "RC" || clip == "XH_SJ" || clip == "CF") return Rest();
    if (clip == "TZ") return isWindingUp_ ? Throw() : Play("TZ_XH", true);
    if (clip == "TZ_SJ") return Play("TZ_XH", true);
    if (clip == "SH_CF") return Talk();
    if (clip == "SH_DJ") return LevelManager::Instance->guide.isGuidingOver ? Rest() : Talk();
}

void SkillManManager::state_Event(const std::string& event) {
    if (event == "QQ") return Release();
    if (event == "bao") return Sparkle(PoolType::FX_qipao_posui, BallPosition());
    if (event == "suduend") return m_BlueSkillManEffect->StopEmitting();
    // Events unknown here go on to the skin's effects, so the names handled above never reach
    // them.
    if (event != "sudu") return PlaySkinEffect(*m_Anim_SkillMan, RoleOfSkill(skillIndex_), event);

    m_BlueSkillManEffect->Play();
    LevelSounds::PlayAudio(M_AudioName::Skill_BlueBall_Emit);
    Speak(M_AudioName::Voice_Skill_Launch);
}

void SkillManManager::ManWinRC() {
    if (!Common_Expand::isTimeLock(M_AudioName::Voice_VictoryTag, kVoicePause)) Speak(M_AudioName::Voice_VictoryTag);
    Play("win_RC");
    // Lifts the dimming and the faster speed that a launch cut short by the end of the level would
    // leave behind.
    EndLaunchSkill();
    isEnd_ = true;
}

void SkillManManager::ManLoseRC() {
    Play("lose_RC");
    EndLaunchSkill();
    isEnd_ = true;
}

void SkillManManager::StepForward() {
    // The layer changes even when the character is busy, so it comes to the front without its
    // throw being cut off.
    m_Anim_SkillMan->object()->layer = Layer::Overlay;
    if (!IsBusy()) Play("SH_CF");
}

void SkillManManager::ResetSkillManSortingOrder() {
    if (LevelManager::Instance->guide.isGuiding) return;
    m_Anim_SkillMan->object()->layer = Layer::Inherit;
    // Ends talking clips alone; an idle or charged pose carries on undisturbed.
    if (!IsBusy() && m_Anim_SkillMan->ClipName().starts_with("SH_")) Rest();
}

void SkillManManager::ShuoHuaClick() {
    if (!IsBusy()) Play("SH_DJ");
}

void SkillManManager::Talk() {
    Play("SH_XH");
    if (bDoubleShuoHua) m_Anim_SkillMan->Queue("SH_XH");
    m_Anim_SkillMan->Queue("SH_XH2", true);
}

void SkillManManager::PlayGuideVoice() {
    Speak(M_AudioName::Voice_Guide);
}

void SkillManManager::Speak(std::string_view voice) const {
    LevelSounds::PlayAudio(voice, "showindex", static_cast<float>(HeroOfSkill(skillIndex_).voice));
}

}  // namespace quintaro
