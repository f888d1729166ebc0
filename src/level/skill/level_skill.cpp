/*
 * Runs the level's skill from charge to last hit. Cleared pieces fill the meter through
 * CollectBless; TryLaunchCollegeSkill decides whether a launch begins and has the character wind
 * up. The character's throw then calls DoLaunchCollegeSkill, which picks the targets and sends the
 * balls, and HandBack passes the board on to its refill after the last hit.
 * isCollegeSkillLaunching, hitsToCome_ and m_skill_combo carry the state from step to step, so
 * Start must come first and a throw must follow a TryLaunchCollegeSkill that answered true.
 */
#include "level/skill/level_skill.h"

#include "board/effects/explosion_effect.h"
#include "board/effects/move_effect_manager.h"
#include "board/engine/game_play.h"
#include "core/events/level_events.h"
#include "core/save/game_data.h"
#include "core/tasks/task_manager.h"
#include "core/util/functions.h"
#include "engine/engine.h"
#include "level/hud/skill_meter.h"
#include "level/rules/level_manager.h"
#include "level/skill/heroes.h"
#include "level/skill/skill_character.h"
#include "level/skill/skill_flights.h"
#include "level/skill/skill_hits.h"
#include "level/skill/skill_targets.h"

namespace quintaro {
namespace {

using enum M_CollegeSkillIndex;

/// From the launch after this one, a chain no longer charges the meter.
constexpr int kLongestChargingChain = 12;
/// Just behind the character, whose throw the flash would hide.
constexpr int kLaunchEffectOrder = 161;

struct Launch {
    M_CollegeSkillIndex kind;
    int targets;
    /// The pause between the last hit and the refill.
    float pause;
};
// A kind without a row here is never ready, however full its meter is.
constexpr std::array<Launch, 7> kLaunches{{{Skill_0_BlessItem, 3, 0},
                                           {Skill_1_PositiveCreate, 4, 0.3f},
                                           {Skill_3_CreateFourMarch_R, 1, 0.02f},
                                           {Skill_12_CreateCrossMarch, 1, 0},
                                           {Skill_13_CreateFourMarch_C, 1, 0.02f},
                                           {Skill_14_CreateFiveMarch, 1, 0.02f},
                                           {Skill_15_CleanThreeBlock, 3, 0.2f}}};

/// Null for a kind that never launches.
const Launch* LaunchOf(M_CollegeSkillIndex kind) {
    const auto found = std::ranges::find(kLaunches, kind, &Launch::kind);
    return found == kLaunches.end() ? nullptr : &*found;
}

SkillMeter& Meter() {
    return UIHeadManager::Instance->skillMeter;
}

}  // namespace

void LevelSkill::Start(std::vector<M_CollegeSkill> skills) {
    isMod_CollegeSkill = !skills.empty();
    if (isMod_CollegeSkill) {
        skill_ = skills.front();
        m_CollegeCollection = Num(skill_.Collections);
        isModBless = skill_.Index == Skill_0_BlessItem;
        if (!LaunchOf(skill_.Index)) Log::Warning("Skill kind {} never launches", Index());
        Meter().SetCollegeSkill(skill_, skills.size() > 1 ? std::optional(skills[1]) : std::nullopt);
    }
    // Needed without a skill too, as the default character still appears. It has to come after
    // skill_ is set, because Index() reads it.
    SkillManManager::Instance->InitSkill(Index());
}

int LevelSkill::Index() const {
    return isMod_CollegeSkill ? Num(skill_.Index) : kDefaultHeroSkill;
}

void LevelSkill::CollectBless(int count) {
    if (!isMod_CollegeSkill || m_skill_combo > kLongestChargingChain || SkillManManager::Instance->isEnd()) return;
    Meter().AddCollegeCollection(count);
    SkillManManager::Instance->OnCharged();
}

bool LevelSkill::IsReadyToLaunch() const {
    return isMod_CollegeSkill && Meter().isSkillReady() && LaunchOf(skill_.Index) &&
           !SkillManManager::Instance->isEnd();
}

bool LevelSkill::TryLaunchCollegeSkill() {
    // A character that has taken its end pose will never throw.
    if (isCollegeSkillLaunching && (hitsToCome_ > 0 || !SkillManManager::Instance->isEnd())) return true;

    isCollegeSkillLaunching = IsReadyToLaunch();
    // The chain grows while launches follow one another and falls to 0 at the first call that
    // finds no launch ready, which also lets pieces charge the meter again after a long chain.
    m_skill_combo = isCollegeSkillLaunching ? m_skill_combo + 1 : 0;
    if (isCollegeSkillLaunching) {
        Meter().StartLaunchSkill();
        SkillManManager::Instance->StartLaunchSkill();
    } else if (isSkillStart) {
        Meter().EndLaunchSkill();
        SkillManManager::Instance->EndLaunchSkill();
    }
    isSkillStart = isCollegeSkillLaunching;
    return isCollegeSkillLaunching;
}

void LevelSkill::DoLaunchCollegeSkill() {
    Meter().LaunchSkill();
    const Vec3 character = SkillManManager::Instance->Position();
    MultyExPlosionEffect::Play(M_Functions::AniamtionAction::CollegeSkill_Launch, character)
        ->object()
        ->SetOrder(kLaunchEffectOrder);

    int bonus = 0;
    LevelEvents().skillLaunched(owner().MapCount, bonus);
    // LaunchOf cannot answer null here, since IsReadyToLaunch turns down kinds without a row. With
    // a bonus of 2, Skill_1_PositiveCreate asks for 4 + 2 = 6 targets, while a blessing skill
    // stays at 3.
    NewSkillEffect(LaunchOf(skill_.Index)->targets + (isModBless ? 0 : bonus));
}

void LevelSkill::NewSkillEffect(int count) {
    const Vec3 start = SkillManManager::Instance->BallPosition();
    const std::vector<Cell> targets = ChooseSkillTargets(skill_.Index, count, m_skill_combo, start);
    // Counts the cells found, not those asked for: there can be fewer, and waiting for a ball that
    // never flies would hold the board for good. With no target at all the board goes back at
    // once.
    hitsToCome_ = SizeOf(targets);
    if (targets.empty()) return HandBack();

    FlySkillBalls(this, skill_.Index, start, targets, [this](Cell target) {
        Guarded([&] { ApplySkillHit(skill_.Index, target); });
        M_Functions::ShakeCamera(0);
        if (--hitsToCome_ == 0) HandBack();
    });
}

// The board stands still until the last hit, so that no ball lands among falling pieces or in the player's next move.
void LevelSkill::HandBack() {
    // Cleared before the board moves on, so that the next TryLaunchCollegeSkill decides afresh and
    // can chain another launch.
    isCollegeSkillLaunching = false;
    M_GamePlay& board = owner().board();
    board.effects().m_PlayDefaultAudio = true;
    board.Change2WaitToCreateNew();
    board.waitTime = LaunchOf(skill_.Index)->pause;
}

}  // namespace quintaro
