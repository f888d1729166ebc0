// The small motions of a piece at rest: bounces, taps, hints and the waves of explosions.

#include "board/effects/explosion_effect.h"
#include "board/effects/five_match_view.h"
#include "board/effects/move_effect_manager.h"
#include "board/effects/piece_motions.h"
#include "board/engine/game_play.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/effects/pool_master.h"
#include "engine/engine.h"

namespace quintaro {
namespace {

constexpr float kCrossFadeSeconds = 0.1f;
constexpr float kMoveHintSeconds = 2;
constexpr float kSpecialHintSeconds = 5;
constexpr float kFiveHintSeconds = 10;
constexpr float kFiveHintRetrySeconds = 2;

// `scale` and `distance` are reached at the height of the swing; `slowness` multiplies its
// duration.
struct Push {
    float scale;
    float distance;
    float slowness;
};

/// By distance in cells, from 1; pieces further away stay where they are.
constexpr Push kPushes[] = {{1.2f, 45, 1}, {1.1f, 22, 0.8f}, {1.03f, 8, 0.6f}, {1.01f, 2, 0.4f}};
// Both cross tables need as many rows as `kPushes`, since `PushAt` checks the row against that
// table alone.
constexpr Push kCrossLinePushes[] = {{1.3f, 60, 1.5f}, {1.19f, 26, 1}, {1.1f, 10, 0.6f}, {1.05f, 2, 0.4f}};
constexpr Push kCrossCrossPushes[] = {{1.3f, 60, 1.5f}, {1.19f, 50, 1}, {1.1f, 28, 0.6f}, {1.05f, 15, 0.4f}};

// Distances 0 and 1 share the first row, 4 takes the last, and 5 gives nothing. For a `CrossLine`
// at distance 2 the result is scale 1.19 and 26 units.
std::optional<Push> PushAt(int distance, ExplosionCode code) {
    const int row = std::max(distance, 1) - 1;
    if (row >= SizeOf(kPushes)) return std::nullopt;
    if (code == ExplosionCode::CrossCross) return kCrossCrossPushes[row];
    return code == ExplosionCode::CrossLine ? kCrossLinePushes[row] : kPushes[row];
}

}  // namespace

void ItemManager::PlayClip(std::string_view clip, float speed) {
    if (!animation) return;
    animation->speed = speed;
    animation->CrossFade(clip, kCrossFadeSeconds);
}

void ItemManager::Punch() {
    Settle();
    PlayClip("Punch1");
}

void ItemManager::PunchDropNew() {
    Settle();
    PlayClip("Punch3");
}

void ItemManager::HenDestroy() {
    PlayClip("HenDestroyItem");
}

void ItemManager::ClickedStart() {
    // `PlayClip` copes with a missing `Animation`, but `PlayQueued` is called on it directly, so
    // it is tested here.
    if (!IsMatchable() || !animation) return;
    PlayClip("ClickStart");
    animation->PlayQueued("ItemClicked");
}

void ItemManager::ClickedEnd() {
    if (IsMatchable()) PlayClip("ClickEnd");
}

// Only sets the mark; the pulses come from `UpdateHints`. On a piece that cannot be matched it
// clears the mark.
void ItemManager::hint() {
    isHinting = IsMatchable();
}

void ItemManager::stopAnimaiton() {
    if (std::exchange(isHinting, false)) MoveEffectManager::Instance->motions.HintMoveEnd(object());
}

void ItemManager::HintManual() {
    // Shares its time with the automatic hint, so the two together pulse at most once in two
    // seconds, however often this is called.
    if (Time::Real() < nextMoveHint_) return;
    _hint_manual = true;
    PulseMoveHint();
}

void ItemManager::StopHintManual() {
    if (std::exchange(_hint_manual, false)) MoveEffectManager::Instance->motions.HintMoveEnd(object());
}

void ItemManager::PulseMoveHint() {
    nextMoveHint_ = Time::Real() + kMoveHintSeconds;
    MoveEffectManager::Instance->motions.hintItemMove(object());
}

// A hinted move goes before the piece's own hint. The range relies on the order of the kinds in
// `M_ItemType`.
void ItemManager::UpdateHints() {
    if (isHinting) {
        if (Time::Real() >= nextMoveHint_) PulseMoveHint();
    } else if (Between(ItemType, M_ItemType::FiveMarch, M_ItemType::FourMarch_Column)) {
        HintSpecialPiece();
    }
}

void ItemManager::HintSpecialPiece() {
    const double now = Time::Real();
    // The first call only starts the clock: at time 10 the first hint is due at 15.
    if (!nextSpecialHint_) nextSpecialHint_ = now + kSpecialHintSeconds;
    // While the piece is scaled the hint waits without a new time being set, so it follows as soon
    // as the scale is 1 again.
    if (now < *nextSpecialHint_ || object()->scale().x != 1) return;
    if (ItemType == M_ItemType::FiveMarch) {
        const Ref<MultyExPlosionEffect_5> view = m_itemTransform->Get<MultyExPlosionEffect_5>();
        // A hint that the view did not play is tried again after 2 seconds instead of 10.
        nextSpecialHint_ = now + (view && view->Hint() ? kFiveHintSeconds : kFiveHintRetrySeconds);
    } else {
        nextSpecialHint_ = now + kSpecialHintSeconds;
        MoveEffectManager::Instance->motions.hintMultyItem(object());
    }
}

// `clip` is taken by value because it is needed after the wait, when the caller's string may be
// gone. The picture is hidden only once the effect is there, so the piece is never blank.
Routine ItemManager::startAnimation(std::string clip) {
    co_await Seconds(Random::Looks().Range(0.0f, 0.3f));
    const Ref<Object> effect =
        PoolMaster::SpawnItem(PoolType::MultyExplosionEffect, object()->position() + Vec3(0, 5, 0));
    PoolMaster::SetFollowTarget(effect, object());
    effect->Get<MultyExPlosionEffect>()->setAnimation(clip, true);
    if (m_spriteRenderer) m_spriteRenderer->SetEnabled(false);
}

void ItemManager::explosionWave(int power) {
    if (ItemType == M_ItemType::Stone) return;
    Settle();
    PlayClip(power == 0 ? "ExplosionWave3" : power == 1 ? "ExplosionWave2" : "ExplosionWave1");
}

// A piece already swinging ignores a further wave until `bWave` is cleared at the end. Pieces on a
// locked square do not move, nor do those without a `Sprite`.
void ItemManager::explosionWave(Vec2 direction, int distance, int code) {
    constexpr float kSwingSeconds = 0.12f;
    const Ref<SquareManager> square = M_GamePlay::Instance->CheckGetSquare(cell);
    if (ItemType == M_ItemType::Stone || bWave || (square && square->isLock)) return;
    Settle();
    const auto explosion = static_cast<ExplosionCode>(code);
    const std::optional<Push> push = PushAt(distance, explosion);
    if (!push || !m_spriteRenderer) return;
    // A column pushes only sideways and a row only up or down. For a plain explosion at distance
    // 2, the direction (3, 4) gives an offset of (13.2, 17.6); for a column it becomes (22, 0).
    if (explosion == ExplosionCode::Column) direction.y = 0;
    if (explosion == ExplosionCode::Row) direction.x = 0;
    // A piece in line with a column or row has no direction left. It is not normalized, which
    // would give NaN, and merely swells in place.
    const Vec2 offset = direction == Vec2(0) ? direction : glm::normalize(direction) * push->distance;

    bWave = true;
    const int lift = static_cast<int>(push->distance);
    // Nearer pieces are lifted higher, 45 against 22 at the next distance. The lift is added and
    // later subtracted, so other changes to the offset in the meantime survive.
    m_itemTransform->orderOffset += lift;
    // The piece is the target, so that nothing that kills its object's tweens leaves it displaced.
    static const Curve kOutAndBack("0:0 0.5:1~OutCubic 1:0~InCubic");
    // Everything is captured by value because the tween runs on after this method returns. The
    // curve ends at 0, which restores place and scale exactly.
    const auto show = [this, offset, scale = push->scale](float swing) {
        m_itemTransform->SetLocalPosition(offset * swing);
        m_itemTransform->SetScale(Lerp(1.0f, scale, swing));
    };
    // Next to a plain explosion the swing takes 2 * 0.12 * 1 = 0.24 seconds, four cells away
    // 0.096.
    tween::Value(this, 0, 1, 2 * kSwingSeconds * push->slowness, show)
        .SetEase(kOutAndBack)
        .OnComplete(this, [this, lift] {
            m_itemTransform->orderOffset -= lift;
            bWave = false;
        });
}

void ItemManager::StartFiveMarchDance() {
    isFiveDance = true;
    // Slightly different speeds keep dancing pieces from moving in step.
    PlayClip("FiveMarchDance", Random::Looks().Range(0.9f, 1.1f));
}

void ItemManager::StopFiveMarchDance() {
    // Also sets the speed back to 1 after the dance.
    PlayClip("ItemIdle");
    Destroy(object()->Find("FiveEffect"));
    Destroy(object()->Find("Lighting(Clone)"));
}

void ItemManager::StartFiveMarchPunch(bool isLocked) {
    PlayClip(isLocked ? "Punch_5March_NoMove" : "Punch_5March");
}

}  // namespace quintaro
