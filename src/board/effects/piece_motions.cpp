/*
 * Tweens single pieces: the bounce of a failed swap, shines, the move hint and the squash of a
 * moving piece. Shines all pass through ShineItem to Flash, which stops the running flash of a
 * graphic before it starts the next. Bounce is the one motion that touches the board's state,
 * taking it to `justWait` and handing it back as `waitToPlay`. A hint beat started by hintItemMove
 * is brought back to rest by HintMoveEnd.
 */
#include "board/effects/piece_motions.h"

#include "board/effects/board_access.h"
#include "board/effects/effect_curves.h"

namespace quintaro {

namespace {

constexpr float kBounceSeconds = 0.1f;
constexpr float kDimSeconds = 0.1f;
constexpr float kHintSeconds = 0.85f;
constexpr float kHintEndSeconds = 0.2f;
constexpr float kHintBrightness = 0.75f;

Routine Bounce(Ref<Object> moved, Ref<Object> other) {
    M_GamePlay& board = TheBoard();
    board.ChangeState(M_GameState::justWait);
    // Both homes are read before any tween starts, so the way back ends exactly where the pieces
    // stood.
    const Vec3 home = moved->localPosition();
    const Vec2 otherHome = other->localPosition();
    const bool isVertical = std::abs(home.y - otherHome.y) > 50;
    // A sideways swap arcs upwards by 40; a vertical one is lifted by 30 only when the moved piece
    // starts above the other.
    const float lift = !isVertical ? 40 : home.y > otherHome.y ? 30 : 0;
    // From (0, 0) towards (100, 0) the piece turns round at (60, 40), and its z is 10 lower for
    // the time of the bounce.
    const Vec3 turningPoint(Lerp(home.x, otherHome.x, 0.6f), Lerp(home.y, otherHome.y, 0.75f) + lift, home.z - 10);

    tween::LocalMove(moved, turningPoint, kBounceSeconds).SetEase(Ease::OutSine);
    tween::Scale(moved, isVertical ? 1.3f : 1.25f, kBounceSeconds).SetEase(Ease::OutSine);
    tween::LocalMove(other, Lerp(otherHome, Vec2(home), 0.75f), kBounceSeconds).SetEase(Ease::OutSine);
    TheEffects().motions.ShineItem(moved, 0.65f, kBounceSeconds);
    co_await Seconds(kBounceSeconds);

    // Either piece may be gone after the wait. The routine goes on regardless, since the board
    // must still leave `justWait` at the end.
    if (moved) {
        tween::LocalMove(moved, home, kBounceSeconds).SetEase(Ease::InSine);
        tween::Scale(moved, 1.0f, kBounceSeconds).SetEase(Ease::InSine);
    }
    if (other) tween::LocalMove(other, otherHome, kBounceSeconds).SetEase(Ease::InSine);
    co_await Seconds(kBounceSeconds);
    board.ChangeState(M_GameState::waitToPlay);
}

// A piece's own renderer comes first, then the top sprite of a square, then a sprite found among
// the children. A piece without a renderer falls through to the later choices.
Ref<Sprite> SpriteToShine(Object& target) {
    if (const Ref<ItemManager> piece = target.Get<ItemManager>(); piece && piece->m_spriteRenderer)
        return piece->m_spriteRenderer;
    if (const Ref<SquareManager> square = target.Get<SquareManager>()) return square->GetTopSpriteRenderer();
    return target.GetInChildren<Sprite>();
}

void Flash(Ref<Graphic> graphic, float brightness, float seconds, const Curve& curve, float delay) {
    if (!graphic) return;
    tween::Kill(graphic);
    // Light left over from a stopped flash fades within kDimSeconds. The new flash starts from 0,
    // so it waits that long on top of `delay`.
    if (graphic->brightness != 0) tween::Brighten(graphic, 0, kDimSeconds);
    // Brightness 0 means fade out and stay dark, which is how HintMoveEnd ends a shine.
    if (brightness == 0) return;
    tween::Value(graphic, 0, brightness, seconds, [graphic](float value) { graphic->brightness = value; })
        .SetDelay(kDimSeconds + delay)
        .SetEase(curve);
}

}  // namespace

void PieceMotions::swapFailed(Ref<ItemManager> moved, Ref<ItemManager> other) {
    StartRoutine(Bounce(moved->object(), other->object()));
}

void PieceMotions::ShineItem(Ref<Object> target, float brightness, float seconds, const Curve& curve, float delay) {
    if (!target) return;
    // A target may have a sprite, a skeleton or both; Flash passes over the one that is null.
    Flash(SpriteToShine(*target), brightness, seconds, curve, delay);
    Flash(target->GetInChildren<Skeleton>(), brightness, seconds, curve, delay);
}

void PieceMotions::ShineItem(Ref<Object> target, float brightness, float seconds, float delay) {
    ShineItem(target, brightness, seconds, curves::Curve_Shine_ItemSwap, delay);
}

void PieceMotions::hintMultyItem(Ref<Object> piece) {
    // The random length lets pieces that start together drift out of step.
    ShineItem(piece, kHintBrightness, Random::Looks().Range(0.8f, 0.9f), curves::Curve_Shine_MultyItemLoop);
}

void PieceMotions::hintItemMove(Ref<Object> piece) {
    // Both curves return to where they began, which must be the rest pose.
    piece->SetScale(1.0f);
    piece->SetAngle(0);
    tween::Rotate(piece, 8, kHintSeconds).SetEase(curves::Curve_MultyItemLoop_Rotation);
    tween::Scale(piece, 0.7f, kHintSeconds).SetEase(curves::Curve_MultyItemLoop_Scale);
    ShineItem(piece, kHintBrightness, kHintSeconds, curves::Curve_Shine_MultyItemLoop);
}

void PieceMotions::HintMoveEnd(Ref<Object> piece) {
    // The running beat is finished first, so that its tweens do not compete with the ones that
    // lead back to rest.
    tween::Kill(piece, Finish::Yes);
    tween::Rotate(piece, 0, kHintEndSeconds);
    tween::Scale(piece, 1.0f, kHintEndSeconds);
    ShineItem(piece, 0, kHintEndSeconds);
}

void PieceMotions::CompressedMove(Ref<Object> piece, Vec3 end, bool portrait, float seconds) {
    tween::LocalMove(piece, end, seconds).SetEase(Ease::Linear);
    // Resets both axes, because the tween below squashes just one and an interrupted move may have
    // left the other short.
    piece->SetScale(1.0f);
    (portrait ? tween::ScaleY : tween::ScaleX)(piece, 0.85f, seconds).SetEase(curves::Curve_CompressedMove_Scale);
}

}  // namespace quintaro
