/*
 * Small helpers for the screens around a level: its title, the analytics report at its end, the
 * check for a life, the row of stars and pooled effects. They keep no state of their own and work
 * on the level manager, the save and the pool.
 */
#include "screens/screen_parts.h"

#include "core/effects/pool_master.h"
#include "core/save/game_data.h"
#include "engine/engine.h"
#include "level/hud/goal_slots.h"
#include "level/rules/level_ending.h"
#include "level/rules/moves.h"
#include "platform/native/maker_sdk.h"
#include "platform/native/sdk_agent.h"
#include "platform/native/sdk_config.h"
#include "toolkit/screen_basics.h"

namespace quintaro {
namespace {

/// An event level's number holds the event, then the set of levels, then the level.
constexpr int kEventStride = 100000;
// Event level 320015 is event 3, set 2, level 15: the title shows 320015 % 10000 = 15, and
// umengLevel gets 320015 % 100000 = 20015 along with the event's name.
constexpr int kLevelSetStride = 10000;
constexpr int kStars = 3;
constexpr float kBurstSeconds = 2;

}  // namespace

std::string LevelTitle(int level) {
    const int shown = level > M_GameData::kLastWorldLevel ? level % kLevelSetStride : level;
    return Words(LanguageText::Goals_Level) + " " + std::to_string(shown);
}

void ReportLevelEnd(int level, Aux_CorvaneAndroid::eUmengLevelState state) {
    if (M_GameData::GetIsInActivity()) {
        const auto event = static_cast<ActivityName>(M_GameData::GetActivityIndex());
        Facade().umengLevel(level % kEventStride, state, EnumName(event));
    } else {
        Facade().umengLevel(level, state);
    }

    LevelManager& played = *LevelManager::Instance;
    const int seconds = played.SecondsPlayed();
    // Win and loss send the same parameters but for the third, whose name and value the caller
    // passes in.
    const auto report = [&](const char* event, const char* outcomeName, NativeArg outcome) {
        LF_SDKAgent::Instance().FirebaseEvent(
            event, {"level_name", "level_usetime", outcomeName, "level_variance", "level_unfeedbackstep"},
            {level, seconds, outcome, fmt::to_string(played.moves.Variance()), played.moves.UnFeedBackSteps});
    };
    if (state == Aux_CorvaneAndroid::eUmengLevelState::Win) {
        report(LF_SDKConfig::Event_Count_Level_Win, "level_leftstep", played.ending.m_StepLeft_Win);
        LF_NimboSDK::evt_winLevel(std::to_string(level), seconds);
    } else {
        // A ratio of 0.426 is sent as "43%". Every state other than Win is reported this way.
        const int percent = RoundToInt(UIHeadManager::Instance->goals.LevelCompleteRatio() * 100);
        report(LF_SDKConfig::Event_Count_Level_Fail, "level_completeratio", std::to_string(percent) + "%");
        LF_NimboSDK::evt_failLevel(std::to_string(level), seconds);
    }
}

bool HasLifeToPlay() {
    // Must come before the lives are read, as it can change their number; the check is therefore
    // not a pure query.
    M_GameData::UpdateHeart();
    return M_GameData::IsLifeUnlimited() || M_GameData::getHeart() > 0;
}

void ShowStars(Ref<Object> row, int count) {
    for (int star = 1; star <= kStars; ++star) row->Child("Star" + std::to_string(star))->SetActive(star <= count);
}

Ref<Object> SpawnOver(PoolType kind, Ref<Object> part, Vec2 offset) {
    return PoolMaster::SpawnItem(kind, Vec3(Vec2(part->position()) + offset, 0));
}

// The effect goes back after 2 s whatever its own length, so a longer one would be cut off.
void BurstOver(PoolType kind, Ref<Object> part, Vec2 offset) {
    PoolMaster::DespawnAfter(SpawnOver(kind, part, offset), kBurstSeconds);
}

}  // namespace quintaro
