/*
 * Runs one booster button: its taps, its payment and its looks. A tap arms the booster if a free
 * use or stock covers it, and otherwise offers a video or opens the purchase panel. Arming puts
 * the board into useTools; the bar later calls TryUseTool to pay, or ReBackTool to disarm without
 * cost. ResetAnimation derives badge, labels, countdown and clip from the current flags and saved
 * counts, so each change of those is made first and followed by a call to it.
 */
#include "level/boosters/booster_button.h"

#include "board/blockers/layer_hits.h"
#include "board/effects/move_effect_manager.h"
#include "board/engine/board_boosters.h"
#include "board/engine/game_play.h"
#include "board/engine/hints.h"
#include "core/save/boosters.h"
#include "core/text/language_util.h"
#include "core/util/functions.h"
#include "engine/engine.h"
#include "level/boosters/booster_bar.h"
#include "level/boosters/booster_kinds.h"
#include "level/boosters/purchase_panel.h"
#include "level/hud/tool_intro.h"
#include "level/rules/level_guide.h"
#include "level/tutorial/tutorial_overlay.h"
#include "platform/native/facade.h"
#include "platform/native/sdk_agent.h"
#include "platform/rewarded_video.h"
#include "platform/while_alive.h"
#include "toolkit/screen_basics.h"

