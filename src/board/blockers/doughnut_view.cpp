// How a doughnut takes its colour.

#include "board/blockers/stone_manager.h"

#include <array>

#include "board/effects/board_access.h"
#include "board/effects/effect_curves.h"
#include "board/effects/effect_kinds.h"

namespace quintaro {

namespace {

constexpr float kTrailSeconds = 0.7f;
constexpr std::array<const char*, kColourCount> kSkins{"G", "Y", "B", "R", "P", "O"};
constexpr std::array<PoolType, kColourCount> kSplashes{PoolType::fx_beizi_lv,  PoolType::fx_beizi_huang,
                                                       PoolType::fx_beizi_lan, PoolType::fx_beizi_hong,
                                                       PoolType::fx_beizi_zi,  PoolType::fx_beizi_cheng};

/// From `start`, seen from the doughnut, a little further out and then round to the doughnut itself.
Path TrailPath(Vec3 start) {
    const Vec3 swerve =
        RandomSide() * Vec3(Random::Looks().Range(80.0f, 119.0f), Random::Looks().Range(80.0f, 119.0f), 0);
    return Path({start, 1.25f * start, 0.625f * start + swerve, Vec3(0)}, PathType::CatmullRom);
}

}  // namespace

void StoneManager::SetDoughnutColor(M_ItemColor colour, bool chdAnim) {
    doughnutColor = colour;
    if (IsPieceColour(colour)) m_animation->SetSkin(kSkins[Num(colour) - 1]);
    if (chdAnim) m_animation->Play("ColorLoop", true);
}

void StoneManager::SetDoughnutAnim(const std::vector<Cell>& cells) {
    posListCount = SizeOf(cells);
    for (int i = 0; i < SizeOf(cells); ++i) FlyDoughnutTrail(cells[i], i);
}

void StoneManager::FlyDoughnutTrail(Cell from, int index) {
    const Ref<Object> trail =
        PoolMaster::SpawnItem(EffectInColour(PoolType::fx_fly_green, doughnutColor), WorldPosition(from));
    // Very long lines of trails set off closer together, so that the glaze never comes late.
    const float delay = std::min(Random::Looks().Range(0.05f, 0.3f) * static_cast<float>(index), 0.6f);
    // The doughnut may fall meanwhile, so the path is kept relative to it.
    const auto follow = [this, trail, path = TrailPath(WorldPosition(from) - position())](float progress) {
        if (trail) trail->SetPosition(position() + path.PointAt(progress));
    };
    tween::Value(this, 0, 1, kTrailSeconds, follow)
        .SetDelay(delay)
        .SetEase(curves::m_DougnutCurve)
        .OnComplete(this, [this, trail] {
            StopParticles(trail);
            _DoughnutAnimCount();
        });
    PoolMaster::DespawnAfter(trail, delay + kTrailSeconds + 0.2f);
}

void StoneManager::_DoughnutAnimCount() {
    m_animation->Play("souji");
    if (--posListCount > 0) return;
    delayCall(this, 0.2f, [this] {
        PoolMaster::SpawnItem(EffectInColour(PoolType::fx_baozha_green, doughnutColor), position());
        PlayThenLoop("Create", "ColorLoop");
    });
    delayCall(this, 0.4f, [] { LevelSounds::PlayAudio(M_AudioName::Item_Donut_Creamed); });
}

void StoneManager::ShowGlazeSplash() {
    m_itemManager->SetCommonEffectObjState(true);
    if (IsPieceColour(doughnutColor)) PoolMaster::SpawnItem(kSplashes[Num(doughnutColor) - 1], position());
}

}  // namespace quintaro
