/*
 * Keeps the row of booster buttons in step with the player's unlocks and with the board's state.
 * The shown buttons are always the first shown_ of the array, and most calls simply pass on to
 * those. The board's game state decides what happens to an armed button: Update and PutBack return
 * it to rest when play moves on, while TryUseTool makes it pay. At the start the bar shows the
 * unlocked buttons and then may prompt for one, in that order, since prompting needs shown_.
 */
#include "level/boosters/booster_bar.h"

#include <algorithm>

#include "board/engine/board_boosters.h"
#include "board/engine/game_play.h"
#include "core/save/coins.h"
#include "core/util/functions.h"
#include "engine/engine.h"
#include "level/boosters/booster_button.h"
#include "level/boosters/booster_kinds.h"
#include "level/hud/hud_motion.h"
#include "level/hud/tool_intro.h"
#include "level/rules/level_manager.h"

namespace quintaro {
namespace {

// 120 divides evenly by 1, 2 and 3, so even draws stay even after the remainders taken in
// toolUseGuide.
constexpr int kPromptDraws = 120;

int Stock(int index) {
    return M_GameData::getToolCount(static_cast<M_Tool_Type>(index));
}

}  // namespace

REGISTER_COMPONENT(BoosterBar);

void BoosterBar::Bind(Binder& bind) {
    bind.Field("buttons", buttons_);
}

void BoosterBar::Awake() {
    Instance = this;
}

void BoosterBar::Start() {
    CheckTools();
    toolUseGuide(true);
}

void BoosterBar::CheckTools() {
    // Every second step of the unlock count brings a button.
    const int unlocked = std::min((M_GameData::getToolUnlockNum() + 1) / 2, kButtons);
    // An unlock count of 0 gives no button, 1 or 2 give one, 3 or 4 give two, and 5 or more give
    // all three.
    for (int i = 0; i < unlocked; ++i) Show(i);
}

void BoosterBar::Show(int index) {
    // shown_ only grows. Callers show indexes from 0 upwards, which keeps the shown buttons free
    // of gaps.
    shown_ = std::max(shown_, index + 1);
    buttons_[index]->object()->SetActive(true);
    buttons_[index]->InitButtonTool(static_cast<M_Tool_Type>(index));
    object()->Child(fmt::format("Tool{}/Socket", index + 1))->SetActive(false);
}

// A late goal flight can win the level, or start a refill, while a booster is armed.
void BoosterBar::Update() {
    if (!Armed()) return;
    const M_GameState state = M_GamePlay::Instance->m_gameState();
    // The booster is already on its way, so its button stays armed until TryUseTool.
    if (state == M_GameState::waitToolLaunch) return;
    // The board has left booster mode by itself, so only the buttons are reset and its state is
    // left alone.
    if (state != M_GameState::useTools) return Rest();
    // Here the board is still in useTools, so PutBack is needed to return it to playing as well.
    if (LevelManager::Instance->isLevelEnd) PutBack();
}

Ref<ToolManager> BoosterBar::Armed() const {
    const auto armed = std::ranges::find_if(buttons_, [](Ref<ToolManager> button) { return button->isArmed(); });
    return armed == buttons_.end() ? nullptr : *armed;
}

Ref<ToolManager> BoosterBar::Button(M_Tool_Type kind) const {
    const int index = static_cast<int>(kind);
    return index >= 0 && index < kButtons ? buttons_[index] : nullptr;
}

Vec3 BoosterBar::RocketPosition() const {
    return Button(M_Tool_Type::FlyBroom)->object()->position();
}

void BoosterBar::TryUseTool(M_Tool_Type kind) {
    UIHeadManager::Instance->toolIntro.HideToolsIntro();
    // Every shown button gets the kind; the matching one pays, and all of them go back to rest.
    for (int i = 0; i < shown_; ++i) buttons_[i]->TryUseTool(kind);
}

void BoosterBar::PutBack() {
    M_GamePlay& board = *M_GamePlay::Instance;
    const Ref<ToolManager> armed = Armed();
    // Outside useTools nothing is put back, so a booster waiting for its launch cannot be
    // cancelled here.
    if (!armed || board.m_gameState() != M_GameState::useTools) return;
    if (armed->kind() == M_Tool_Type::ExchangeItems) board.boosters.stopEchangeHand(true);
    board.ChangeState(M_GameState::playing);
    Rest();
}

void BoosterBar::Rest() {
    UIHeadManager::Instance->toolIntro.HideToolsIntro();
    for (int i = 0; i < shown_; ++i) buttons_[i]->ReBackTool();
}

void BoosterBar::HideOrShow(bool isHide) {
    for (int i = 0; i < shown_; ++i) buttons_[i]->HideOrShow(isHide);
}

void BoosterBar::refreshTools() {
    for (int i = 0; i < shown_; ++i) buttons_[i]->ResetAnimation();
}

bool BoosterBar::IsHaveFreeUseTool() const {
    return std::ranges::any_of(buttons_, [](Ref<ToolManager> button) { return button->IsHasOneFreeTime(); });
}

void BoosterBar::toolUseGuide(bool atLevelStart) {
    if (shown_ == 0) return;
    const int draw = M_Functions::RandomInt(kPromptDraws);
    int lastOwned = shown_ - 1;
    while (lastOwned >= 0 && Stock(lastOwned) < 1) --lastOwned;

    if (lastOwned >= 0) {
        const int picked = draw % shown_;
        // A random pick without stock falls back to the last owned one. With stocks 0, 2, 0 and a
        // draw of 119, picked is 2, which is empty, so button 1 is prompted.
        if (!atLevelStart) buttons_[Stock(picked) > 0 ? picked : lastOwned]->GuideThisTool();
    } else if (atLevelStart && !IsHaveFreeUseTool()) {
        // The remainder is taken over all three buttons, so with one shown only a third of the
        // draws offer a video.
        if (draw % kButtons < shown_) buttons_[draw % kButtons]->GuideAdsUseThisTool();
    } else if (M_GameData::GetPlayerGold() >= BoosterKindOf(M_Tool_Type::Hammer).price) {
        if (buttons_.front()->CanGuideForBuyTool()) buttons_.front()->GuideBuyThisTool();
    }
}

Vec2 BoosterBar::SetGuideToolsInfo(int number) {
    const int index = number - 1;
    // Stock is added before Show, because showing a button also draws its count.
    if (Stock(index) < 1) M_GameData::AddTool(static_cast<M_Tool_Type>(index), 1, ResourceItemType::Unkown);
    for (int i = 0; i <= index; ++i) Show(i);
    buttons_.at(index)->HideOrShow(false);
    return UIHandler_Level::Instance->BringIn(buttons_[index]->object()->parent());
}

}  // namespace quintaro
