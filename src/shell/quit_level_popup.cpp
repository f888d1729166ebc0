/*
 * Asks whether to leave a running level and carries out the answer. Open creates the popup and
 * stores an optional callback; Awake words the question by whether a life is staked and lists what
 * the running events would lose. From then on isEnd is the latch: an answer, or a level that ends
 * by itself, sets it, and later taps on either button are ignored. isLeaving_ marks the way to the
 * map, and OnDestroy reads it to decide about an advert.
 */
#include "shell/quit_level_popup.h"

#include "core/events/level_events.h"
#include "core/save/game_data.h"
#include "core/tasks/task_manager.h"
#include "core/text/localised_label.h"
#include "core/tuning/config.h"
#include "core/tuning/vals.h"
#include "core/util/analytics_names.h"
#include "engine/engine.h"
#include "level/boosters/booster_bar.h"
#include "level/rules/level_manager.h"
#include "platform/native/facade.h"
#include "shell/progress_rows.h"
#include "toolkit/loading_curtain.h"
#include "toolkit/screen_basics.h"
#include "toolkit/tween/tween_component.h"

namespace quintaro {
namespace {

/// What the popup grows by for the first line of losses, and for each further one.
constexpr float kFirstLineHeight = 500;
constexpr float kNextLineHeight = 340;
constexpr int kLastAdvertFreeLevel = 10;
constexpr char kNothingStakedQuestion[] = "Quit_Text_Free";
/// Over what else is lost, without the "too" of a lost life.
constexpr char kNothingStakedLosses[] = "Quit_Tips_Free";
constexpr char kNothingStakedIcon[] = "ui/icons/door";

ProgressRows Losses() {
    std::vector<EventLine> lines;
    LevelEvents().lossLines(lines);
    ProgressRows rows;
    for (const EventLine& line : lines) rows.Add(line.icon, line.text);
    return rows;
}

}  // namespace

Ref<ExitLevelManager> ExitLevelManager::Open(Callback onConfirm) {
    const auto popup = Instantiate(Template("LevelRes/Shell/ExitLevelCanvas"))->Get<ExitLevelManager>();
    popup->onConfirm_ = std::move(onConfirm);
    return popup;
}

void ExitLevelManager::LeaveForMap() {
    LoadingManager::startLoading(M_LoadingSence::LoadingExitLevel, [] {
        // Tweens are stopped before the scene goes, so that none is left driving objects that the
        // load removes.
        tween::KillAll();
        Scenes::Load(Config::Scenes_LevelOut);
    });
}

void ExitLevelManager::Bind(Binder& bind) {
    bind.Field("_out", _out);
    bind.Field("_bgRect", _bgRect);
    bind.Field("question", _question);
    bind.Field("icon", _icon);
    bind.Field("losses", losses_);
    bind.Field("lossesHeading", _lossesHeading);
    bind.Field("loseItemsGo", loseItemsGo);
    bind.Action("ui_btnExit", &ExitLevelManager::ui_btnExit);
    bind.Action("ui_btnClose", &ExitLevelManager::ui_btnClose);
    bind.Action("ExitActivityLevel", &ExitLevelManager::ExitActivityLevel);
    bind.Action("ui_destroy", &ExitLevelManager::ui_destroy);
}

void ExitLevelManager::Awake() {
    if (BoosterBar::Instance) BoosterBar::Instance->PutBack();
    // Before the first move no life is staked, and leaving costs none: the question says so.
    if (!M_GameData::getHeartUse()) {
        _question->SetKey(kNothingStakedQuestion);
        _lossesHeading->SetKey(kNothingStakedLosses);
        _icon->picture = Picture(kNothingStakedIcon);
    }
    ListLosses();
}

void ExitLevelManager::ListLosses() {
    const ProgressRows rows = Losses();
    losses_->SetActive(!rows.empty());
    if (rows.empty()) return;
    // Three lines add 500 + 340 * 2 = 1180 to the height. The return above matters: with no lines
    // the sum would still be 500 - 340 = 160.
    _bgRect->sizeDelta.y += kFirstLineHeight + kNextLineHeight * (rows.lines() - 1);
    rows.LayOut(loseItemsGo);
}

void ExitLevelManager::Update() {
    // A cascade can win the level behind the popup, and then there is nothing left to give up.
    if (!isEnd && LevelManager::Instance->isLevelEnd) Close();
}

void ExitLevelManager::ui_btnExit() {
    if (isEnd) return;
    PlayClick();
    if (onConfirm_) {
        // Closing first sets isEnd, so a second tap cannot run the callback again. isLeaving_
        // stays false here, so OnDestroy asks for no advert.
        Close();
        return onConfirm_();
    }
    LF_TaskManager::GetInstance().PushData(false);
    ExitActivityLevel();
}

void ExitLevelManager::ExitActivityLevel() {
    isEnd = isLeaving_ = true;
    LeaveForMap();
}

void ExitLevelManager::ui_btnClose() {
    if (isEnd) return;
    PlayClick();
    Close();
}

void ExitLevelManager::Close() {
    isEnd = true;
    // This only starts the closing tweens; the object itself goes in ui_destroy, reached through
    // its bound action.
    for (const Ref<TweenComponent> tween : _out) tween->replay();
}

void ExitLevelManager::ui_destroy() {
    Destroy(object());
}

void ExitLevelManager::OnDestroy() {
    // The menu sets _menuClickTimes back to 0 when it asks for an advert, so leaving straight
    // after one brings no second. With the counter at 1, a last level of 11 gets the advert and
    // one of 10 does not.
    if (isLeaving_ && Vals::Inst()._menuClickTimes > 0 && M_GameData::getLastLevel() > kLastAdvertFreeLevel) {
        Facade().ForceAdInter(M_Functions::Event_Count_AdsShow_Inter_LevelExit);
    }
}

REGISTER_COMPONENT(ExitLevelManager);

}  // namespace quintaro
