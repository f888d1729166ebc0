/*
 * Takes one jump collector from empty to full, through arming and flight, and back to empty.
 * Sparks sent by BeginCollect add to the count only when they arrive, and the one that fills it
 * leads to BecomeReady. From then on taps are passed to the board's JumpCollectors, which calls
 * PlayArming and BeginFlyToTarget in turn, and StartOver once the blast is done.
 */
#include "board/blockers/jump_collector_view.h"

#include "board/blockers/jump_collectors.h"
#include "board/engine/game_play.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/effects/share_manager.h"
#include "core/sound/level_sounds.h"
#include "engine/engine.h"
#include "level/tutorial/guide_checker.h"

namespace quintaro {

REGISTER_COMPONENT(JumpTL);

namespace {

constexpr char kFlightClip[] = "chufa3_fei";
constexpr char kLandingEvent[] = "tx";
constexpr int kFlightOrder = 380;
/// The part of the flight that it spends crouching.
constexpr float kCrouchShare = 0.25f;
constexpr float kSettleSeconds = 0.2f;
/// The part of the arming clip after which the board goes on.
constexpr float kArmingShare = 0.9f;
constexpr float kEffectSeconds = 5;
constexpr float kSparkLingers = 0.3f;
constexpr float kSparkSecondsPerCell = 0.15f;
const Vec3 kMouth{0, 100, 0};
const Vec3 kArcLift{0, 300, 0};

void PlayEffectAutoRemove(const Template& effect, Vec3 position, Ref<Object> parent = nullptr) {
    DestroyAfter(Instantiate(effect, position, parent), kEffectSeconds);
}

/// Moves along a curve whose two control points lie `bow` off the straight way, the first `firstAt` along it.
Tweener& MoveBowed(Ref<Object> thing, Vec3 end, Vec3 bow, float firstAt, float seconds) {
    constexpr float kSecondAt = 0.65f;
    // Start and control points are worked out now, before any delay that the caller adds, so the
    // path does not follow a target that moves later.
    const Vec3 start = thing->position();
    const Vec3 first = Lerp(start, end, firstAt) + bow;
    const Vec3 second = Lerp(start, end, kSecondAt) + bow;
    const auto follow = [=](float progress) { thing->SetPosition(Bezier(start, first, second, end, progress)); };
    return tween::Value(thing, 0, 1, seconds, follow).SetEase(Ease::Linear);
}

void PlayColorFly(Owner owner, Vec3 start, Vec3 end, Callback onArrived) {
    const Vec2 way = end - start;
    const float distance = std::max(std::abs(way.x), std::abs(way.y));
    const float side = Random::Looks().Range(0, 2) == 0 ? -90 : 90;
    const Vec2 bow = DirectionOf(AngleOf(way) + side) * distance * Random::Looks().Range(0.2f, 0.4f);
    const float seconds = std::clamp(distance / UnitScale * kSparkSecondsPerCell, 0.3f, 0.6f);

    const Ref<Object> spark = Instantiate(Template("LevelRes/Effects/fx_color_fly"), start);
    // The spark outlives its arrival by kSparkLingers, which leaves its last particles time to
    // fade after StopParticles.
    DestroyAfter(spark, seconds + kSparkLingers);
    MoveBowed(spark, end, Vec3(bow, 0), 0.4f, seconds).OnComplete(owner, [=] {
        PlayEffectAutoRemove("LevelRes/Effects/fx_color_bomb", end);
        StopParticles(spark);
        onArrived();
    });
}

}  // namespace

void JumpTL::Bind(Binder& bind) {
    bind.Field("m_animation", m_animation);
    bind.Field("m_acc_text", m_acc_text);
    bind.Field("_fx_cap_loop2", _fx_cap_loop2);
}

void JumpTL::OnPointerDown(const PointerEvent&) {
    const Vec3 position = object()->position();
    // Taps are dropped until the collector is ready, and also while a guide confines them to
    // another place.
    if (!IsReady() || GuideChecker::OutofGuidingBound(position.x, position.y)) return;
    M_GamePlay::Instance->jumpCollectors.HandleClickCollector(this);
}

void JumpTL::Init(const JumpTLCfg& setting) {
    _collect_type = setting.CollectType;
    _collect_need = setting.CollectNeed;
    // Without a picture for the type, the bone keeps the one it has.
    if (const Picture goal = ShareManager::GetSprite(_collect_type)) m_animation->SetBonePicture("yj", goal);
    UpdateAppearText();
}

Cell JumpTL::cell() const {
    // The cell is read from the piece on the same object, so it stays right after the collector
    // has moved.
    return Get<ItemManager>()->cell;
}

void JumpTL::BeginCollect(int count, Vec3 origin) {
    PlayColorFly(this, origin, object()->position() + kMouth, [this, count] {
        // The lock is checked on arrival, not at the start. A spark that reaches a locked square
        // adds nothing, even if the square was open when it set out.
        if (!M_GamePlay::Instance->FloorPool[cell()]->isLock) Grow(count);
    });
}

void JumpTL::Grow(int count) {
    // Several sparks may be under way at once, more than are needed. Those that arrive after the
    // last needed one stop here; otherwise they would start BecomeReady again.
    if (stillNeeded() <= 0) return;
    // The surplus is cut off: at 8 of 10, a count of 3 adds only 2, so the number left does not go
    // below zero.
    m_collect_value += std::min(count, stillNeeded());
    UpdateAppearText();
    if (stillNeeded() > 0) return PlayThenLoop("shouji1", "shouji2_huxi");
    // The number is already gone from view, but taps count only after this pause, when _full_ready
    // is set.
    delayCall(this, kSettleSeconds, [this] { BecomeReady(); });
}

void JumpTL::BecomeReady() {
    _full_ready = true;
    PlayThenLoop("shouji3", "chufa2_huxi");
    PlayEffectAutoRemove("LevelRes/Effects/fx_cap_qi", object()->position(), object());
    LevelSounds::PlayAudio(M_AudioName::Hat_Flip);
}

float JumpTL::PlayArming(bool armed) {
    const char* clip = armed ? "chufa1" : "chufa1_tc";
    PlayThenLoop(clip, armed ? "chufa2_huxi_2" : "chufa2_huxi");
    _fx_cap_loop2->SetActive(armed);
    if (armed) LevelSounds::PlayAudio(M_AudioName::Hat_Click);
    // The wait is a little shorter than the clip, so the board goes on while the last tenth still
    // plays.
    return m_animation->ClipLength(clip) * kArmingShare;
}

void JumpTL::BeginFlyToTarget(Vec3 target, Callback onLanded) {
    _fx_cap_loop2->SetActive(false);
    m_animation->object()->SetOrder(kFlightOrder);
    // The clip's event, not the end of the movement, decides when it has landed. At that moment
    // the raised order is dropped again, and only then does onLanded run.
    m_animation->Play(kFlightClip)
        ->onEvent.Connect(this, [this, onLanded](const TrackEntry&, const std::string& event) {
            if (event != kLandingEvent) return;
            m_animation->object()->SetOrder(std::nullopt);
            m_animation->Play("shouji2_huxi", true);
            onLanded();
        });

    const float seconds = m_animation->EventTime(kFlightClip, kLandingEvent);
    // It lands in front of the piece that it is about to clear.
    target.z = RowDepth(0) - 1;
    // Crouch and flight together last until the landing event. If that comes at 1.2 seconds, the
    // collector waits 0.3 and moves for 0.9, so it reaches the target as onLanded is called.
    MoveBowed(object(), target, kArcLift, 0.35f, seconds * (1 - kCrouchShare)).SetDelay(seconds * kCrouchShare);
    PlayEffectAutoRemove("LevelRes/Effects/fx_cap_smoke", object()->position());
    LevelSounds::PlayAudio(M_AudioName::Hat_Fly);
}

// No clip is played here, as the idle loop begun on landing goes on.
void JumpTL::StartOver() {
    m_collect_value = 0;
    _full_ready = false;
    UpdateAppearText();
}

void JumpTL::UpdateAppearText() {
    m_acc_text->SetNumber(stillNeeded());
    // At zero the number is hidden, so a full collector shows none.
    m_acc_text->object()->SetActive(stillNeeded() > 0);
}

void JumpTL::PlayThenLoop(std::string_view clip, std::string_view idle) {
    m_animation->Play(clip);
    m_animation->Queue(idle, true);
}

}  // namespace quintaro
