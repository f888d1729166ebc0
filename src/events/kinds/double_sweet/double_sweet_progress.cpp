#include <algorithm>
#include <array>

#include "core/events/activity_config.h"
#include "core/save/game_data.h"
#include "core/tasks/task_manager.h"
#include "engine/base/lists.h"
#include "events/kinds/event_kind.h"
#include "events/kinds/flights.h"
#include "events/manager/activity_manage.h"
#include "events/map/special_button.h"

// Double sweet on the level's signals: winning the furthest level fills the skill bowl a stage and flies the skill's
// launches to the map; failing it empties the bowl.
namespace quintaro {
namespace {

using namespace M_GameData;

constexpr int kCountsAfterLevel = 30;
constexpr float kStartPopupDelay = 0.5f;
constexpr float kMenuDelay = 4.5f;
/// The targets that the level skill gains at each stage of the bowl.
constexpr std::array kSkillBonus{0, 1, 2, 4};

/// Whether Double Sweet runs and `level` is the one that moves its stage.
bool CountsForDoubleSweet(int level) {
    return GetDoubleSweetLeftTimeInSeconds() > 0 && level == getLastLevel();
}

void OnWon(LevelWin& win) {
    if (GetDoubleSweetLeftTimeInSeconds() <= 0 || !win.isNewLevel || getLastLevel() <= kCountsAfterLevel) return;
    const int launches = LF_TaskManager::GetInstance().TaskData_Buffer(LF_TaskDataType::Collect_Skill);
    EventFlights::QueueCollection(win, {LF_TaskDataType::Collect_Skill, launches, DoubleSweetLaunchSkillTime(),
                                        FlyTarget::Of(ActivityName::DoubleSweet), true});
    const int before = DoubleSweetStage();
    SetDoubleSweetStage(std::min(before + 1, kDoubleSweetTopStage));
    win.bowl = LevelWin::BowlStage{DoubleSweetStage(), DoubleSweetStage() > before};
}

/// Each launch in the level that moves the stage counts, and strikes more targets the fuller the bowl.
void SkillLaunched(int level, int& targets) {
    if (!CountsForDoubleSweet(level)) return;
    SetDoubleSweetLaunchSkillTime(DoubleSweetLaunchSkillTime() + 1);
    LF_TaskManager::GetInstance().AddData(LF_TaskDataType::Collect_Skill);
    const int stage = DoubleSweetStage();
    targets += stage >= 0 && stage < SizeOf(kSkillBonus) ? kSkillBonus[stage] : 0;
}

void OnLost(LevelLoss& loss) {
    if (!CountsForDoubleSweet(loss.level)) return;
    loss.bowlStageLost = DoubleSweetStage();
    SetDoubleSweetStage(0);
}

/// The bowl's stage, on the start popup and on the level's menu of the level that moves it.
void Badges(LevelBadges& badges) {
    if (!CountsForDoubleSweet(badges.level)) return;
    const int stage = DoubleSweetStage();
    const bool onMenu = badges.place == BadgePlace::LevelMenu;
    badges.shown.push_back({"DoubleSweet", stage, onMenu ? "Lv " + std::to_string(stage) : std::string(),
                            onMenu ? kMenuDelay : kStartPopupDelay});
}

/// The end of the launches' time leaves the button up while the prize can still be taken, without its countdown.
void AtTheEnd(Map_SpecialButton& button) {
    if (M_GameData::CanReceiveDoubleSweetReward()) return button.HideCountdownBackground();
    if (ActivityManage::Instance) ActivityManage::Instance->SetButtonOpen(button.specialBtnType, false);
}

constexpr EventKind::MapButton kButton{.lockName = "ActivityDoubleSweetButtonClick",
                                       .ignoredWhileNewLevelOpens = false,
                                       .countdown = EventKind::Seconds<M_GameData::GetDoubleSweetLeftTimeInSeconds>,
                                       // 0 s left is not yet the end.
                                       .ended = [] { return M_GameData::GetDoubleSweetLeftTimeInSeconds() < 0; },
                                       .atTheEnd = AtTheEnd,
                                       .bounces = false};

/// The month's double sweet does not count among the events that the draw tops up.
EventKind::Running Refresh() {
    return {M_GameData::IsInDoubleSweetActivityTime(), false};
}

/// The prize of the highest tier of launches reached.
void FillPack(RewardPack& pack) {
    const int step = M_GameData::DoubleSweetTier(M_GameData::DoubleSweetLaunchSkillTime());
    if (step >= 0) pack.gifts = Activity_Config::Inst().GetRewards(ActivityName::DoubleSweet, step);
}

void GrantPack(const RewardPack&) {
    M_GameData::SetDoubleSweetHaveGetPrize(true);
}

}  // namespace

REGISTER_EVENT_KIND(DoubleSweet, {.popup = "LevelRes/Events/DoubleSweetPopup",
                                  .icon = "ui/events/double_sweet",
                                  .calendarName = LanguageText::DoubleSweet_title,
                                  .refresh = Refresh,
                                  .windowLeft = M_GameData::GetDoubleSweetLeftTimeOfMonthSeconds,
                                  .button = &kButton,
                                  .flight = "SkillTime",
                                  .fillPack = FillPack,
                                  .grantPack = GrantPack,
                                  .onWon = OnWon,
                                  .onLost = OnLost,
                                  .skillLaunched = SkillLaunched,
                                  .badges = Badges});

}  // namespace quintaro
