/*
 * Builds a banner from a template, fills it with the goals text and the counts and pictures of the
 * goal slots, and removes it when its animation finishes.
 */
#include "level/hud/goals_banner.h"

#include "engine/engine.h"
#include "level/hud/goal_slots.h"
#include "level/rules/goals.h"
#include "level/skill/heroes.h"

namespace quintaro {

REGISTER_COMPONENT(LevelTargetManager);

Ref<LevelTargetManager> LevelTargetManager::Create(int skillIndex) {
    const auto banner = Instantiate(Template("LevelRes/Hud/GoalsBanner"))->Get<LevelTargetManager>();
    // Start reads index to dress the character, so it has to be set before Start runs.
    banner->SetHeroSkin(skillIndex);
    return banner;
}

void LevelTargetManager::Bind(Binder& bind) {
    bind.Field("m_TextGoals", m_TextGoals);
    bind.Field("_collectTarget", _collectTarget);
    bind.Field("_HeroAnim", _HeroAnim);
}

void LevelTargetManager::Start() {
    m_TextGoals->SetText(LevelManager::Instance->goals.m_levelGoals());
    for (int i = 0; i < SizeOf(_collectTarget); ++i) {
        // Reads the slots as they stand, so they have to be set up first; one with a need of 0 is
        // hidden below.
        const GoalProgress goal = UIHeadManager::Instance->goals.GetLevelTarget(i + 1);
        const Ref<Object> slot = _collectTarget[i]->object();
        slot->SetActive(goal.NeedCount > 0);
        slot->GetInChildren<Text>()->SetNumber(goal.NeedCount);
        _collectTarget[i]->picture = goal.m_TargetSprite;
    }
    DressHero(*_HeroAnim, index);
    _HeroAnim->Play("UI_XH", true);
    Get<Animation>()->onFinished.Connect(this, [this](const std::string&) { Destroy(object()); });
}

}  // namespace quintaro
