/*
 * Drives the win streak's popup: a path of four steps with a head that moves along it, a group of
 * gifts at each step, and the reward level saved for the coming level. InitPopupBase draws the
 * saved state, while MoveRoutine plays a change of step and brings the buttons back when it ends.
 * Both rest on _befLv, the step before, and _curLv, the step now, each held between 0 and 4. Steps
 * count from zero with 0 as the start, so step n uses gift group, path and effect n - 1. The end
 * of the code marks the wins on the event's map button and registers the event.
 */
#include "events/kinds/win_streak/win_streak_popup.h"

#include "core/events/activity_config.h"
#include "core/save/game_data.h"
#include "core/save/win_streak.h"
#include "core/sound/audio_names.h"
#include "core/sound/level_sounds.h"
#include "core/tuning/vals.h"
#include "core/util/analytics_names.h"
#include "core/util/formatting.h"
#include "core/util/wall_clock.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/particles.h"
#include "events/kinds/event_kind.h"
#include "events/manager/activity_manage.h"
#include "events/manager/arrival_steps.h"
#include "events/manager/daily_draw.h"
#include "events/manager/map_visit.h"
#include "events/map/special_button.h"
#include "platform/native/facade.h"
#include "toolkit/screen_basics.h"

namespace quintaro {

REGISTER_COMPONENT(ActivityEnergyOneWinGiftPos);
REGISTER_COMPONENT(ActivityEnergyOneWin);

namespace {

using namespace M_GameData;

constexpr int kSteps = 4;
// With the lead, a move to step 1 or higher takes three seconds: one of waiting, one for the gifts
// and one for the head.
constexpr float kLead = 1, kStepSeconds = 1, kGiftFlySeconds = 0.5f, kEffectDelay = 0.1f;
constexpr float kGroupSeconds = 2, kGroupAngle = 8, kGroupScale = 1.2f;

}  // namespace

void ActivityEnergyOneWinGiftPos::Bind(Binder& bind) {
    bind.Field("startVc3", startVc3);
    bind.Field("FlyVc3", FlyVc3);
}

void ActivityEnergyOneWinGiftPos::InitStartPos() {
    object()->SetLocalPosition(startVc3);
}

void ActivityEnergyOneWinGiftPos::InitFlyPos() {
    object()->SetLocalPosition(FlyVc3);
}

// A null `ease` leaves the tween's own easing in place.
void ActivityEnergyOneWinGiftPos::ToFlyPos(float seconds, const Curve* ease) {
    Tweener& move = tween::LocalMove(object(), FlyVc3, seconds);
    if (ease) move.SetEase(*ease);
}

int ActivityEnergyOneWin::LitSegments(int step) {
    // Segments lit in total at each step, not added by it: going from step 2 to 3 lights segments
    // 8 to 11.
    constexpr int kLit[] = {0, 5, 8, 12, 18};
    return kLit[std::clamp(step, 0, kSteps)];
}

void ActivityEnergyOneWin::Bind(Binder& bind) {
    EnergyPopup::Bind(bind);
    bind.Field("_lineGos", _lineGos);
    bind.Field("_moveGos", _moveGos);
    bind.Field("pathTrans", pathTrans);
    bind.Field("_headGos", _headGos);
    bind.Field("_giftParGos", _giftParGos);
    bind.Field("Curve_MultyItemLoop_Rotation", Curve_MultyItemLoop_Rotation);
    bind.Field("Curve_MultyItemLoop_Scale", Curve_MultyItemLoop_Scale);
}

void ActivityEnergyOneWin::InitPopupBase() {
    ActivityPopupBase::InitPopupBase();
    _activityConfigData = Activity_Config::Inst().GetActivityInfo(ActivityName::OneWin);
    SetIsFirstIntoActivityEnergy(false);
    TakeReturnFromLevel();
    for (const Ref<Object>& line : _lineGos) {
        // Each line object must hold the unlit picture as its first child and the lit one as its
        // second. The lists must be filled before LightPath reads them.
        _blueLineImgs.push_back(line->child(0)->Get<Image>());
        _whiteLineImgs.push_back(line->child(1)->Get<Image>());
    }
    JoinEvent();
    SetActivityWin(false);
    UpdateHeadFrameImage();
    InitHeadImg();
    StartRoutine(CountDown());

    // The clamp keeps both steps usable as indices into _moveGos, which needs an entry for the
    // start and one for each of the four steps.
    _befLv = std::clamp(GetActivityEnergyOneWinBefLv(), 0, kSteps);
    _curLv = std::clamp(GetActivityEnergyOneWinCurLv(), 0, kSteps);
    // A step lower than the last one means the streak was lost; the reached group is then neither
    // animated nor given an effect.
    const bool broken = _curLv != _befLv && _curLv < _befLv;
    if (_curLv == 0 && _curLv != _befLv) isTurnToShowEnd = false;

    LightPath(_curLv);
    // At step 2 this shows groups 1 to 3, that is, the gifts of the step reached and of those
    // ahead.
    ShowGroupsAfter(_curLv - 1);
    _headGos->SetPosition(_moveGos.at(_curLv)->position());
    if (broken) {
        // Overrides the call above to hide the reached step's group as well.
        ShowGroupsAfter(_curLv);
    } else if (_curLv >= 1) {
        AnimateGroup(_curLv);
        for (const Ref<ActivityEnergyOneWinGiftPos>& gift : GiftsOf(_curLv)) {
            gift->InitFlyPos();
            LightPicture(gift->object()->Get<Image>());
        }
        delayCall(this, kEffectDelay, [this] { PlayEffect(_curLv - 1); });
    }
    playButton->SetActive(PlayShown());
}

// The play button goes away once the player is past the last level there is.
bool ActivityEnergyOneWin::PlayShown() const {
    return getLastLevel() <= Vals::Inst()._totalLevelCount;
}

void ActivityEnergyOneWin::LightPath(int step) {
    const int lit = LitSegments(step);
    for (int segment = 0; segment < SizeOf(_lineGos); ++segment) {
        // Exactly one picture of each segment is on, so the path can be redrawn for any step
        // without clearing it first.
        _blueLineImgs.at(segment)->object()->SetActive(segment >= lit);
        _whiteLineImgs.at(segment)->object()->SetActive(segment < lit);
    }
}

void ActivityEnergyOneWin::ShowGroupsAfter(int last) {
    // Groups with an index below `last` are hidden, so 0 or less shows them all.
    for (int group = 0; group < SizeOf(_giftParGos); ++group) _giftParGos[group]->SetActive(group >= last);
}

// Takes the step, not the group's index; step 0 has no group and gives an empty list. Children
// without the gift component are passed over.
std::vector<Ref<ActivityEnergyOneWinGiftPos>> ActivityEnergyOneWin::GiftsOf(int step) const {
    std::vector<Ref<ActivityEnergyOneWinGiftPos>> gifts;
    if (step < 1 || step > SizeOf(_giftParGos)) return gifts;
    for (const Ref<Object>& child : _giftParGos[step - 1]->children()) {
        if (const Ref<ActivityEnergyOneWinGiftPos> gift = child->Get<ActivityEnergyOneWinGiftPos>()) {
            gifts.push_back(gift);
        }
    }
    return gifts;
}

// Needs a step of at least 1, since the group is read at step - 1. The tweens are kept in tws so
// that MoveRoutine can stop them before the next move.
void ActivityEnergyOneWin::AnimateGroup(int step) {
    const Ref<Object> group = _giftParGos.at(step - 1);
    tws.push_back(&tween::Rotate(group, kGroupAngle, kGroupSeconds).SetEase(Curve_MultyItemLoop_Rotation));
    tws.push_back(&tween::Scale(group, kGroupScale, kGroupSeconds).SetEase(Curve_MultyItemLoop_Scale));
}

void ActivityEnergyOneWin::MoveHead(int step, float seconds, bool backToStart) {
    // An earlier move still running would pull the head towards its old mark.
    if (_headMoveTw) _headMoveTw->Kill();
    // The start has no path leading to it, so step 0 is reached in a straight line, as is any
    // return.
    if (backToStart || step < 1 || step > SizeOf(pathTrans)) {
        _headMoveTw = &tween::Move(_headGos, _moveGos.at(step)->position(), seconds);
        return;
    }
    std::vector<Vec3> points;
    for (const Ref<Object>& point : pathTrans[step - 1]) points.push_back(point->position());
    // The mark itself ends the path, so the head stops exactly on it wherever the path's own
    // points lie.
    points.push_back(_moveGos.at(step)->position());
    _headMoveTw = &tween::MoveAlong(_headGos, points, seconds);
}

// Plays the move to _curLv, which the caller must have set and saved. The old step's effects and
// tweens stop before the wait, so nothing of it runs on during the lead.
Routine ActivityEnergyOneWin::MoveRoutine(bool wait, bool backToStart) {
    HideEffects();
    for (const Ref<Tweener>& tw : tws) {
        if (tw) tw->Kill();
    }
    tws.clear();
    StopShine();
    if (wait) co_await Seconds(kLead);
    // Every group goes back to its start, so that only the reached step's gifts stand at their fly
    // positions afterwards.
    for (int step = 1; step <= SizeOf(_giftParGos); ++step) {
        for (const Ref<ActivityEnergyOneWinGiftPos>& gift : GiftsOf(step)) gift->InitStartPos();
    }
    if (GetActivityEnergyTakePrize() && _curLv >= 1) {
        // The flag is cleared as the reward is saved, so one flag gives one reward. Rewards count
        // from zero: step 3 saves 2. ActiveGifts sets the value to -1 when it hands the gifts out.
        SetActivityEnergyTakePrize(false);
        SetActivityEnergyOneWinGetReward(_curLv - 1);
        Log::Info("设置连续过关获得奖励等级lv:{}", _curLv - 1);
        Facade().GAEvent(fmt::format("{}OneWin:RewardLevel{}", M_Functions::Event_Count_Activity, _curLv - 1));
    }
    if (_curLv == 0) {
        MoveHead(_curLv, kStepSeconds, backToStart);
        co_await Seconds(kStepSeconds);
    } else {
        AnimateGroup(_curLv);
        for (const Ref<ActivityEnergyOneWinGiftPos>& gift : GiftsOf(_curLv)) {
            gift->ToFlyPos(kGiftFlySeconds);
            LightPicture(gift->object()->Get<Image>());
        }
        PlayEffect(_curLv - 1);
        // The gifts need half of this second; the head sets off only after they have arrived.
        co_await Seconds(kStepSeconds);
        MoveHead(_curLv, kStepSeconds, backToStart);
        co_await Seconds(kStepSeconds);
    }
    canPlay = true;
    closeButton->SetActive(true);
    playButton->SetActive(PlayShown());
}

// Goes one step forward: from 2 it saves 2 as the step before and 3 as the current one, puts the
// head on mark 2 and lets MoveRoutine take it to 3. From the last step both become 0, and the head
// is put on the start at once.
void ActivityEnergyOneWin::MoveClick() {
    if (_curLv > kSteps - 1) {
        _curLv = 0;
        SetActivityEnergyOneWinBefLv(0);
    } else {
        SetActivityEnergyOneWinBefLv(_curLv);
        ++_curLv;
    }
    SetActivityEnergyOneWinCurLv(_curLv);
    _befLv = GetActivityEnergyOneWinBefLv();
    LightPath(_curLv);
    ShowGroupsAfter(_curLv - 1);
    _headGos->SetPosition(_moveGos.at(_befLv)->position());
    // Play stays off until MoveRoutine turns it on again at its end.
    canPlay = false;
    playButton->SetActive(false);
    StartRoutine(MoveRoutine(true, false));
}

void ActivityEnergyOneWin::BackClick() {
    // Step 0 wraps round to 4. Only the current step is saved here; the step before is read back
    // unchanged.
    _curLv = _curLv == 0 ? kSteps : _curLv - 1;
    SetActivityEnergyOneWinCurLv(_curLv);
    _befLv = std::clamp(GetActivityEnergyOneWinBefLv(), 0, kSteps);
    LightPath(_curLv);
    ShowGroupsAfter(_befLv);
    _headGos->SetPosition(_moveGos.at(_befLv)->position());
    canPlay = false;
    playButton->SetActive(false);
    StartRoutine(MoveRoutine(true, false));
}

void ActivityEnergyOneWin::ClosePopupBase() {
    isEnd = true;
    StopEffect();
    ActivityPopupBase::ClosePopupBase();
}

namespace {

/// The marks of the wins in a row on the win streak's button.
void Progress(Map_SpecialButton& button, int wins) {
    const std::vector<Ref<Object>>& marks = button.progressMarks();
    if (marks.empty()) return;
    // A negative count asks for the saved step. The marks to switch are the children of the first
    // mark's second child: with two wins, children 0 and 1 are on and the others off.
    if (wins < 0) wins = GetActivityEnergyOneWinCurLv();
    marks[0]->SetActive(true);
    const Ref<Object> row = marks[0]->child(1);
    for (int mark = 0; mark < row->childCount(); ++mark) row->child(mark)->SetActive(mark < wins);
}

constexpr EventKind::Streak kStreak{.savedIndex = static_cast<int>(ActivityEnergyName::OneWin), .progress = Progress};

}  // namespace

REGISTER_EVENT_KIND(OneWin, {.popup = "LevelRes/Events/WinStreakPopup",
                             .icon = "ui/events/streak",
                             .calendarName = LanguageText::Month_OneWin,
                             .drawn = ActivityManage::StartStreakOnDraw,
                             .streak = &kStreak});

}  // namespace quintaro
