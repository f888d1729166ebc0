/*
 * Shows a level as an animated stone with a number and stars. setLevel first settles the state,
 * correcting the save for a level already passed, and then draws the stone, number and stars from
 * it. From there the animation drives itself: when a clip ends, state_End answers with a loop, a
 * still picture or the destruction of the marker. Unlocking and closing just play another clip and
 * leave what follows to that same handler.
 */
#include "map/level_marker.h"

#include "core/save/progress.h"
#include "core/util/clip_names.h"
#include "core/util/constants.h"
#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(LevelInMap);

namespace {

using namespace M_Functions;
using enum M_LevelState;

constexpr char kOpenBossLoop[] = "bossGQ_xunhuan";
constexpr char kLockedBossLoop[] = "bossGQ_W_xunhuan";
enum Track { kEntranceTrack = 1, kLoopTrack, kExitTrack, kUnlockTrack };

struct StoneClips {
    std::string_view entrance;
    std::string_view exit;
};

/// By `M_LevelState`.
constexpr StoneClips kStoneClips[] = {
    {},
    {Level_BOSS_P_in, Level_BOSS_P_out},
    {Level_BOSS_N_in, Level_BOSS_N_out},
    {Level_Normal_P_in, Level_Normal_P_out},
    {"", Level_Normal_N_out},
};

struct NumberPlace {
    int fromLevel;
    Vec2 position;
    float scale;
};

// The first row whose fromLevel is not above the level wins, so the rows must run from high to low
// and end with 0. Level 37 fails the row for 100 and takes the one for 10, at scale 0.54.
const NumberPlace kNumberPlaces[] = {{100, {5, 30}, 0.42f}, {10, {5, 20}, 0.54f}, {0, {0, 12}, 0.68f}};
const Colour kNumberColour{1, 234.0f / 255, 0, 1};
constexpr float kNumberInSeconds = 0.2f;
constexpr float kNumberOutSeconds = 0.15f;
constexpr float kLongestExitWait = 0.5f;
constexpr int kShiningStarOrder = 120;
constexpr int kRestingStarOrder = 10;
constexpr float kShiningSeconds = 1.6f;

M_LevelState SavedState(int level) {
    return static_cast<M_LevelState>(M_GameData::getLevelState(level));
}

bool IsLocked(M_LevelState state) {
    return state == BOSS_N || state == NORMAL_N;
}

// States that are not locked come back unchanged, so applying this twice does no harm.
M_LevelState Opened(M_LevelState state) {
    return state == BOSS_N ? BOSS_P : state == NORMAL_N ? NORMAL_P : state;
}

/// The stars of the level just won come later, one by one; those of every twentieth level from 10 do not.
bool StarsComeLater(int level) {
    return M_GameData::getIsOpenNewLevel() && level + 1 == M_GameData::getLastLevel() && (level + 10) % 20 != 0;
}

}  // namespace

void LevelInMap::Bind(Binder& bind) {
    bind.Field("stars", stars_);
    bind.Field("m_Text_Level", m_Text_Level);
    bind.Field("m_AStone", m_AStone);
    bind.Field("m_LevelImg", m_LevelImg);
    bind.Field("m_BossLevelAssetes", m_BossLevelAssetes);
}

void LevelInMap::Awake() {
    m_AStone->onEnd.Connect(this, [this](const TrackEntry& entry) { state_End(entry.name()); });
    for (const Ref<Skeleton> star : stars_) star->timeScale = Random::Looks().Range(0.95f, 1.05f);
}

void LevelInMap::setLevel(M_LevelState state, int level, int stars, bool isNew) {
    m_levelCount = level;
    const bool passed = level < M_GameData::getLastLevel();
    // A passed level is opened in the save as well. Test mode opens the stone on screen only and
    // leaves the save as it was.
    if (passed && IsLocked(state)) M_GameData::setLevelState(level, static_cast<int>(Opened(state)));
    if (passed || IsTestMod()) state = Opened(state);
    ShowStone(state);
    ShowNumber(!IsLocked(state));
    // The save is read again here, after the correction above. A level that only test mode has
    // opened is thus still locked in the save and gets no stars.
    ShowStars(IsLocked(SavedState(level)) || StarsComeLater(level) ? 0 : stars, isNew);
    // The newest ordinary level stays hidden while locked, until UnLockLevel activates it.
    if (state == NORMAL_N && level == M_GameData::getLastLevel()) object()->SetActive(false);
}

