/*
 * Draws one cell of a coconut field and counts down its flower's petals. ImageSetting shapes the
 * slab from the field's cells and InitFlower sets the count; both come before any strike.
 * DisappearOnePetal then reports when the flower is bare, and Vanish removes the view after the
 * owner has decided to clear the cell.
 */
#include "board/blockers/coconut_view.h"

#include "board/engine/game_play.h"
#include "board/model/piece.h"
#include "core/effects/pool_master.h"
#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(SingleCocoManager);

namespace {

/// Fewer petals than this are set out as if the others had fallen.
constexpr int kLeastPetalPlaces = 3;
constexpr float kPetalEffectSeconds = 1;
constexpr float kVanishSeconds = 0.25f;

}  // namespace

Ref<SingleCocoManager> SingleCocoManager::At(Cell cell) {
    const Ref<ItemManager> piece = M_GamePlay::Instance->CheckGetItem(cell);
    return piece ? piece->Get<SingleCocoManager>() : nullptr;
}

void SingleCocoManager::Bind(Binder& bind) {
    bind.Field("objImg", objImg);
    bind.Field("links", links);
    bind.Field("lines", lines);
    bind.Field("cross", cross);
    bind.Field("yellowFlowerAnim", yellowFlowerAnim);
    bind.Field("petals", petals);
}

void SingleCocoManager::ImageSetting(std::span<const Cell> field, Cell cell) {
    objImg.Show(field, cell);
    for (size_t i = 0; i < kCorners.size(); ++i) links[i]->SetActive(TouchesOnlyAtCorner(field, cell, kCorners[i]));
    // Each cell draws just the seams above it and to its right, so two neighbours never draw the
    // same one twice.
    lines[0]->SetActive(Contains(field, Towards(cell, Forward::Up)));
    lines[1]->SetActive(Contains(field, Towards(cell, Forward::Right)));
    cross->SetActive(OutlineAt(field, cell, {1, 1}) == Outline::None);
}

void SingleCocoManager::InitFlower(int count) {
    petalCount = std::min(count, SizeOf(petals));
    // Five petals stand 72 degrees apart, but two stand 120 apart, as if a third had fallen. The
    // minimum also keeps a count of zero from dividing by zero.
    const float degreesApart = 360.0f / static_cast<float>(std::max(petalCount, kLeastPetalPlaces));
    for (int i = 0; i < SizeOf(petals); ++i) {
        petals[i]->SetActive(i < petalCount);
        petals[i]->SetAngle(-degreesApart * static_cast<float>(i));
    }
}

void SingleCocoManager::Unfold(float delay) {
    delayCall(this, delay, [this] { PlayThenSway("cf0"); });
}

// Takes petals from the highest index down, the reverse of how InitFlower lays them out. With one
// left, petal 0 goes, the smoke effect plays and the result is true. A flower that is already bare
// returns true without any effect.
bool SingleCocoManager::DisappearOnePetal() {
    if (petalCount == 0) return true;
    const Ref<Object> petal = petals[--petalCount];
    petal->SetActive(false);
    const PoolType effect = petalCount > 0 ? PoolType::fx_chocolate_lizi : PoolType::fx_chocolate_smoke;
    PoolMaster::DespawnAfter(PoolMaster::SpawnItem(effect, petal->position()), kPetalEffectSeconds);
    PlayThenSway("cf1");
    return petalCount == 0;
}

void SingleCocoManager::Shiver() {
    PlayThenSway("cf2");
}

void SingleCocoManager::Vanish() {
    // The object outlives this call by a quarter of a second, and must not catch the pointer while
    // it shrinks.
    object()->catchesPointer = false;
    yellowFlowerAnim->Play("xs");
    tween::Scale(object(), 0.0f, kVanishSeconds).SetEase(Ease::InQuad);
    DestroyAfter(object(), kVanishSeconds);
}

void SingleCocoManager::PlayThenSway(const char* clip) {
    yellowFlowerAnim->Play(clip);
    yellowFlowerAnim->PlayQueued("xh");
}

}  // namespace quintaro
