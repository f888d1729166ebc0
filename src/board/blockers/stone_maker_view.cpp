/*
 * Places a maker's picture beside its line and plays its clips, sprays and final burst. initMaker
 * has to run before DoMake, because it picks the spray for the direction. DoMake keeps the spawned
 * spray in m_EffectTran, where EndEffect finds it to stop its particles.
 */
#include "board/blockers/stone_maker_view.h"

#include "board/blockers/directions.h"
#include "board/model/geometry.h"
#include "core/effects/pool_master.h"
#include "core/sound/level_sounds.h"
#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(StoneMakerManager);

namespace {

/// By direction, from `Up`; each is named after the side of the line on which the maker stands.
constexpr std::array kSprays{PoolType::fx_qiakeli_xia, PoolType::fx_qiakeli_shang, PoolType::fx_qiakeli_you,
                             PoolType::fx_qiakeli_zuo};
constexpr float kEffectSeconds = 1.5f;
constexpr float kInFrontOfItsRow = -0.5f;

}  // namespace

void StoneMakerManager::Bind(Binder& bind) {
    bind.Field("_makerAnim", _makerAnim);
}

void StoneMakerManager::initMaker(Cell cell, Forward forward) {
    // `Up` gives index 0; `at` throws if a direction falls outside the four entries.
    m_EffectType = kSprays.at(Num(forward) - Num(Forward::Up));
    object()->SetLocalPosition(RestPosition(cell) + Vec3(0, 0, kInFrontOfItsRow));
    object()->SetAngle(AngleFromUp(-VectorOf(forward)));  // it is drawn facing down
}

void StoneMakerManager::DoMake() {
    m_EffectTran = PoolMaster::SpawnItem(m_EffectType, object()->position());
    // The return to the pool is booked at once, so it does not depend on EndEffect, which stops
    // the particles but leaves the object.
    PoolMaster::DespawnAfter(m_EffectTran, kEffectSeconds);
    LevelSounds::PlayAudio(M_AudioName::Item_chocolateMachine_create);
    _makerAnim->Play("end");
    _makerAnim->Queue("generate");
    _makerAnim->Queue("idle", true);
}

void StoneMakerManager::EndEffect() {
    StopParticles(m_EffectTran);
}

void StoneMakerManager::Vanish() {
    // The burst is a pooled object of its own, so it plays on after the maker is destroyed.
    PoolMaster::DespawnAfter(PoolMaster::SpawnItem(PoolType::FX_bomb_fengshan, object()->position()), kEffectSeconds);
    Destroy(object());
}

}  // namespace quintaro
