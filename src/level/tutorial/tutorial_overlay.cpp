#include "level/tutorial/tutorial_overlay.h"

#include "board/blockers/cloud_cover.h"
#include "board/engine/game_play.h"
#include "board/engine/piece_swap.h"
#include "board/model/geometry.h"
#include "core/save/game_data.h"
#include "core/util/functions.h"
#include "engine/engine.h"
#include "level/boosters/booster_bar.h"
#include "level/hud/view_fit.h"
#include "level/rules/level_guide.h"
#include "level/skill/skill_character.h"

namespace quintaro {
namespace {

/// Rows beyond which a step's window means the head-up display, or a booster button.
constexpr float kDisplayRow = 10;
constexpr float kBoosterRow = -10;
/// The height at which level files take the top of the screen to be.
constexpr float kScreenTop = 1400;
constexpr float kLeastButtonWindow = 290;
/// The frame lies just outside the cells that it shows.
constexpr float kFrameMargin = 12;
/// How far the frame keeps from the edges of the screen.
constexpr float kEdgeGap = 24;

constexpr float kBubblePadding = 200;
constexpr float kBubbleGap = 40;
constexpr float kLongSpeech = 400;
constexpr float kFoldedAngle = 45;
constexpr float kFoldSeconds = 0.2f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kFadeSeconds = 0.3f;

constexpr int kFingerSlides = 2;
const Vec2 kBesideButton{45, 0};
constexpr float kSidewaysAngle = 60;

LevelGuide& Guide() {
    return LevelManager::Instance->guide;
}

int LevelNumber() {
    return LevelManager::Instance->MapCount;
}

Rect Around(Vec2 centre, Vec2 size) {
    return {centre - size / 2.0f, centre + size / 2.0f};
}

/// Whether a point that a level file gives in cells lies on the board, rather than on the head-up display above it or
/// the bottom bar below.
bool IsOnBoard(Vec2 cells) {
    return cells.y >= -1 && cells.y <= kDisplayRow;
}

/// Where a point that a level file gives in cells lies in the view. The head-up display and the bottom bar keep to
/// the edges of the screen, whatever its shape and wherever the board is.
Vec2 PointInView(Vec2 cells) {
    const Vec2 point = IndexToPixel(cells);
    if (IsOnBoard(cells)) return point + M_Functions::State().GamePosOffset;
    const float edge = Screen::ViewSize().y / 2;
    if (cells.y > kDisplayRow) return Vec2(0, edge) + (point - Vec2(0, kScreenTop)) * ViewFitScale();
    return Vec2(0, -edge) + (point + Vec2(0, kScreenTop)) * ViewFitScale();
}

/// A window that would run off the screen, as one around a button at the bottom edge does, is cut at the edge, so
/// that its frame shows whole and still holds what lies on the screen.
Rect OnScreen(Rect window) {
    const Vec2 inset = Vec2(kFrameMargin + kEdgeGap);
    return window.Intersection(Around(Vec2(0), Screen::ViewSize() - 2.0f * inset));
}

/// How far the speech bubble moves from its place beside the character to leave the step's frame clear. A frame
/// beside it, such as one around the skill meter, pushes it aside while the screen has room, so that it stays below
/// the board; only otherwise, or where aside is where the character stands, which steps out in front of the bubble,
/// does it go above the frame.
Vec2 BubbleShift(const Rect& bubble, const Rect& window, const Rect& character) {
    const Rect frame{window.min - kFrameMargin, window.max + kFrameMargin};
    if (!bubble.Overlaps(frame)) return {};
    const auto clear = [&](Vec2 shift) {
        const Rect moved{bubble.min + shift, bubble.max + shift};
        return !moved.Overlaps(frame) && !moved.Overlaps(character);
    };
    // Aside by the gap if there is room, or else by as much as there is, which may still clear the frame.
    const float half = Screen::ViewSize().x / 2 - kFrameMargin;
    const float left = std::max(frame.min.x - kBubbleGap - bubble.max.x, -half - bubble.min.x);
    const float right = std::min(frame.max.x + kBubbleGap - bubble.min.x, half - bubble.max.x);
    for (const Vec2& aside : {Vec2(left, 0), Vec2(right, 0)}) {
        if (clear(aside)) return aside;
    }
    return {0, frame.max.y + kBubbleGap - bubble.min.y};
}

Cell CellOfStep(Vec2 cells) {
    return {RoundToInt(cells.x), RoundToInt(cells.y)};
}

}  // namespace

REGISTER_COMPONENT(GuideCanvasManager);

bool IsBoosterStep(const M_GuideInfo& step) {
    return step.WindowPos.y < kBoosterRow;
}

GuideEnd EndOf(const M_GuideInfo& step) {
    const auto end = static_cast<GuideEnd>(step.EndMod);
    return Between(end, GuideEnd::TapInWindow, GuideEnd::Booster) ? end : GuideEnd::TapAnywhere;
}

Ref<GuideCanvasManager> GuideCanvasManager::Create() {
    return Instantiate(Template("LevelRes/Tutorial/GuideCanvas"))->Get<GuideCanvasManager>();
}

void GuideCanvasManager::Bind(Binder& bind) {
    bind.Field("shade", shade_);
    bind.Field("Image_Active", Image_Active);
    bind.Field("tapAnywhere", tapAnywhere_);
    bind.Field("Image_Button", Image_Button);
    bind.Field("GuideText", GuideText);
    bind.Field("text", text_);
    bind.Field("nextMark", nextMark_);
    bind.Field("m_fingerAnimation", m_fingerAnimation);
    bind.Action("OnButtonClick", &GuideCanvasManager::OnButtonClick);
}

void GuideCanvasManager::InitGuideCanvas(const M_GuideInfo& step) {
    StopAllRoutines();
    if (!CanEnd(step)) {
        isThisGuideOver = true;
        Guide().isSwapToStopGuide = false;
        return delayCallFrames(this, 0, [] { Guide().GuideOver(); });
    }
    isThisGuideOver = false;
    if (IsBoosterStep(step)) {
        Guide().m_toolGuidePos = BoosterBar::Instance->SetGuideToolsInfo(*BoosterTaughtIn(LevelNumber()));
    }

    const Rect window = WindowOf(step);
    PlaceWindow(window);
    ShowFinger(step);
    ListenForEnd(EndOf(step));
    if (EndOf(step) == GuideEnd::Swap && step.FingerMod == kFingerSlides) {
        StartRoutine(SkipIfSwapIsGone(CellOfStep(step.FingerStartPos), CellOfStep(step.FingerStopPos)));
    }
    shineList_.Collect(LevelNumber(), Around(IndexToPixel(step.WindowPos), step.WindowScale * UnitScale));

    SkillManManager& character = *SkillManManager::Instance;
    bFirstIn ? character.StepForward() : character.ShuoHuaClick();
    character.PlayGuideVoice();
    StartRoutine(MoveDialogText(step.GuideText, window));
}

bool GuideCanvasManager::CanEnd(const M_GuideInfo& step) const {
    if (IsBoosterStep(step)) return BoosterTaughtIn(LevelNumber()).has_value();
    return EndOf(step) != GuideEnd::Booster || BoosterBar::Instance->HasButtons();
}

// An earlier step also ends with a swap other than the one shown, and that may take this step's pieces away.
Routine GuideCanvasManager::SkipIfSwapIsGone(Cell from, Cell to) {
    const M_GamePlay& board = *M_GamePlay::Instance;
    do {
        co_await NextFrame();
    } while (board.m_gameState() != M_GameState::playing);
    if (!board.swap.IsValid(from, to)) delayCallFrames(this, 0, [this] { FinishStep(); });
}

Rect GuideCanvasManager::WindowOf(const M_GuideInfo& step) const {
    const Vec2 size = step.WindowScale * UnitScale;
    if (IsBoosterStep(step)) {
        return OnScreen(Around(Guide().m_toolGuidePos, glm::max(size, kLeastButtonWindow) * ViewFitScale()));
    }
    const Rect window =
        Around(PointInView(step.WindowPos), step.WindowPos.y > kDisplayRow ? size * ViewFitScale() : size);
    if (!IsOnBoard(step.WindowPos)) return OnScreen(window);
    // Clouds puff out past their cells; a window that shows them holds them whole.
    const Vec2 offset = M_Functions::State().GamePosOffset;
    const Rect covered = M_GamePlay::Instance->cloudCover.Covering({window.min - offset, window.max - offset});
    return OnScreen({covered.min + offset, covered.max + offset});
}

void GuideCanvasManager::PlaceWindow(Rect window) {
    Image_Button->SetAnchoredPosition(window.centre());
    Image_Button->SetSize(window.size() - UnitScale / 2);

    const Vec2 frame = window.size() + 2 * kFrameMargin;
    if (shade_->activeSelf()) {
        tween::Kill(Image_Active);
        tween::AnchoredMove(Image_Active, window.centre(), kFadeSeconds);
        tween::Size(Image_Active, frame, kFadeSeconds);
        return;
    }
    Image_Active->SetAnchoredPosition(window.centre());
    Image_Active->SetSize(frame);
    shade_->SetActive(true);
    tween::FadeGroup(shade_, 0, kFadeSeconds).From();
}

void GuideCanvasManager::ListenForEnd(GuideEnd end) {
    isUIEndMod = end == GuideEnd::TapInWindow && BoosterTaughtIn(LevelNumber());
    isClickReady = false;
    Guide().isSwapToStopGuide = end == GuideEnd::Swap;
    tapAnywhere_->SetActive(end == GuideEnd::TapAnywhere);
    nextMark_->SetActive(end == GuideEnd::TapAnywhere);
    Image_Button->SetActive(end == GuideEnd::TapInWindow && !isUIEndMod);
    // The booster buttons under the shade stay within reach while a step waits for one.
    shade_->catchesPointer = end != GuideEnd::Booster;
}

void GuideCanvasManager::Update() {
    shineList_.ShineWhenDue();
    if (!isUIEndMod || isThisGuideOver) return;
    const auto isAllowed = [] { return Guide().CheckGuidePos(Input::PointerWorld(), false); };
    if (Input::PointerPressed()) isClickReady = isAllowed();
    if (Input::PointerReleased() && isClickReady && isAllowed()) FinishStep();
}

void GuideCanvasManager::OnButtonClick() {
    if (!isThisGuideOver) FinishStep();
}

void GuideCanvasManager::FinishStep() {
    isThisGuideOver = true;
    Guide().GuideOver();
}

Routine GuideCanvasManager::MoveDialogText(std::string text, Rect window) {
    if (std::exchange(bFirstIn, false)) {
        bubbleHome_ = GuideText->anchoredPosition();
    } else {
        co_await Seconds(0.35f);
    }
    tween::Kill(GuideText);
    text_->SetText(std::move(text));
    const float height = text_->PreferredSize().y + kBubblePadding;
    SkillManManager::Instance->SetShuoHuaDouble(height > kLongSpeech);

    GuideText->SetScale(1);
    GuideText->SetAngle(0);
    GuideText->SetSize({GuideText->size().x, height});
    // Each step's bubble starts from beside the character, whatever the step before moved it aside for.
    GuideText->SetAnchoredPosition(bubbleHome_);
    const Vec2 shift = BubbleShift(GuideText->worldRect(), window, SkillManManager::Instance->Figure());
    GuideText->SetPosition(Vec2(GuideText->position()) + shift);

    GuideText->SetActive(true);
    tween::Scale(GuideText, 0, 0.4f).From().SetEase(Ease::OutBack);
    tween::Rotate(GuideText, kFoldedAngle, 0.4f).From().SetEase(Ease::OutBack);
    co_await Seconds(1);
    for (float forward = 1;; forward = -forward) {
        const float seconds = Random::Looks().Range(0.8f, 2.0f);
        tween::Rotate(GuideText, forward * Random::Looks().Range(0.5f, 3.0f), seconds).SetEase(Ease::InOutSine);
        co_await Seconds(seconds);
    }
}

void GuideCanvasManager::ShowFinger(const M_GuideInfo& step) {
    const Ref<Object> finger = m_fingerAnimation->object();
    tween::Kill(finger);
    finger->SetActive(step.FingerMod != 0);
    if (step.FingerMod == 0) return;

    // Below a button there is no room for the hand, and on its middle it would hide the booster.
    const Vec2 start = IsBoosterStep(step) ? Guide().m_toolGuidePos + kBesideButton : PointInView(step.FingerStartPos);
    finger->SetAngle(IsBoosterStep(step) ? kSidewaysAngle : 0);
    if (step.FingerMod == kFingerSlides) {
        StartRoutine(FingerMove(start, PointInView(step.FingerStopPos)));
        return;
    }
    finger->SetPosition(start);
    m_fingerAnimation->Play("SZ_HD_RC");
    m_fingerAnimation->Queue("SZ_DJ", true);
}

Routine GuideCanvasManager::FingerMove(Vec2 from, Vec2 to) {
    for (;;) {
        m_fingerAnimation->object()->SetPosition(from);
        co_await Seconds(m_fingerAnimation->Play("SZ_HD_RC")->length());
        m_fingerAnimation->Play("SZ_HD_XH", true);
        tween::Move(m_fingerAnimation->object(), to, kSlideSeconds).SetEase(Ease::InOutSine);
        co_await Seconds(1.5f * kSlideSeconds);
        co_await Seconds(m_fingerAnimation->Play("SZ_HD_TC")->length());
    }
}

void GuideCanvasManager::DialogBack() {
    StopAllRoutines();
    tween::Kill(GuideText);
    tween::Scale(GuideText, 0, kFoldSeconds);
    tween::Rotate(GuideText, kFoldedAngle, kFoldSeconds);
}

void GuideCanvasManager::StepDone() {
    DialogBack();
    if (m_fingerAnimation->object()->active()) m_fingerAnimation->Play("SZ_HD_TC");
}

void GuideCanvasManager::EndGuide() {
    M_GameData::guideEnd(LevelNumber());
    isThisGuideOver = true;
    DialogBack();
    SkillManManager::Instance->ResetSkillManSortingOrder();
    object()->catchesPointer = false;
    if (m_fingerAnimation->object()->active()) m_fingerAnimation->Play("SZ_HD_TC");
    tween::FadeGroup(shade_, 0, kFadeSeconds);
    DestroyAfter(object(), 2 * kFadeSeconds);
}

}  // namespace quintaro
