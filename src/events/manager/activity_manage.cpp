/*
 * Turns the saved event state into map buttons and popups, and writes that state when an event
 * starts, advances or closes. Awake publishes the manager as Instance and connects it to the map's
 * signals; a tap then goes through OnButtonClick to OpenKindPopup, which keeps the popup it made
 * under its kind. The functions that start and close events write the save first and touch the
 * scene only when Instance is set. One solo and one win-streak event can run at a time, each found
 * by a saved index and shown on its family's shared button.
 */
#include "events/manager/activity_manage.h"

#include <fmt/format.h>

#include "core/effects/share_manager.h"
#include "core/save/game_data.h"
#include "core/tasks/task_manager.h"
#include "core/tuning/config.h"
#include "core/util/analytics_names.h"
#include "core/util/loading_tips.h"
#include "core/util/time_locks.h"
#include "core/util/wall_clock.h"
#include "engine/engine.h"
#include "events/kinds/event_kind.h"
#include "events/manager/arrival_steps.h"
#include "events/manager/daily_draw.h"
#include "events/manager/map_visit.h"
#include "events/map/event_drawer.h"
#include "events/map/reward_box.h"
#include "events/map/special_button.h"
#include "events/popups/activity_popup_base.h"
#include "events/popups/monthly_calendar.h"
#include "map/map_requests.h"
#include "map/top_bar.h"
#include "platform/native/facade.h"
#include "toolkit/loading_curtain.h"
#include "toolkit/screen_basics.h"
#include "toolkit/shop_requests.h"