namespace quintaro {
namespace {

constexpr std::string_view kVideoPlace = M_Functions::Event_Count_AdsShow_Video_UseToolForNoCol;
constexpr float kArmedRise = 120;
constexpr float kArmedScale = 1.2f;
constexpr float kArmSeconds = 0.3f;
constexpr float kHiddenDrop = 500;
constexpr float kHideSeconds = 0.5f;
constexpr float kPromptSeconds = 20;

}  // namespace

REGISTER_COMPONENT(ToolManager);

void ToolManager::Bind(Binder& bind) {
    bind.Field("m_animation", m_animation);
    bind.Field("countBadge", countBadge_);
    bind.Field("Text_Count", Text_Count);
    bind.Field("Go_FreeBoard", Go_FreeBoard);
    bind.Field("Text_FreeTime", Text_FreeTime);
    bind.Field("m_adsEffect", m_adsEffect);
    bind.Action("OnButtonClick", &ToolManager::OnButtonClick);
}

void ToolManager::InitButtonTool(M_Tool_Type kind) {
    // Set first, since ResetAnimation looks up the count and clips by kind.
    m_toolType = kind;
    ResetAnimation();
}

// Taps pass only while the board is playing or has a booster armed, and not once the level is
// decided or during a bombing. In a guide step the guide has the last word.
bool ToolManager::TakesTaps() const {
    const LevelManager& level = *LevelManager::Instance;
    if (!IsAnyOf(level.board().m_gameState(), M_GameState::playing, M_GameState::useTools)) return false;
    if (level.isLevelEnd || level.isGameOver || level.board().isBombing) return false;
    // A step that waits for a booster could never end if the booster, once put back, could not be armed again.
    if (level.guide.isGuiding && EndOf(level.guide.m_guideInfo) == GuideEnd::Booster) return !isActive;
    return level.guide.CheckGuidePos(Input::PointerWorld(), false);
}

// A running free time covers one use by this button; TryUseTool then sets isFreeToolUsed, and
// stock is needed again.
bool ToolManager::IsToolFree() const {
    return !isFreeToolUsed && M_GameData::GetToolFreeTimeLeft(m_toolType) > 0;
}

void ToolManager::OnButtonClick() {
    if (!TakesTaps()) return;
    ReportVideoButtonClick(kVideoPlace);
    PlayClick();

    // Must be read before PutBack, which clears isActive through ReBackTool. Otherwise a tap on
    // the armed button would arm it again instead of putting it back.
    const bool wasArmed = isActive;
    BoosterBar::Instance->PutBack();
    if (wasArmed) return;
    // Anything that covers a use comes before the video, and the video before the purchase panel.
    if (bHasOneFreeTime || IsToolFree() || M_GameData::getToolCount(m_toolType) > 0) return setToolActive();
    if (bCanAdsUseTools) return OfferVideo();
    GetMoreTool::Open(m_toolType, this);
}

void ToolManager::OfferVideo() {
    // Withdrawn before the video opens, so the same offer cannot be taken twice. The reward is a
    // single free use; the player still has to tap again to arm it.
    bCanAdsUseTools = false;
    ResetAnimation();
    Facade().showAdVideo(kVideoPlace, {}, WhileAlive(this, [this] { RefreshFreeUseThisTool(); }));
}

void ToolManager::setToolActive() {
    // Set before HideOrShow, which slides away the buttons that are not active; this one has to
    // stay.
    isActive = true;
    UIHeadManager::Instance->toolIntro.ShowToolsIntros(m_toolType);
    BoosterBar::Instance->HideOrShow(true);

    M_GamePlay& board = *M_GamePlay::Instance;
    // The board learns the kind before it enters useTools.
    board.boosters.m_tool_Type = m_toolType;
    board.ChangeState(M_GameState::useTools);
    board.effects().layerHits.m_CleanedLocks.clear();
    board.hints.stopHintAnimation();

    ResetAnimation();
    // A single free use is armed in place at normal size; a booster from stock or free time rises
    // and grows.
    bHasOneFreeTime ? MoveTo(0, 1, kArmSeconds) : MoveTo(kArmedRise, kArmedScale, kArmSeconds);
}

void ToolManager::TryUseTool(M_Tool_Type kind) {
    // The exchange runs only for the matching kind and spends the single free use first. With that
    // flag set and a stock of 3, the flag is cleared and the stock stays 3. Next comes the free
    // time, and stock pays last.
    if (kind == m_toolType && !std::exchange(bHasOneFreeTime, false)) {
        if (IsToolFree()) {
            isFreeToolUsed = true;
            LF_SDKAgent::Instance().Event_Resource(BoosterKindOf(kind).resource, ResourceItemType::Free, 1,
                                                   ResourceEvent::Sink, M_GameData::GetLevelInfo());
        } else {
            M_GameData::UseTool(kind);
        }
    }
    ReBackTool();
}

void ToolManager::ReBackTool() {
    isActive = false;
    ResetAnimation();
    MoveTo(0, 1, kArmSeconds);
}

void ToolManager::HideOrShow(bool isHide) {
    // The random delay of up to 0.2 seconds keeps the buttons from moving as one block.
    if (!isActive) MoveTo(isHide ? -kHiddenDrop : 0, 1, kHideSeconds, Random::Looks().Range(0.0f, 0.2f));
}

void ToolManager::MoveTo(float y, float scale, float seconds, float delay) {
    // Takes effect at once, not at the end of the slide: a button leaving for -500 stops catching
    // taps immediately, while one bound for 0 or 120 catches them again.
    object()->catchesPointer = y >= 0;
    // Earlier tweens are ended first, or two of them would pull the button towards different
    // places.
    tween::Kill(object());
    tween::AnchoredMoveY(object(), y, seconds).SetDelay(delay).SetEase(Ease::InOutBack);
    tween::Scale(object(), scale, seconds).SetEase(Ease::InOutBack);
}

void ToolManager::ResetAnimation() {
    const int count = M_GameData::getToolCount(m_toolType);
    const bool isFree = bHasOneFreeTime || IsToolFree();
    // Owning the booster or having it free cancels a video offer.
    if (count > 0 || isFree) bCanAdsUseTools = false;
    // This reset does what the pending prompt timer would do, so the timer is dropped.
    if (promptEnd_) promptEnd_->Kill();

    countBadge_->SetActive(count > 0 && !isFree);
    Text_Count->SetNumber(count);
    m_adsEffect->SetActive(bCanAdsUseTools);
    Go_FreeBoard->SetActive(isFree);
    // Stopped before it may be started again, so two countdowns never write the same label.
    countdown_.Stop();
    if (bHasOneFreeTime) {
        Text_FreeTime->SetText(LanguageUtil::instance().DirectGetByKey("hud_free"));
    } else if (isFree) {
        countdown_ = StartRoutine(RefreshFreeTime());
    }

    const char* clip = RestingClip(count);
    // A clip that is already playing goes on, so repeated resets do not make it jump back to its
    // start.
    if (m_animation->ClipName() != clip) m_animation->Play(clip, true);
}

const char* ToolManager::RestingClip(int count) const {
    const BoosterButtonClips& clips = BoosterKindOf(m_toolType).clips;
    // Kinds without a free clip fall through to the ordinary ones. For example, with no stock, no
    // free use and no offer, an unarmed button ends at clips.empty.
    if (bHasOneFreeTime && clips.free) return isActive ? clips.armedFree : clips.free;
    if (isActive) return clips.armed;
    if (bCanAdsUseTools) return clips.advert;
    return count > 0 || IsToolFree() ? clips.idle : clips.empty;
}

Routine ToolManager::RefreshFreeTime() {
    while (const int seconds = M_GameData::GetToolFreeTimeLeft(m_toolType)) {
        Text_FreeTime->SetText(fmt::format("{}:{}", seconds / 60, seconds % 60));
        co_await Seconds(1);
    }
    // Keep this last: ResetAnimation stops countdown_, which is this routine. With no time left
    // the button falls back to its count.
    ResetAnimation();
}

void ToolManager::ReFillTool() {
    ResetAnimation();
    // An armed button keeps its armed clip; its count has been updated above.
    if (isActive) return;
    m_animation->Play(BoosterKindOf(m_toolType).clips.refill)->onComplete.Connect(this, [this](const TrackEntry&) {
        ResetAnimation();
    });
}

void ToolManager::GuideThisTool() {
    Prompt(BoosterKindOf(m_toolType).clips.prompt);
}

void ToolManager::GuideBuyThisTool() {
    Prompt(BoosterKindOf(m_toolType).clips.buy);
}

void ToolManager::Prompt(const char* clip) {
    // A kind may have no clip for this prompt, and an armed button needs none.
    if (!clip || isActive) return;
    m_animation->Play(clip, true);
    // An older timer would cut the new prompt short of its 20 seconds.
    if (promptEnd_) promptEnd_->Kill();
    promptEnd_ = delayCall(this, kPromptSeconds, [this] { ResetAnimation(); });
}

void ToolManager::GuideAdsUseThisTool() {
    // Only kinds with an advert clip can offer a video, and ResetAnimation withdraws the offer at
    // once if the booster is owned or free.
    bCanAdsUseTools = BoosterKindOf(m_toolType).clips.advert != nullptr;
    ResetAnimation();
}

void ToolManager::RefreshFreeUseThisTool() {
    bHasOneFreeTime = true;
    ResetAnimation();
}

}  // namespace quintaro
