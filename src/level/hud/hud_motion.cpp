/*
 * Slides the parts of the level screen in and out by tweening their anchored heights. UIMoveIn
 * records where the bottom parts rest and then drops them out of sight, so it has to come before
 * UIMoveIn_Bottom, BringIn and UIMoveOut, which work from that record. The isIn flag in a record
 * keeps an entrance from starting twice or after the exit. UIMoveOut starts the character's win or
 * lose routine and clears the stage; after a win it goes on, with a delay, to the skip canvas and
 * the signal for the victory hero.
 */
#include "level/hud/hud_motion.h"

#include <algorithm>
#include <ranges>

#include "board/effects/move_effect_manager.h"
#include "board/engine/game_play.h"
#include "core/util/functions.h"
#include "engine/engine.h"
#include "level/hud/level_menu.h"
#include "level/hud/level_screen_signals.h"
#include "level/rules/level_manager.h"
#include "level/skill/skill_character.h"
#include "toolkit/screen_basics.h"

namespace quintaro {
namespace {

/// Far enough for any part of the display to be out of sight.
constexpr float kAway = 600;
constexpr float kBoardRise = 500;
constexpr float kMoveSeconds = 0.6f;
constexpr float kVictoryDelay = 0.5f;
constexpr float kSkipLingerSeconds = 0.5f;

/// The random pause between two of `count` parts that move one after another.
float Stagger(int count) {
    // Ten parts pause at most 0.1 seconds each; five or fewer meet the cap of 0.2, which also
    // tames the infinite quotient of an empty list.
    return Random::Looks().Range(0.0f, std::min(1.0f / static_cast<float>(count), 0.2f));
}

void SlideTo(Ref<Object> part, float y, float delay) {
    // The part may still be sliding from an earlier call, and two tweens would fight over its
    // height.
    tween::Kill(part);
    tween::AnchoredMoveY(part, y, kMoveSeconds).SetDelay(delay).SetEase(Ease::InOutBack);
}

/// The topmost objects under which the things of the board hang.
std::vector<Ref<Object>> BoardRoots() {
    // Managers may hang under the same root. Listed twice, it would get two relative moves and
    // rise 1000 instead of 500.
    std::vector<Ref<Object>> roots;
    AddUnique(roots, M_GamePlay::Instance->object()->root());
    AddUnique(roots, LevelManager::Instance->object()->root());
    AddUnique(roots, MoveEffectManager::Instance->object()->root());
    return roots;
}

}  // namespace

REGISTER_COMPONENT(UIHandler_Level);

void UIHandler_Level::Bind(Binder& bind) {
    bind.Field("_ui_Bottoms", _ui_Bottoms);
    bind.Field("_ui_Tops", _ui_Tops);
    bind.Field("_ui_Hero", _ui_Hero);
    bind.Field("skipCanvas", skipCanvas);
    bind.Action("OnSkipButtonClick", &UIHandler_Level::OnSkipButtonClick);
}

void UIHandler_Level::Awake() {
    Instance = this;
}

void UIHandler_Level::UIMoveIn() {
    // The menu lives in a higher room and may be absent; then the bound parts move alone.
    if (LevelMenu::Instance) std::ranges::copy(LevelMenu::Instance->BottomParts(), std::back_inserter(_ui_Bottoms));
    for (Ref<Object> part : _ui_Bottoms) {
        // The resting height has to be read before the next line lowers the part, or the hidden
        // place would be taken for the resting one.
        bottoms_.push_back({.object = part, .restY = part->anchoredPosition().y});
        part->SetAnchoredPosition(part->anchoredPosition() - Vec2(0, kAway));
    }
}

void UIHandler_Level::UIMoveIn_Bottom() {
    float delay = 0;
    for (BottomPart& part : bottoms_) {
        Raise(part, delay);
        // The pauses add up, so the parts start one after another. A part that BringIn has already
        // raised stays as it is but still adds its pause.
        delay += Stagger(SizeOf(bottoms_));
    }
}

Vec2 UIHandler_Level::BringIn(Ref<Object> wanted) {
    const auto part = std::ranges::find(bottoms_, wanted, &BottomPart::object);
    // A part without a record is not moved, so where it is now is also where it rests.
    if (part == bottoms_.end()) return wanted->position();
    Raise(*part, 0);
    // Raise has only started the slide, so the distance still to go is added here. A part at -520
    // that rests at 80 has 600 to go.
    const Vec3 toGo(0, part->restY - wanted->anchoredPosition().y, 0);
    return wanted->parent()->LocalToWorld(wanted->localPosition() + toGo);
}

void UIHandler_Level::Raise(BottomPart& part, float delay) {
    // The exchange sets the flag and returns its old value, so just the first call for a part
    // slides it.
    if (!std::exchange(part.isIn, true)) SlideTo(part.object, part.restY, delay);
}

void UIHandler_Level::UIMoveOut(bool isWin) {
    isWin ? SkillManManager::Instance->ManWinRC() : SkillManManager::Instance->ManLoseRC();
    MoveTopsOut();
    MoveBottomsOut();
    if (!isWin) return;
    delayCall(this, kVictoryDelay, [this] {
        ShowSkipCanvas();
        PerRun<LevelScreenSignals>().victoryWanted();
    });
}

void UIHandler_Level::MoveTopsOut() {
    for (Ref<Object> part : _ui_Tops) SlideTo(part, kAway, 0);
    // Set from the level's own offset rather than added to the current one, so a repeat gives the
    // same result. It holds the raised place at once, while the board is still sliding.
    M_Functions::State().GamePosOffset = M_Functions::State().GamePosOffset_Level + Vec2(0, kBoardRise);
    const float delay = Stagger(SizeOf(_ui_Tops));
    for (Ref<Object> root : BoardRoots()) {
        // The move is relative because the roots may rest at different heights, and they share one
        // delay so that the layers of the board rise together.
        tween::AnchoredMoveY(root, kBoardRise, kMoveSeconds).SetRelative().SetDelay(delay).SetEase(Ease::InOutBack);
    }
}

void UIHandler_Level::MoveBottomsOut() {
    // The character rides its stand, which leaves first, out of sight before the victory show brings it back large.
    SlideTo(_ui_Hero, _ui_Hero->anchoredPosition().y - 1.5f * kAway, 0);
    float delay = 0;
    for (BottomPart& part : bottoms_ | std::views::reverse) {
        part.isIn = true;  // an entrance that is still due must not bring it back
        SlideTo(part.object, part.restY - kAway, delay);
        delay += Stagger(SizeOf(bottoms_));
    }
}

void UIHandler_Level::ShowSkipCanvas() {
    skipCanvas->SetActive(true);
}

void UIHandler_Level::HideSkipCanvas() {
    // Pointer input is given up at once, while the canvas stays visible until its fade has ended.
    skipCanvas->catchesPointer = false;
    tween::FadeGroup(skipCanvas, 0, kSkipLingerSeconds).OnComplete(this, [this] { skipCanvas->SetActive(false); });
}

void UIHandler_Level::OnSkipButtonClick() {
    PlayClick();
    HideSkipCanvas();
    M_GamePlay::Instance->isSkipHarvest = true;
}

void UIHandler_Level::VictoryShow(Callback opened) {
    PerRun<LevelScreenSignals>().victoryShow(std::move(opened));
}

}  // namespace quintaro
