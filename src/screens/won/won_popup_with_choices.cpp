/*
 * Runs the won popup that lets the player go on, quit, close or replay. `OnRecorded` places the
 * panel according to the sale and lights the stars in a routine, while the buttons share
 * `_isLocked` so that one way out is taken. Next stays in the scene and opens the start popup; the
 * others go through `LeaveWonLevel`. The task list and the golden pig sum work apart from the
 * buttons.
 */
#include "screens/won/won_popup_with_choices.h"

#include "board/engine/game_play.h"
#include "core/save/game_data.h"
#include "core/tuning/vals.h"
#include "engine/engine.h"
#include "level/hud/score_bar.h"
#include "level/hud/score_manager.h"
#include "screens/screen_parts.h"
#include "screens/won/victory_hero.h"
#include "toolkit/screen_basics.h"
#include "toolkit/shop_requests.h"
#include "toolkit/view/star_animation.h"

namespace quintaro {
namespace {

constexpr float kStarGap = 0.2f;
constexpr float kNextSeconds = 0.85f;
constexpr float kFadeSeconds = 0.4f;

struct Places {
    float panelY, buttonsY;
};
constexpr Places kWithSale{760, -820};
constexpr Places kWithoutSale{340, -260};

}  // namespace

void PopupManager_Victory::Bind(Binder& bind) {
    WonPopupWithSale::Bind(bind);
    bind.Field("stars", stars_);
    bind.Field("backgroundRectTrans", backgroundRectTrans);
    bind.Field("_starScale", _starScale);
    bind.Action("ui_btnNext", &PopupManager_Victory::ui_btnNext);
    bind.Action("ui_btnQuit", &PopupManager_Victory::ui_btnQuit);
    bind.Action("ui_btnClose", &PopupManager_Victory::ui_btnClose);
    bind.Action("ui_btnReplay", &PopupManager_Victory::ui_btnReplay);
}

void PopupManager_Victory::OnRecorded() {
    UIHeadManager::Instance->scoreBar.FreezeFor(this);
    RefreshUIState();
    StartRoutine(lightingAStar(win.stars));
    M_GameData::TriggerLevelWinEvent(win.level, win.stars);
}

void PopupManager_Victory::RefreshUIState() {
    const Places& places = IsSaleOn() ? kWithSale : kWithoutSale;
    backgroundRectTrans->SetAnchoredPosition({0, places.panelY});
    buttons_->SetAnchoredPosition({0, places.buttonsY});
}

Routine PopupManager_Victory::lightingAStar(int count) {
    for (int i = 0; i < count; ++i) {
        // The pause comes before each star, so three stars light at 0.2, 0.4 and 0.6 seconds.
        // `stars_` needs a child for each of them.
        co_await Seconds(kStarGap);
        const Ref<Object> star = ScoreManager::Instance->LightingAVictoryStar({}, 0);
        star->SetParent(stars_->child(i), Keep::Local);
        star->SetScale(_starScale);
        star->layer = Layer::Inherit;
        star->SetOrder(std::nullopt);
        star->Get<EvaluateAnim>()->setVictoryStar();
    }
}

// Only reads the lock. A caller that leaves the popup has to set it afterwards.
bool PopupManager_Victory::AcceptClick() const {
    if (!_isLocked) PlayClick();
    return !_isLocked;
}

void PopupManager_Victory::ui_btnNext() {
    if (!AcceptClick()) return;
    // Comes before the lock is set, so the buttons still work after the offer of lives.
    if (!HasLifeToPlay()) return OpenLivesOffer();
    _isLocked = true;
    PointMapAtNextLevel(win);
    if (Anim_Victory::Instance) Anim_Victory::Instance->VictoryOut();
    // The fade starts at 0.85 - 0.4 = 0.45 seconds and so ends just as the popup is destroyed.
    tween::FadeGroup(object(), 0, kFadeSeconds).SetDelay(kNextSeconds - kFadeSeconds);
    delayCall(this, kNextSeconds, [this] {
        Destroy(object());
        M_GamePlay::Instance->OpenPopupStart();
    });
}

void PopupManager_Victory::ui_btnQuit() {
    // Tests the lock directly, because `ui_btnClose` calls `AcceptClick` and the click would
    // otherwise sound twice.
    if (_isLocked) return;
    M_GameData::UpdateHeart();
    PointMapAtNextLevel(win);
    ui_btnClose();
}

void PopupManager_Victory::ui_btnClose() {
    if (!AcceptClick()) return;
    _isLocked = true;
    LeaveWonLevel(false);
}

void PopupManager_Victory::ui_btnReplay() {
    if (!AcceptClick()) return;
    _isLocked = true;
    LeaveWonLevel(true);
}

void PopupManager_Victory::OnDestroy() {
    Facade().showAdBanner(false, true);
}

void PopupManager_Victory::AddTaskInOrder(const std::vector<LF_Task>& tasks) {
    for (const LF_Task& task : tasks) {
        // A task already listed keeps its place and its old rate. This also drops an ID that
        // occurs twice in `tasks`.
        if (std::ranges::find(ListAllTask, task.ID, &LF_Task::ID) != ListAllTask.end()) continue;
        const auto notAhead = [&](const LF_Task& listed) { return listed.ExecutionRate <= task.ExecutionRate; };
        // Goes before the first task that is no further along: a new 50 enters 80, 50, 20 ahead of
        // the old 50. When every listed task is ahead, it goes to the end.
        ListAllTask.insert(std::ranges::find_if(ListAllTask, notAhead), task);
    }
}

int PopupManager_Victory::CalculateTransferCoinNumAndGoldenNum(int stars) {
    const Vals& vals = Vals::Inst();
    const int room = vals.goldenPigTotalAmount - M_GameData::GetGoldenPigCoinNum();
    // With room for 25 coins and 10 to a star, 25 / 10 = 2 of 3 stars fit, and 20 coins are added
    // below. An overfull pig gives a negative room, which is held at 0. `stars` must not be
    // negative, nor `coinNumPerStar` zero.
    const int fitting = std::clamp(room / vals.coinNumPerStar, 0, stars);
    M_GameData::AddGoldenPigCoinNum(fitting * vals.coinNumPerStar);
    return fitting;
}

REGISTER_COMPONENT(PopupManager_Victory);

}  // namespace quintaro
