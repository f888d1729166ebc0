/*
 * Plays explosion clips and turns their named events into camera shakes, hits and piece
 * conversions. A setAnimation overload stores what is to happen and starts the clip; OnEvent runs
 * it when the clip gets there, and OnComplete then loops, pools or destroys the object. Callbacks
 * belong to one use of a pooled copy, so they must be set after it is enabled.
 */
#include "board/effects/explosion_effect.h"

#include "board/effects/board_access.h"
#include "board/engine/colour_clear.h"
#include "core/util/clip_names.h"
#include "core/util/scene_helpers.h"

namespace quintaro {

namespace {

namespace clips = M_Functions::AniamtionAction;

float RandomPace() {
    return Random::Range(0.9f, 1.1f);
}

}  // namespace

REGISTER_COMPONENT(MultyExPlosionEffect);

Ref<MultyExPlosionEffect> MultyExPlosionEffect::Play(std::string_view clip, Vec3 position, float degrees) {
    const auto effect =
        PoolMaster::SpawnItem(PoolType::MultyExplosionEffect, position, degrees)->Get<MultyExPlosionEffect>();
    effect->setAnimation(clip, false);
    return effect;
}

void MultyExPlosionEffect::Awake() {
    m_animation = Get<Skeleton>();
    m_animation->onEvent.Connect(this, [this](const TrackEntry&, const std::string& event) { OnEvent(event); });
    m_animation->onComplete.Connect(this, [this](const TrackEntry& entry) { OnComplete(entry); });
}

// Clears what the last use of a pooled copy left behind; otherwise an old callback could fire on
// the events of a new clip.
void MultyExPlosionEffect::OnEnable() {
    m_animation->timeScale = 1;
    onHit_ = nullptr;
    onLaunch_ = nullptr;
}

void MultyExPlosionEffect::setAnimation(std::string_view clip, bool loop) {
    m_animation->Play(clip, loop);
    // The lightning runs at about half speed here, between 0.45 and 0.55.
    if (clip == clips::lighting_5) m_animation->timeScale = 0.5f * RandomPace();
}

void MultyExPlosionEffect::setAnimation(std::string_view clip, Callback onHit) {
    onHit_ = std::move(onHit);
    setAnimation(clip, false);
}

// In the bonus phase the piece is converted at once, or not at all while `isSkipHarvest` is set.
// Otherwise the conversion waits for the clip's "launch" event. `code` and `target` are captured
// by value because they are needed after this call has returned.
void MultyExPlosionEffect::setAnimation(ExplosionCode code, Cell target, bool isHarvest) {
    const auto convert = [code, target] { TheBoard().colourClear.resetFiveMarchExplosionItems(code, target, true); };
    if (!isHarvest) {
        onLaunch_ = convert;
    } else if (!TheBoard().isSkipHarvest) {
        convert();
    }
    m_animation->Play(isHarvest ? clips::Boss_AddBlood : clips::lighting_5);
    m_animation->timeScale = RandomPace();
}

void MultyExPlosionEffect::OnEvent(const std::string& event) {
    if (event == "zhen") M_Functions::ShakeCamera(0);
    if (event == "zhen_big") M_Functions::ShakeCamera(1);
    // `onHit_` stays set, so it runs again for each "tihuan" event of the clip.
    if (event == "tihuan" && onHit_) onHit_();
    if (event == "launch" && onLaunch_) {
        // The callback is emptied before it is called, so a second "launch" finds nothing to do
        // and plays no sound.
        std::exchange(onLaunch_, nullptr)();
        LevelSounds::PlayAudio(M_AudioName::Explosion, "explosion", 3);
    }
}

void MultyExPlosionEffect::OnComplete(const TrackEntry& entry) {
    // A looping clip completes once per round, which must not remove the overlay.
    if (entry.loop) return;
    // The two entrance clips lead into their rest loops, and the object stays.
    if (entry.name() == "L_ruchang") return setAnimation(clips::xunhuan_L, true);
    if (entry.name() == "lie_ruchang") return setAnimation(clips::xunhuan_lie, true);
    // Only a copy on lease from the pool may go back to it; any other is destroyed.
    if (PoolMaster::LeaseOf(object())) return PoolMaster::DespawnItem(object());
    Destroy(object());
}

}  // namespace quintaro
