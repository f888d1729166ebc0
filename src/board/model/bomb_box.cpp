// A bomb box counts down once a turn and loses the level when it reaches zero.

#include "board/engine/game_play.h"
#include "board/model/piece.h"
#include "core/tasks/task_manager.h"
#include "engine/engine.h"
#include "level/rules/level_manager.h"

namespace quintaro {
namespace {

constexpr char kRestClip[] = "xiangzi_1_XH";
constexpr char kLastRestClip[] = "xiangzi_2_XH";
constexpr char kTickClip[] = "xiangzi_1_TZ";
constexpr char kGoOffClip[] = "xiangzi_BZ_RC";
constexpr char kBurnClip[] = "xiangzi_BZ_XH";
constexpr char kClearedClip[] = "xiangzi_TC";
constexpr char kDefusedClip[] = "xiangzi_BZ_TC";

// The comparison is inclusive: a box with 3 left shows the danger colour at full size, one with 4
// left the calm colour at 0.8.
constexpr int kDangerCountdown = 3;
constexpr int kGoingOffOrder = 300;
const Colour ColorBomb_Danger{250 / 255.0f, 65 / 255.0f, 1 / 255.0f, 1};
const Colour ColorBomb_Safe{92 / 255.0f, 54 / 255.0f, 4 / 255.0f, 1};

}  // namespace

// The starting count is kept in `origPower`, which a later reset returns to. `isNew` makes the box
// sit out its first turn.
void ItemManager::SetBombBox(int countdown, bool isNew) {
    if (ItemType != M_ItemType::BombBox) return;
    isNewCreate = isNew;
    m_Power = origPower = countdown;
    ShowCountdown();
    ListenToSkeleton();
}

void ItemManager::ShowCountdown() {
    const bool inDanger = m_Power <= kDangerCountdown;
    m_BombPower->SetNumber(m_Power);
    m_BombPower->colour = inDanger ? ColorBomb_Danger : ColorBomb_Safe;
    m_BombPower->object()->SetScale(inDanger ? 1.0f : 0.8f);
}

// This only starts the turn. The number goes down when the tick clip fires its "shuzi" event. The
// new-box flag is tested last, so it is used up only by a box that could otherwise have ticked.
// With 2 left the clip plays; with 1 left the box goes off at once.
void ItemManager::ChangeBombPower() {
    constexpr float kLongestLag = 0.25f;
    if (ItemType != M_ItemType::BombBox || isBeenClean || hasGoneOff_ || std::exchange(isNewCreate, false)) return;
    if (m_Power <= 1) return GoOff();
    // The random lag keeps several boxes from ticking in step. The state is tested again because
    // the box may be cleared during the lag.
    delayCall(this, Random::Range(0.0f, kLongestLag), [this] {
        if (!isBeenClean && !hasGoneOff_) m_ItemAnimation->Play(kTickClip);
    });
}

// `isBombing` stays set until the clip fires its "UI" event, which also ends the game.
void ItemManager::GoOff() {
    hasGoneOff_ = true;
    --LevelManager::Instance->BombsInLevel;
    M_GamePlay::Instance->isBombing = true;
    m_itemTransform->SetOrder(kGoingOffOrder);
    m_BombPower->SetText("");
    m_ItemAnimation->Play(kGoOffClip);
}

// `isBeenClean` is set last in the test, so a box that has gone off never gets it. Otherwise
// `state_Event` would ignore that box's "UI" event and `isBombing` would stay set.
void ItemManager::BombClearance() {
    if (ItemType != M_ItemType::BombBox || hasGoneOff_ || std::exchange(isBeenClean, true)) return;
    --LevelManager::Instance->BombsInLevel;
    LF_TaskManager::GetInstance().AddData(LF_TaskDataType::Collect_Bomb);
    m_BombPower->SetText("");
    m_ItemAnimation->Play(kClearedClip);
}

void ItemManager::CleanBombFrog() {
    if (hasGoneOff_) m_ItemAnimation->Play(kDefusedClip);
}

void ItemManager::resetPower() {
    if (m_Power < origPower) reSetBombPower();
}

void ItemManager::reSetBombPower() {
    if (ItemType != M_ItemType::BombBox || hasGoneOff_ || isBeenClean) return;
    m_Power = origPower;
    ShowCountdown();
    m_ItemAnimation->Play(kRestClip, true);
}

void ItemManager::state_Event(const std::string& event) {
    if (isBeenClean) return;
    if (event == "shuzi") tryChangePower(-1);
    if (event == "UI") {
        M_GamePlay::Instance->isBombing = false;
        // The move that set the box off may have won the level.
        if (!LevelManager::Instance->isLevelEnd) LevelManager::Instance->isGameOver = true;
    }
}

void ItemManager::EndBombClip(const std::string& clip) {
    if (clip == kClearedClip || clip == kDefusedClip) return Destroy(object());
    // The count is read as the tick clip ends, so a box with 1 left goes into the last rest clip.
    if (clip == kTickClip) m_ItemAnimation->Play(m_Power > 1 ? kRestClip : kLastRestClip, true);
    if (clip != kGoOffClip) return;
    // Only the first box to go off stays to be seen behind the offer to continue.
    if (std::exchange(LevelManager::Instance->isDeadBombing, true)) return Destroy(object());
    m_ItemAnimation->Play(kBurnClip, true);
}

}  // namespace quintaro
