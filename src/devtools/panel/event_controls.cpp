// The test panel's controls of the timed events: end them all, or start one chosen from the list.
#include "core/events/activity_config.h"
#include "core/save/game_data.h"
#include "core/save/signals.h"
#include "core/tuning/config.h"
#include "core/util/constants.h"
#include "core/util/wall_clock.h"
#include "devtools/panel/test_panel.h"
#include "engine/engine.h"
#include "events/manager/activity_manage.h"
#include "events/popups/monthly_calendar.h"
#include "map/maps_manager.h"

namespace quintaro {
namespace {

using namespace M_GameData;

// The current stamp is rounded and can lie up to half a second ahead, so an end a full minute back
// is over in any case.
constexpr int kEndedSecondsAgo = 60;

// The object must have a parent, as its place is looked up among the parent's children.
int SiblingIndexOf(Ref<Object> object) {
    const std::vector<Ref<Object>> siblings = object->parent()->children();
    return static_cast<int>(std::ranges::find(siblings, object) - siblings.begin());
}

// The two calls belong together: the first loads the scene but holds it back, and the second lets
// it take over.
void LoadHomeScene() {
    Scenes::LoadHeld(Config::Scenes_MapChange);
    Scenes::AllowActivation();
}

}  // namespace

void TestUI::ResetRunningEvents() {
    SetActivityEndTimeStamp(M_Functions::GetTimeStampToInt64() - kEndedSecondsAgo);
    // The manager may be absent, and then just this step is left out; the saved values around it
    // are reset regardless.
    if (ActivityManage::Instance) ActivityManage::CloseActivityEnergy();
    CleanDeliciousCandy();
    CleanLuckyEggs();
    CleanCandyBoom();
    // Days are counted from 1970-01-01, so 0 cannot be taken for today.
    SetLilySaleActivityDay(0);
    SetChallengeUnFullLevelActivityDay(0);
    SetGoldChestTimerInDay(0);
    SetRefreshActivityDay(0);
}

void TestUI::ChangeActivity() {
    ResetRunningEvents();
    LoadHomeScene();
}

void TestUI::OpenActivity(const ActivityInfo& info) {
    // The reset has to come first, or it would wipe what `StartActivity` writes. Without the
    // manager or the map nothing is started, yet the old events are ended and the home scene is
    // loaded.
    ResetRunningEvents();
    if (ActivityManage::Instance && MapsManager::_inst) StartActivity(info);
    LoadHomeScene();
}

void TestUI::StartActivity(const ActivityInfo& info) {
    using enum ActivityName;
    const int kind = static_cast<int>(info.name);
    const int today = M_Functions::GetTodaysDate();
    switch (info.name) {
        case Ice:
        case Pearl:
        case RichMan: return ActivityManage::RefreshActivity(info, kind);
        case Empty:
        case OneWin:
        // The index counts from `Empty`, which itself gives 0, so moving these kinds within
        // `ActivityName` changes what is passed.
        case TotalWin: return ActivityManage::RefreshActivityEnergy(info, kind - static_cast<int>(Empty), false);
        case DeliciousCandy: return RefreshDeliciousCandy(today);
        case LuckyEggs: return RefreshLuckyEggs(today);
        case CandyBoom: return RefreshCandyBoom(today);
        case Joker: return RefreshJoker();
        case LilySale: return RefreshLilySale(today);
        case ChallengeUnFullLevel: return RefreshChallengeUnFullActivity(today);
        // The monthly kinds start afresh, and each kind that has a map button of its own shows it.
        case Watering: ResetWateringActivity(); return Signals().activityStarted(info.name);
        case Fertilizer: ResetFertilizerActivity(); return Signals().activityStarted(info.name);
        case DoubleSweet: ResetDoubleSweetActivity(); return Signals().activityStarted(info.name);
        case ValentineDay: return Signals().activityStarted(info.name);
        // Neither starts anything. Choosing `Challenge` still ends the running events and loads
        // the home scene.
        case Challenge:
        case MAX: return;
    }
}

void TestUI::ToggleActivityButtons(Ref<Button> toggle) {
    // The list doubles as the open or closed state: if it holds buttons, this click removes them
    // and stops there.
    if (!activityButtons_.empty()) {
        for (const Ref<Object> button : activityButtons_) Destroy(button);
        activityButtons_.clear();
        return;
    }
    int place = SiblingIndexOf(toggle->object());
    for (int kind = 0; kind < static_cast<int>(ActivityName::MAX); ++kind) {
        const ActivityName name = static_cast<ActivityName>(kind);
        const ActivityInfo* info = Activity_Config::Inst().GetActivityInfo(name);
        // Kinds without a configuration entry get no button, which also means that the name shown
        // is asked for configured kinds only.
        if (!info || name == ActivityName::Empty) continue;
        // The button keeps the name and not the `info` pointer. The entry is looked up again at
        // the click, so the pointer need not stay valid until then.
        const Ref<Button> button = AddButton(MonthlyActivityIconItem::GetActivityNameString(name), [name] {
            if (const ActivityInfo* chosen = Activity_Config::Inst().GetActivityInfo(name)) OpenActivity(*chosen);
        });
        button->object()->name = EnumName(name);
        // Puts the buttons right behind the toggle in enum order: with the toggle at place 6 they
        // go to 7, 8 and so on.
        button->object()->SetSiblingIndex(++place);
        activityButtons_.push_back(button->object());
    }
}

}  // namespace quintaro
