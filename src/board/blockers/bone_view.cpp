/*
 * Shows one bone and draws the cookie cover over its cells as a joined patch. InitBone must run
 * first, because it stores the cells that the other methods work on. What is still covered is read
 * afresh from the board's floor layer, so the squares have to change before
 * RefreshBoneCookieSprites or CanCollectBone is called. The bone then leaves either through
 * CollectBoneCookie and FlyBone, which send a pooled flier to the goal, or through
 * CleanBoneCookie, which shrinks it away.
 */
#include "board/blockers/bone_view.h"

#include "board/blockers/rescue_flight.h"
#include "board/effects/flight.h"
#include "board/engine/game_play.h"
#include "board/model/geometry.h"
#include "board/model/square.h"
#include "core/effects/pool_master.h"
#include "core/sound/level_sounds.h"
#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(BoneManager);

namespace {

constexpr float kVanishSeconds = 0.3f;
constexpr float kLargeBoneScale = 1.5f;

/// The cover's picture by its covered neighbours, as the sum of left 1, right 2, below 4 and above 8. A piece that is
/// joined on the left only is the right-hand one mirrored. No bone is thick enough for a cell with all four.
constexpr std::array kCoverPictures{10, 7, 7, 9, 5, 0, 0, 3, 6, 1, 1, 4, 8, 2, 2};
constexpr int kLeft = 1;
constexpr int kRight = 2;

}  // namespace

void BoneManager::Bind(Binder& bind) {
    bind.Field("m_Bones", m_Bones);
    bind.Field("m_BonesCookieSprite", m_BonesCookieSprite);
}

void BoneManager::InitBone(M_ItemType kind, std::vector<Cell> cells) {
    OccupyPos = std::move(cells);
    // The least and greatest cells are opposite corners of the footprint, so their midpoint
    // centres the bone. The list must not be empty.
    const auto [first, last] = std::ranges::minmax(OccupyPos);
    object()->SetLocalPosition((IndexToPixel(first) + IndexToPixel(last)) / 2.0f);
    m_Bones.at(Num(kind) - Num(M_ItemType::Bone2_Row))->SetActive(true);
    RefreshBoneCookieSprites();
}

void BoneManager::RefreshBoneCookieSprites() {
    for (Cell cell : OccupyPos) {
        int joined = 0;
        const auto neighbours = Neighbours(cell);
        // Neighbours has to yield left, right, below, above for the bits to fit kCoverPictures.
        // Joined on the left and below gives 1 + 4 = 5, which is picture 0, mirrored.
        for (size_t bit = 0; bit < neighbours.size(); ++bit) joined |= bIsBoneCookie(neighbours[bit]) << bit;

        Sprite& cover = *M_GamePlay::Instance->FloorPool[cell]->m_lowerSpriteRender2;
        cover.picture = m_BonesCookieSprite[kCoverPictures.at(joined)];
        cover.flipX = (joined & (kLeft | kRight)) == kLeft;
    }
}

bool BoneManager::CanCollectBone() const {
    return std::ranges::none_of(OccupyPos, [this](Cell cell) { return bIsBoneCookie(cell); });
}

bool BoneManager::bIsBoneCookie(Cell cell) const {
    // The membership test comes first, so the floor is read only for the bone's own cells and a
    // neighbour beyond them counts as uncovered.
    return Contains(OccupyPos, cell) && IsAnyOf(M_GamePlay::Instance->FloorPool[cell]->SquareState_Down,
                                                M_SquareState::BoneCookie1, M_SquareState::BoneCookie2);
}

void BoneManager::CollectBoneCookie(int slot) {
    flight::Register(object());
    LevelSounds::PlayAudio(M_AudioName::SpecialItemDrop_Start);
    // Hidden rather than destroyed: this object is the key under which the flight is registered,
    // and FlyBone unregisters it on landing.
    object()->SetActive(false);

    const Ref<Object> flier = PoolMaster::SpawnItem(PoolType::BoneFly, object()->position());
    flier->SetScale(OccupyPos.size() == 2 ? 1 : kLargeBoneScale);
    const float tossSeconds = rescue::Toss(flier, *flier->GetInChildren<Skeleton>(), "gutou_RC");
    delayCall(this, tossSeconds, [this, flier, slot] { FlyBone(flier, slot); });
}

void BoneManager::FlyBone(Ref<Object> flier, int slot) {
    const Ref<Object> trail = PoolMaster::SpawnItem(PoolType::fx_binggan_tuowei, flier->position());
    PoolMaster::SetFollowTarget(trail, flier);
    flier->GetInChildren<Skeleton>()->Play("gutou_XH", true);
    rescue::Fly(flier, slot, [bone = object(), flier, trail] {
        flight::Unregister(bone);
        PoolMaster::DespawnItem(trail);
        PoolMaster::DespawnItem(flier);
    });
}

void BoneManager::CleanBoneCookie() {
    // The scale and the destruction share one duration, so the object goes just as it reaches zero
    // size.
    tween::Scale(object(), 0.0f, kVanishSeconds).SetEase(Ease::InBack);
    DestroyAfter(object(), kVanishSeconds);
}

}  // namespace quintaro