void LevelInMap::ShowStone(M_LevelState state) {
    ShowStill(false);
    if (state == BOSS_P || state == BOSS_N) m_AStone->SetData({m_BossLevelAssetes});
    // The state's numeric value is the index, so the table must keep the order of the enum. A
    // locked ordinary stone has an empty entrance and plays none, but it does have an exit.
    const auto& [entrance, exit] = kStoneClips[static_cast<int>(state)];
    StopName_Stone = exit;
    if (!entrance.empty()) m_AStone->Play(entrance, false, kEntranceTrack);
}

void LevelInMap::ShowNumber(bool open) {
    const NumberPlace& place =
        *std::ranges::find_if(kNumberPlaces, [this](const auto& row) { return m_levelCount >= row.fromLevel; });
    m_Text_Level->SetNumber(m_levelCount);
    m_Text_Level->object()->SetLocalPosition(place.position);
    m_Text_Level->object()->SetScale(Vec3(place.scale, place.scale, 0));
    m_Text_Level->colour = open ? kNumberColour : Colour(0);
    tween::Fade(m_Text_Level, 0, kNumberInSeconds).From().SetEase(Ease::Linear);
}

void LevelInMap::ShowStars(int count, bool isNew) {
    for (int i = 0; i < SizeOf(stars_); ++i) {
        stars_[i]->object()->SetActive(false);
        if (i < count) tryShiningStar(*stars_[i], isNew);
    }
}

void LevelInMap::tryShiningStar(Skeleton& star, bool isNew) {
    const Ref<Object> holder = star.object();
    holder->SetActive(true);
    holder->Child("StarImg")->SetActive(!isNew);
    star.SetEnabled(isNew);
    if (!isNew) return;
    // A shining star is lifted to order 120 so that it draws at the front, and drops back to 10
    // after 1.6 seconds.
    holder->SetOrder(kShiningStarOrder);
    star.Play(Star_Shining_in_map, false, kEntranceTrack);
    star.Queue(Star_Shining_loop_map, true, kEntranceTrack);
    delayCall(holder, kShiningSeconds, [holder] { holder->SetOrder(kRestingStarOrder); });
}

Routine LevelInMap::OpenLevel() {
    // If the next level is already open in the save, no star is lit and the routine ends after one
    // frame.
    const M_LevelState next = SavedState(m_levelCount + 1);
    if (next == BOSS_P || next == NORMAL_P) {
        co_await NextFrame();
        co_return;
    }
    for (int i = 0; i < std::min(M_GameData::getLevelStar(m_levelCount), SizeOf(stars_)); ++i) {
        tryShiningStar(*stars_[i], true);
        co_await Seconds(Random::Looks().Range(0.2f, 0.4f));
    }
}

void LevelInMap::UnLockLevel() {
    const M_LevelState state = SavedState(m_levelCount);
    if (!IsLocked(state)) return;
    object()->SetActive(true);
    // The opened state is saved before the clip plays, so a second call finds nothing locked and
    // returns.
    M_GameData::setLevelState(m_levelCount, static_cast<int>(Opened(state)));
    m_AStone->Play(state == BOSS_N ? Level_BOSS_unlock : Level_Normal_unlock, false, kUnlockTrack);
    // The number may still be fading in, and that tween would go on changing the colour set next.
    tween::Kill(m_Text_Level);
    m_Text_Level->colour = kNumberColour;
}

Routine LevelInMap::close() {
    co_await Seconds(Random::Looks().Range(0.0f, kLongestExitWait));
    // An open ordinary stone rests as a still picture with its skeleton disabled. The skeleton has
    // to be back on for the exit clip, because the end of that clip is what destroys the marker.
    ShowStill(false);
    m_AStone->Play(StopName_Stone, false, kExitTrack);
    tween::Fade(m_Text_Level, 0, kNumberOutSeconds).SetEase(Ease::Linear);
}

void LevelInMap::ShowStill(bool still) {
    m_AStone->SetEnabled(!still);
    m_LevelImg->SetActive(still);
}

void LevelInMap::state_End(std::string_view clip) {
    if (clip == Level_Normal_P_in || clip == Level_Normal_unlock) ShowStill(true);
    if (clip == Level_BOSS_P_in || clip == Level_BOSS_unlock) m_AStone->Play(kOpenBossLoop, true, kLoopTrack);
    if (clip == Level_BOSS_N_in) m_AStone->Play(kLockedBossLoop, true, kLoopTrack);
    if (clip == StopName_Stone) Destroy(object());
}

}  // namespace quintaro
