/*
 * Plays the hero and the pile of sweets through the win. The pile's clips are chained by a
 * completion handler while it idles; VictoryShow ends the hero's part and raises the pile, EggTc
 * shakes it, and VictoryOut sends it off. Two flags keep this order: isComplete lets the exit run
 * once, and isPileLeaving_ stops later clips from replacing the pile's departure.
 */
#include "screens/won/victory_hero.h"

#include "engine/engine.h"
#include "level/rules/level_manager.h"
#include "level/skill/heroes.h"
#include "level/skill/level_skill.h"
#include "screens/won/progress_panel.h"

namespace quintaro {
namespace {

constexpr float kPileRiseDelay = 1.34f;
constexpr float kPileRiseDelayAfterPanel = 3.34f;
constexpr float kCheerSeconds = 2;
constexpr float kPileHopChance = 0.1f;
constexpr char kPileRisen[] = "shangyi_XH";

}  // namespace

Anim_Victory& Anim_Victory::Show() {
    // Awake sets Instance, so it has to have run by the time the reference is returned.
    if (!Instance) Instantiate(Template("LevelRes/Screens/Anim_Victory"));
    return *Instance;
}

void Anim_Victory::Bind(Binder& bind) {
    bind.Field("_anim_hero", _anim_hero);
    bind.Field("_anim_itemPool", _anim_itemPool);
    bind.Field("m_dropItems", m_dropItems);
    bind.Field("_partical", _partical);
    bind.Field("moveOutDelay", moveOutDelay);
}

void Anim_Victory::Awake() {
    Instance = this;
    const int skill = LevelManager::Instance->skill.Index();
    DressHero(*_anim_hero, skill);
    _anim_hero->onEvent.Connect(this, [this, role = RoleOfSkill(skill)](const TrackEntry&, const std::string& event) {
        if (event == "fang") Cheer();
        PlaySkinEffect(*_anim_hero, role, event);
    });
    _anim_hero->Play("win_RC2");
    _anim_hero->Queue("win_XH", true);
    _anim_itemPool->onComplete.Connect(this, [this](const TrackEntry& entry) { OnPileClipEnded(entry.name()); });
    _anim_itemPool->Play("RC");
}

// After the entrance the pile repeats XH2, with a one in ten chance of XH in between until the
// hero leaves. The raised clips are not continued here, as they queue their own idle.
void Anim_Victory::OnPileClipEnded(const std::string& clip) {
    if (clip == "TC") return _anim_itemPool->object()->SetActive(false);
    if (clip == "RC" && !isComplete) m_dropItems->SetActive(true);
    if (clip != "RC" && clip != "XH" && clip != "XH2") return;
    const bool hops = clip == "XH2" && !isComplete && Random::Looks().Value() < kPileHopChance;
    _anim_itemPool->Play(hops ? "XH" : "XH2");
}

void Anim_Victory::Cheer() {
    _partical->SetActive(true);
    delayCall(this, kCheerSeconds, [this] { _partical->SetActive(false); });
}

void Anim_Victory::VictoryShow(Callback action) {
    if (std::exchange(isComplete, true)) return;
    _anim_hero->Play("win_TC_R2");
    StopParticles(m_dropItems);
    // Either the panel runs the action later or the last line here runs it at once, never both.
    const bool listsProgress = Victory_Level::IsShow(action);
    delayCall(this, listsProgress ? kPileRiseDelayAfterPanel : kPileRiseDelay, [this] {
        // The pile may have been sent away during the delay, and raising it now would cut off its
        // exit.
        if (isPileLeaving_) return;
        _anim_itemPool->Play("shangyi_RC");
        _anim_itemPool->Queue(kPileRisen, true);
    });
    if (!listsProgress) action();
}

float Anim_Victory::VictoryOut() {
    // A repeated call gets the same delay without restarting the clip, whose end hides the pile.
    if (!std::exchange(isPileLeaving_, true)) _anim_itemPool->Play("TC");
    return moveOutDelay;
}

void Anim_Victory::EggTc() {
    if (isPileLeaving_) return;
    _anim_itemPool->Play(Random::Looks().Range(0, 2) == 0 ? "shangyi_Dou1" : "shangyi_Dou2");
    _anim_itemPool->Queue(kPileRisen, true);
}

REGISTER_COMPONENT(Anim_Victory);

}  // namespace quintaro