namespace quintaro {

REGISTER_COMPONENT(ActivityManage);

namespace {

using namespace M_GameData;

// Locks go by name: the solo and win-streak buttons have one each and the other kinds bring their
// own `lockName`, so a tap on one button does not hold up another.
constexpr float kClickLockSeconds = 1;
constexpr float kPulseScale = 1.03f;
constexpr float kPulseSeconds = 2;
constexpr float kBounceScale = 1.3f;
constexpr float kBounceSeconds = 1;
constexpr char kButtonTemplate[] = "LevelRes/Events/EventButton";
constexpr char kCalendarTemplate[] = "LevelRes/Events/MonthlyCalendar";

void ReportIconClick(std::string_view name) {
    Facade().GAEvent(fmt::format("{}{}{}", M_Functions::Event_Count_Activity, name, ":IconClick"));
}

/// The end of a solo or win-streak period: local midnight of today plus the configured hours.
std::int64_t EndOfPeriod(const ActivityInfo& info) {
    // The integer division drops the part of the day already gone: 200000 / 86400 is 2, so the
    // period counts from 172800, and 24 hours end it at 259200. An event that starts at 18:00 with
    // 24 hours therefore runs for only six.
    const std::int64_t now = M_Functions::GetTimeStampToInt64();
    return now / kSecondsPerDay * kSecondsPerDay + static_cast<std::int64_t>(info.duration * kSecondsPerHour);
}

void StartLoadingEventLevel() {
    Scenes::LoadHeld(Config::Scenes_LevelReplay);
}

}  // namespace

void ActivityManage::Bind(Binder& bind) {
    bind.Field("drawer", drawer_);
    bind.Field("buttonParent", buttonParent_);
    // Read by the saved solo index, so the order of the pictures in the template must follow the
    // values of the first three ladders in ActivityName.
    bind.Field("soloIcons", soloIcons_);
}

void ActivityManage::Awake() {
    Instance = this;
    BeginMapVisit();
    MapRequests& map = PerRun<MapRequests>();
    map.eventDrawDue.Connect(this, [] { EventDraw::RefreshAllActivityNew(); });
    map.commonUisShown.Connect(this, [this](bool shown) {
        // Hidden, not switched off, so that the buttons' countdowns go on.
        if (!drawer_) return;
        // Alpha alone would leave unseen buttons that still take taps, so the pointer is switched
        // along with it.
        drawer_->object()->alpha = shown ? 1 : 0;
        drawer_->object()->catchesPointer = shown;
    });
    // The sender gets the calendar back through `opened`, whether it was made just now or was
    // already open.
    map.calendarDue.Connect(this, [this](Ref<Object>& opened) {
        OpenMonthlyActivityCalendarUI(false, false);
        opened = monthlyActivityObj;
    });
    Signals().activityStarted.Connect(this, [this](ActivityName kind) {
        if (const EventKind* found = FindEventKind(kind); found && found->button)
            SetButtonOpen(found->button->type, true);
    });
}

// An entry whose reference has become null is treated like a missing one: a new button is made and
// takes its place in the map.
Ref<Map_SpecialButton> ActivityManage::Button(SpecialBtnType type) {
    if (const auto found = buttons_.find(type); found != buttons_.end() && found->second) return found->second;
    const EventKind* kind = FindKindWithButton(type);
    // The solo and win-streak buttons stand for whichever kind of their family runs.
    const bool family = type == SpecialBtnType::OtherActivity || type == SpecialBtnType::MainActivity;
    if (!kind && !family) return {};
    const Ref<Object> made = Instantiate(Template(kButtonTemplate), buttonParent_);
    made->name = ButtonName(type);
    // Making a button does not open it: it stays inactive, and IsButtonOpen stays false, until
    // SetButtonOpen shows it.
    made->SetActive(false);
    const Ref<Map_SpecialButton> button = made->Get<Map_SpecialButton>();
    // A family type found without a kind gets no picture here; the two ChangeActivity functions
    // pass it through InitData once they know which event runs.
    if (kind && kind->icon) made->Get<Image>("Visual/Icon")->picture = Picture(kind->icon);
    // The handler holds a Ref and tests it at the tap, instead of relying on a bare `this` that
    // may be gone by then.
    button->onClick = [manager = Ref<ActivityManage>(this), type] {
        if (manager) manager->OnButtonClick(type);
    };
    buttons_[type] = button;
    return button;
}

// Never makes a button. A true result means that buttons_[type] holds a live one, which
// FlightLanded and Bounce rely on when they index the map directly.
bool ActivityManage::IsButtonOpen(SpecialBtnType type) const {
    const auto found = buttons_.find(type);
    return found != buttons_.end() && found->second && found->second->object()->activeSelf();
}

void ActivityManage::SetButtonOpen(SpecialBtnType type, bool open) {
    // Opening makes the button if needed; closing only looks it up, so hiding one that was never
    // shown neither creates it nor leaves an empty entry.
    const Ref<Map_SpecialButton> button = open ? Button(type) : (buttons_.contains(type) ? buttons_[type] : nullptr);
    if (!button) return;
    button->object()->SetActive(open);
    if (!open) return;
    Pulse(button->object());
    button->InitData({}, {}, {}, type);
    // A button shown after the drawer measured itself would be out of reach.
    if (drawer_) drawer_->StartCheck();
}

// The old tween is stopped and the scale put back to 1 first. Otherwise opening a button twice
// would run two loops on it, and the new one would start from wherever the old one stood, say
// 1.02.
void ActivityManage::Pulse(Ref<Object> button) {
    tween::Kill(button);
    button->SetScale(1);
    tween::Scale(button, kPulseScale, kPulseSeconds).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
}

void ActivityManage::ChangeActivityButtonState(bool open) {
    // A ladder whose popup the game does not have yet keeps its button hidden.
    const int running = GetActivityIndex();
    // A negative index means that no solo event is saved, so it is not cast to a kind.
    const EventKind* kind = running >= 0 ? FindEventKind(static_cast<ActivityName>(running)) : nullptr;
    if (!open || !kind || !kind->popup) return SetButtonOpen(SpecialBtnType::OtherActivity, false);
    SetButtonOpen(SpecialBtnType::OtherActivity, true);
    // With three pictures in the template, index 2 takes soloIcons_[2] and index 3 its kind's
    // icon. With neither, the InitData below is skipped and the button stays as SetButtonOpen left
    // it.
    const int index = GetActivityIndex();
    // The game's own ladders have their pictures in the map's template; another shows its kind's icon.
    const Picture icon = index >= 0 && index < SizeOf(soloIcons_) ? soloIcons_[index]
                         : kind->icon                             ? Picture(kind->icon)
                                                                  : Picture();
    if (icon) Button(SpecialBtnType::OtherActivity)->InitData({}, icon, {}, SpecialBtnType::OtherActivity);
}

// The first registered kind with that index wins, so each streak kind needs a `savedIndex` of its
// own, above 0 because 0 is saved when nothing runs.
ActivityName ActivityManage::StreakKind(int index) {
    for (const std::string_view name : EventKindNames()) {
        const EventKind& kind = *FindEventKind(name);
        if (kind.streak && kind.streak->savedIndex == index) return KindOf(kind);
    }
    return ActivityName::MAX;
}

void ActivityManage::ChangeActivityEnergyButtonState(bool open) {
    const int index = GetActivityEnergyIndex();
    // A kind whose popup the game does not have keeps its button hidden, like the solo ladders.
    const EventKind* kind = index > 0 ? FindEventKind(StreakKind(index)) : nullptr;
    // A missing kind counts as ended, which also keeps the next line from reading `popup` through
    // a null pointer.
    const bool ended = !kind || (kind->streak && kind->streak->finished && kind->streak->finished());
    if (!open || ended || !kind->popup) return SetButtonOpen(SpecialBtnType::MainActivity, false);
    SetButtonOpen(SpecialBtnType::MainActivity, true);
    // A step still to fly onto the button is shown as it was before the level.
    Button(SpecialBtnType::MainActivity)
        ->InitData({}, kind->icon ? Picture(kind->icon) : Picture(), {}, SpecialBtnType::MainActivity);
}

void ActivityManage::FlightLanded(FlyTarget target) {
    // A kind's flight lands on the kind's button, and the win streak's on its own.
    const EventKind* kind = FindKindWithFlight(target);
    const bool ownButton = kind && kind->button;
    if (!ownButton && target != FlyTarget(LF_FlyItemType::MainActivity)) return;
    const SpecialBtnType type = ownButton ? kind->button->type : SpecialBtnType::MainActivity;
    // A flight onto a hidden button changes nothing here.
    if (!IsButtonOpen(type)) return;
    const Ref<Map_SpecialButton> button = buttons_[type];
    // What the flight brought shows on the button as it lands: the kind's own way, or drawn afresh from the save.
    if (ownButton && kind->button->landed) {
        kind->button->landed(*button);
    } else {
        button->ShowProgress();
    }
    // The win-streak button bounces at every landing, a kind's own button only if its registration
    // asks for it.
    if (!ownButton || kind->button->bounces) Bounce(type);
}

void ActivityManage::Bounce(SpecialBtnType type) {
    if (!IsButtonOpen(type)) return;
    const Ref<Object> button = buttons_[type]->object();
    // The endless pulse has to stop first, or both tweens would drive the same scale. Pulse starts
    // again at the end and takes the scale from 1.3 back to 1; the button is tested there because
    // it may have gone during that second.
    tween::Kill(button);
    tween::Scale(button, kBounceScale, kBounceSeconds).SetEase(Ease::OutBack).OnComplete(this, [this, button] {
        if (button) Pulse(button);
    });
}

void ActivityManage::OnButtonClick(SpecialBtnType type) {
    if (type == SpecialBtnType::OtherActivity) return ActivityButtonClick();
    if (type == SpecialBtnType::MainActivity) return ActivityEnergyButtonClick();
    const EventKind* kind = FindKindWithButton(type);
    if (!kind) return;
    const EventKind::MapButton& button = *kind->button;
    if (Common_Expand::isTimeLock(button.lockName, kClickLockSeconds)) return;
    if (button.ignoredWhileNewLevelOpens && getIsOpenNewLevel()) return;
    // A button whose time ran out while it was on screen opens no popup: the events are drawn
    // again instead.
    if (button.secondsLeft && button.secondsLeft() <= 0) return EventDraw::RefreshAllActivityNew();
    PlayClick();
    OpenKindPopup(KindOf(*kind), true);
}

void ActivityManage::ActivityButtonClick() {
    if (Common_Expand::isTimeLock("ActivityButtonClick", kClickLockSeconds) || getIsOpenNewLevel()) return;
    // The redraw comes first because OpenActivityPopup reads the saved index afresh, and so opens
    // whatever runs after the change.
    if (M_Functions::GetTimeStampToInt64() >= GetActivityEndTimeStamp()) EventDraw::RefreshAllActivityNew();
    OpenActivityPopup(true);
}

void ActivityManage::ActivityEnergyButtonClick() {
    if (Common_Expand::isTimeLock("ActivityEnergyButtonClick", kClickLockSeconds) || getIsOpenNewLevel()) return;
    OpenActivityEnergyPopup(true);
}

void ActivityManage::OpenActivityEnergyPopup(bool isClick) {
    const int index = GetActivityEnergyIndex();
    if (index <= 0) return;
    const ActivityName kind = StreakKind(index);
    // A win-streak kind that has no popup of its own opens nothing.
    const EventKind* found = FindEventKind(kind);
    if (found && found->popup) OpenKindPopup(kind, isClick);
}

// A tap is reported even when the popup is already open or the kind has none; only the opening
// itself is skipped.
void ActivityManage::OpenKindPopup(ActivityName kind, bool isClick) {
    if (isClick) ReportIconClick(EnumName(kind));
    if (PopupOf(kind)) return;
    const EventKind* found = FindEventKind(kind);
    if (!found || !found->popup) return Log::Error("The event {} has no popup", EnumName(kind));
    const Ref<Object> popup = Instantiate(Template(found->popup));
    // Stored before InitPopupBase runs, so PopupOf already finds the popup during its own setup.
    popups_[kind] = popup;
    popup->Get<ActivityPopupBase>()->InitPopupBase();
}

void ActivityManage::OpenActivityPopup(bool isClick) {
    CheatingInTesting();
    // The end flag is checked before the index because CloseActivity leaves the index in the save.
    if (GetActivityIsEnd()) return CloseActivity();
    const int index = GetActivityIndex();
    if (index < 0) return;
    const auto kind = static_cast<ActivityName>(index);
    // Reported here, and OpenKindPopup is then called with false, so that one tap is not counted
    // twice.
    if (isClick) ReportIconClick(EnumName(kind));
    // The solo popup opens without looking for an open one.
    popups_.erase(kind);
    OpenKindPopup(kind, false);
}

// Closing a popup does not remove its entry, so this relies on a Ref to a destroyed object testing
// as null.
Ref<Object> ActivityManage::PopupOf(ActivityName kind) const {
    const auto found = popups_.find(kind);
    return found == popups_.end() ? nullptr : found->second;
}

// While a calendar is open the call does nothing, and its new arguments are dropped.
void ActivityManage::OpenMonthlyActivityCalendarUI(bool isOpen, bool bCallEndFunc) {
    if (monthlyActivityObj) return;
    monthlyActivityObj = Instantiate(Template(kCalendarTemplate));
    monthlyActivityObj->Get<MonthlyActivityCalendarManager>()->SetShowIsOpen(isOpen, bCallEndFunc);
}

// A solo ladder is saved under its ActivityName value itself, unlike a win-streak kind, which has
// a separate `savedIndex`.
void ActivityManage::StartSoloOnDraw(const ActivityInfo& info, int) {
    RefreshActivity(info, static_cast<int>(info.name));
}

// A kind without a streak is passed as 0, which RefreshActivityEnergy saves as nothing running. No
// popup opens here; the first-time flag it sets leaves that to the arrival chain.
void ActivityManage::StartStreakOnDraw(const ActivityInfo& info, int) {
    const EventKind* kind = FindEventKind(info.name);
    RefreshActivityEnergy(info, kind && kind->streak ? kind->streak->savedIndex : 0, false);
}

void ActivityManage::RefreshActivity(const ActivityInfo& info, int soloIndex) {
    Log::Info("The solo event {} starts", EnumName(info.name));
    SetActivityIndex(soloIndex);
    SetActivityIsEnd(0);
    MapVisit().isRefresh = false;
    SetActivityEndTimeStamp(EndOfPeriod(info));
    SetActivityNextRewardIndex(0);
    SetActivityIsUseHeart(false);
    SetActivityTakePrize(false);
    SetActivityWin(false);
    SetIsInActivity(false);
    const EventKind* kind = FindEventKind(static_cast<ActivityName>(soloIndex));
    const EventKind::Ladder* ladder = kind ? kind->ladder : nullptr;
    if (ladder) {
        // Each start moves the ladder to its next group of maps: with three groups, 0, 1, 2, then
        // 0 again. The lower bound of 1 prevents a division by zero when the config gives no
        // groups.
        SetActivityMap((GetActivityMap(soloIndex) + 1) % std::max(info.mapGroupNum, 1), soloIndex);
        setActivityChallengeStartTime(M_Functions::GetTimeStampToInt64());
        // Runs after the shared state has been reset, so what the ladder writes here is not wiped.
        if (ladder->started) ladder->started();
    }
    if (Instance) Instance->ChangeActivityButtonState(ladder != nullptr);
}

void ActivityManage::RefreshActivityEnergy(const ActivityInfo& info, int energyIndex, bool isNeedPopup) {
    SetIsInActivityEnergy(false);
    Log::Info("The win-streak event {} starts", EnumName(info.name));
    SetActivityEnergyIndex(energyIndex);
    // Starting nothing (0) leaves the last real event's index in place.
    if (energyIndex != 0) SetActivityEnergyBefIndex(energyIndex);
    SetActivityEnergyIsEnd(0);
    MapVisit().isRefreshEnergy = false;
    SetActivityEnergyEndTimeStamp(EndOfPeriod(info));
    SetActivityEnergyTakePrize(false);
    SetActivityEnergyOneWinGetReward(-1);
    // The counters of both streaks are cleared whichever one starts, so no steps are carried over
    // from an earlier event.
    SetActivityEnergyOneWinBefLv(0);
    SetActivityEnergyOneWinCurLv(0);
    SetActivityEnergyTotalWinBefLv(0);
    SetActivityEnergyTotalWinCurLv(0);
    // The place of the group without a kind of its own, before the first, runs nothing.
    const EventKind* kind = FindEventKind(info.name);
    const bool counts = kind && kind->streak;
    SetIsFirstIntoActivityEnergy(counts);
    if (counts && kind->streak->started) kind->streak->started();
    // Everything above is saved state and is written without a map too; only the button and popup
    // need the manager.
    if (!Instance) return;
    Instance->ChangeActivityEnergyButtonState(counts);
    if (counts && isNeedPopup) Instance->OpenKindPopup(info.name, false);
}

// The index and step stay in the save, so ReceivedRewardCallBack can still find the ladder's popup
// after the last step has closed the event.
void ActivityManage::CloseActivity() {
    SetActivityIsEnd(1);
    if (Instance) Instance->ChangeActivityButtonState(false);
}

void ActivityManage::CloseActivityEnergy() {
    SetIsInActivityEnergy(false);
    // A prize not yet paid lapses here, since the win streak's FillStrip pays one only while this
    // mark is set.
    SetActivityEnergyTakePrize(false);
    SetActivityEnergyIsEnd(1);
    // An event that ends before its popup ever opened would leave the arrival chain asking for a popup that opens
    // nothing, and waiting for it for ever.
    SetIsFirstIntoActivityEnergy(false);
    if (Instance) Instance->ChangeActivityEnergyButtonState(false);
}

void ActivityManage::GrantCoins(int coins) {
    if (HeadInMap::Instance) {
        HeadInMap::Instance->AddGoldFly(coins, ResourceItemType::Activity, Aux_CorvaneAndroid::BonusID_Gold_Activity,
                                        nullptr, true);
    } else {
        // Without the map's top bar nothing can fly, so the coins are added and the bonus reported
        // directly.
        AddPlayerGold(coins, ResourceItemType::Activity);
        Facade().umengBonus_Gold(Aux_CorvaneAndroid::BonusID_Gold_Activity, coins);
    }
}

void ActivityManage::ReceiveReward(const std::vector<ActivityReward>& rewards) {
    for (const ActivityReward& reward : rewards) {
        // Reward and tool names differ, so this switch is the mapping: a Lollipop, for example,
        // adds a Hammer. A type not listed is skipped and the rest of the step is still granted.
        switch (reward.type) {
            case ActivityRewardType::Gold: GrantCoins(reward.number); break;
            case ActivityRewardType::Lollipop:
                AddTool(M_Tool_Type::Hammer, reward.number, ResourceItemType::Activity);
                break;
            case ActivityRewardType::Rocket:
                AddTool(M_Tool_Type::FlyBroom, reward.number, ResourceItemType::Activity);
                break;
            case ActivityRewardType::FlyingSaucer:
                AddTool(M_Tool_Type::MagicCap, reward.number, ResourceItemType::Activity);
                break;
            case ActivityRewardType::Heart:
                // The number sets how long lives are unlimited; it is not a count of lives.
                SetUnlimitedLivesTimeStamp(reward.number, ResourceItemType::Activity);
                break;
            default: break;
        }
    }
    ReceivedRewardCallBack();
}

void ActivityManage::AdvanceSoloStep() {
    const auto kind = static_cast<ActivityName>(GetActivityIndex());
    const EventKind* found = FindEventKind(kind);
    const EventKind::Ladder* ladder = found ? found->ladder : nullptr;
    // A ladder with its own `claimed` decides by itself whether a prize is waiting; the others go
    // by the saved mark.
    if (ladder && ladder->claimed) {
        if (!ladder->claimed()) return;
    } else if (!GetActivityTakePrize()) {
        return;
    }
    const int next = GetActivityNextRewardIndex() + 1;
    SetActivityNextRewardIndex(next);
    const ActivityInfo* info = Activity_Config::Inst().CurrentSoloActivity();
    // With five reward groups the steps are 0 to 4, so claiming step 4 makes `next` 5 and
    // completes the ladder.
    if (info && next >= SizeOf(info->rewardGroups)) {
        ReportActivityComplete(EnumName(kind));
        // Past its end time the event is not closed here; ReceivedRewardCallBack asks for a
        // refresh in that case.
        if (M_Functions::GetTimeStampToInt64() < GetActivityEndTimeStamp()) {
            CloseActivity();
            if (ladder && ladder->finishesAtTheTop) FinishActivityOnce(kind);
        }
    }
    // With the mark cleared, a second call for the same prize returns early, so for ladders that
    // go by it GrantSoloPack and ReceivedRewardCallBack can both follow one pack.
    SetActivityTakePrize(false);
}

void ActivityManage::FillSoloPack(RewardPack& pack) {
    ActivityInfo* info = Activity_Config::Inst().CurrentSoloActivity();
    // The index still points at the step being paid, so the pack must be filled before
    // AdvanceSoloStep moves it on.
    if (info) pack.gifts = Activity_Config::GetRewards(*info, GetActivityNextRewardIndex());
}

void ActivityManage::GrantSoloPack(const RewardPack&) {
    AdvanceSoloStep();
}

void ActivityManage::ReceivedRewardCallBack() {
    AdvanceSoloStep();
    const auto kind = static_cast<ActivityName>(GetActivityIndex());
    const bool beforeEnd = M_Functions::GetTimeStampToInt64() < GetActivityEndTimeStamp();
    const Ref<Object> popup = Instance ? Instance->PopupOf(kind) : nullptr;
    // EndClaim comes before StepClaimed, and both after the step has advanced, so the popup is
    // told of the new state, including whether the event has just closed.
    if (popup) popup->Get<ActivityPopupBase>()->EndClaim();
    if (!beforeEnd) MapVisit().isRefresh = true;
    if (popup) popup->Get<ActivityPopupBase>()->StepClaimed(GetActivityIsEnd(), beforeEnd);
    PerRun<TopBarRequests>().refreshGold();
}

void ActivityManage::GoActivityCheckpoint() {
    // Set before the level loads, because the level's hooks read it: the win-streak kind's
    // Counts() is then false, and a solo level neither stakes nor raises the streak.
    SetIsInActivity(true);
    // A life lost on an ordinary level before would otherwise count against the ladder on the way back.
    SetActivityIsUseHeart(false);
    LF_TaskManager::GetInstance().ClearAddFlyProcessData();
    LoadingManager::startLoading(M_LoadingSence::LoadingFromActivity, StartLoadingEventLevel,
                                 ShareManager::GetTaskTarget(), M_Functions::RandomLoading);
}

RoutineHandle ActivityManage::OpenSoloRewards(ActivityName kind) {
    if (!EventRewardBox::Instance) return {};
    // The callback captures nothing and calls a static function, so it does not depend on this
    // manager still being there when the box finishes.
    return EventRewardBox::Instance->OpenRewards(kind, 1, [] { ReceivedRewardCallBack(); });
}

ArrivalOutcome EventArrival::OpenOnArrival(ActivityName kind, bool counts) {
    if (!ActivityManage::Instance) return ArrivalOutcome::PassOn();
    ActivityManage::Instance->OpenKindPopup(kind, false);
    // Asks whether a popup really stands, since OpenKindPopup opens nothing for a kind without
    // one; the chain then passes on instead of waiting for it.
    return ActivityManage::Instance->PopupOf(kind) ? ArrivalOutcome::Opened(counts) : ArrivalOutcome::PassOn();
}

ArrivalOutcome EventArrival::ShowCollectionPopup(ActivityName kind, const char* mark, int secondsLeft, bool ready) {
    // `ready` skips the daily check but not the test of the time left, and it still sets the day's
    // mark below.
    const bool due = ready || CanShowCurrentActivityFirstOfDay(secondsLeft, mark);
    if (!due || secondsLeft <= 0) return ArrivalOutcome::PassOn();
    SetShowCurrentActivityFirstOfDay(mark);
    return OpenOnArrival(kind);
}

bool ActivityManage::bInActivityTime(ActivityName kind) {
    const EventKind* found = FindEventKind(kind);
    // An unknown kind counts as in time too; only a window of its own can say otherwise.
    return !found || !found->windowLeft || found->windowLeft() > 0;
}

}  // namespace quintaro
