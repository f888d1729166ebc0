/*
 * Keeps the charge of the active skill and of the one in reserve, and shows the active one as a
 * count and a bar. SetCollegeSkill sets the need and the pictures; after that, gains and launches
 * both go through AddCollegeCollection, which caps the charge and redraws the meter.
 */
#include "level/hud/skill_meter.h"

#include "core/skins/skin_config.h"
#include "engine/engine.h"
#include "level/skill/heroes.h"

namespace quintaro {
namespace {

constexpr float kFillSeconds = 0.75f;
constexpr float kPunch = 0.4f;
constexpr float kPunchSeconds = 0.4f;
constexpr float kShadowAlpha = 0.2f;

}  // namespace

void SkillMeter::Bind(Binder& bind) {
    bind.Field("skillMeter", meter_);
    bind.Field("Text_CollectCount", Text_CollectCount);
    bind.Field("Image_CollectFill", Image_CollectFill);
    bind.Field("Image_CollectOrig", Image_CollectOrig);
    bind.Field("m_Image_SkillType", m_Image_SkillType);
    bind.Field("m_Image_SkillType_N", m_Image_SkillType_N);
    bind.Field("skillShadowImage", skillShadowImage);
}

void SkillMeter::SetCollegeSkill(const M_CollegeSkill& skill, std::optional<M_CollegeSkill> other) {
    // The two charges change places only when the skill really changes. If one skill has 7 and the
    // reserve 0, the other starts at 0, and switching back brings the 7 out again. The first call
    // and a repeat for the same skill leave both alone.
    if (m_ActiveSkill && m_ActiveSkill != skill.Index) std::swap(have_, reserveCharge_);
    m_ActiveSkill = skill.Index;

    const Hero& hero = HeroOfSkill(Num(skill.Index));
    // fill() divides by the need, so a large reduction must not bring it to 0.
    needs_ = std::max(1, skill.NeedCount - Skin_Config::Inst().GetReduceNeedCount(hero.role));
    Image_CollectFill->picture = Picture(fmt::format("level/hud/meter_fill_{}", hero.hue));
    Image_CollectOrig->picture = Picture(fmt::format("level/hud/charge_{}", hero.hue));
    m_Image_SkillType->picture = Picture(hero.skillIcon);

    m_Image_SkillType_N->object()->parent()->SetActive(other.has_value());
    if (other) m_Image_SkillType_N->picture = Picture(HeroOfSkill(Num(other->Index)).skillIcon);

    meter_->SetActive(true);
    RefreshCollections();
}

void SkillMeter::AddCollegeCollection(int count) {
    // Only the upper end is capped. A negative count has to be covered by the charge, as
    // LaunchSkill makes sure.
    have_ = std::min(have_ + count, needs_);
    RefreshCollections();
    // Spending redraws the meter but does not punch the icon.
    if (count <= 0) return;

    const Ref<Object> icon = Image_CollectOrig->object();
    tween::Kill(icon);
    // A punch cut short leaves the icon at some odd scale, and the next one would start from
    // there.
    icon->SetScale(1);
    tween::PunchScale(icon, Vec3(kPunch), kPunchSeconds, 1);
}

void SkillMeter::LaunchSkill() {
    if (isSkillReady()) AddCollegeCollection(-needs_);
}

void SkillMeter::RefreshCollections() {
    Text_CollectCount->SetText(fmt::format("{}/{}", have_, needs_));
    // Charges may come faster than the bar fills, so the latest target replaces the one still
    // running.
    tween::Kill(Image_CollectFill);
    tween::Fill(Image_CollectFill, fill(), kFillSeconds);
}

void SkillMeter::StartLaunchSkill() {
    FadeShadow(kShadowAlpha, 0.2f);
}

void SkillMeter::EndLaunchSkill() {
    FadeShadow(0, 0.5f);
}

void SkillMeter::FadeShadow(float alpha, float seconds) {
    // A launch can end while the dimming is still under way; the new fade then takes over from the
    // current alpha.
    tween::Kill(skillShadowImage);
    tween::Fade(skillShadowImage, alpha, seconds);
}

}  // namespace quintaro
