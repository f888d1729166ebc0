/*
 * Slides a notice in, holds it for a time and slides it out again, destroying it at the end.
 * `SetText` may be called again at any stage: it stops the routines and motions of the earlier
 * message and starts over from wherever the toast is.
 */
#include "toolkit/game_toast.h"

#include "engine/motion/tween.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace quintaro {
namespace {

constexpr float PosYOut = 2000;
constexpr float PosYStand = 400;
constexpr float kSlideSeconds = 0.5f;
constexpr float kCurtainAlpha = 0.3f;
constexpr float kPunch = 0.1f;
constexpr float kPunchSeconds = 0.4f;
constexpr int kMostDots = 3;

}  // namespace

REGISTER_COMPONENT(GameToast);

Ref<GameToast> GameToast::Create() {
    return Instantiate(Template("LevelRes/GameToast"))->Get<GameToast>();
}

void GameToast::Bind(Binder& bind) {
    bind.Field("m_text", m_text);
    bind.Field("PosRect", PosRect);
    bind.Field("curtain", curtain);
    bind.Field("Curve_MoveIn", Curve_MoveIn);
}

void GameToast::Awake() {
    PosRect->alpha = 0;
    PosRect->SetAnchoredPosition({0, PosYOut});
    curtain->colour.a = 0;
}

void GameToast::SetText(std::string message, float timeStay, bool isLoop) {
    // The earlier `Stay` must go, or it would send the new message away too soon. The motions
    // include the exit's fade, whose completion destroys the toast.
    StopAllRoutines();
    StopMotions();
    m_text->SetText(message);
    if (isLoop) StartRoutine(CycleDots(std::move(message)));

    tween::Fade(curtain, kCurtainAlpha, kSlideSeconds);
    tween::FadeGroup(PosRect, 1, kSlideSeconds);
    tween::AnchoredMoveY(PosRect, PosYStand, kSlideSeconds).SetEase(Curve_MoveIn);
    // The punch runs on the text's object, which `StopMotions` does not touch. Finishing it first
    // brings the scale back to rest, so repeated punches do not add up.
    tween::Kill(m_text->object(), Finish::Yes);
    tween::PunchScale(m_text->object(), Vec3(kPunch), kPunchSeconds);
    // The slide is counted in: with a `timeStay` of 2 the exit begins after 2.5 s.
    StartRoutine(Stay(kSlideSeconds + timeStay));
}

void GameToast::MoveOut() {
    StopMotions();
    tween::AnchoredMoveY(PosRect, PosYOut, kSlideSeconds).SetEase(Ease::InOutBack);
    tween::Fade(curtain, 0, kSlideSeconds);
    tween::FadeGroup(PosRect, 0, kSlideSeconds).OnComplete(this, [this] { ui_destroy(); });
}

void GameToast::ui_destroy() {
    Destroy(object());
}

void GameToast::StopMotions() {
    tween::Kill(curtain);
    tween::Kill(PosRect);
}

Routine GameToast::Stay(float seconds) {
    co_await Seconds(seconds);
    MoveOut();
}

Routine GameToast::CycleDots(std::string message) {
    // Runs from 0 to 3 dots and round again until the routine is stopped. Spaces stand in for the
    // missing dots, so the string keeps its length.
    for (int dots = 0;; dots = (dots + 1) % (kMostDots + 1)) {
        m_text->SetText(message + std::string(dots, '.') + std::string(kMostDots - dots, ' '));
        co_await Seconds(1);
    }
}

}  // namespace quintaro
