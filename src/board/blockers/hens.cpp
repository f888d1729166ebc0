/*
 * Carries out the end-of-turn round of the hens that were hit. The board is set waiting for a
 * fixed time while each hen picks a target, leaves an egg on its old cell, flies and lands. The
 * chosen cell is kept in the hen's `EggBearPos` and also added to the finder's shared
 * `UseredTarget` list, which keeps the hens of one round apart.
 */
#include "board/blockers/hens.h"

#include "board/blockers/stone_manager.h"
#include "board/effects/board_access.h"
#include "board/effects/effect_curves.h"
#include "board/engine/match_finder.h"
#include "board/engine/target_finder.h"
#include "board/model/board_builder.h"
#include "board/model/board_templates.h"

namespace quintaro {

namespace {

/// Covers the latest take-off, the flight and the landing.
constexpr float kStepSeconds = 2.64f;
constexpr float kFlightSeconds = 1;
constexpr float kSitDownDelay = 0.5f;
constexpr float kSquashSeconds = 0.3f;

}  // namespace

bool Hens::RunEndOfTurn() {
    if (ActiveHens.empty()) return false;
    bool isFirst = true;
    // The list is emptied before any hen starts, so one added meanwhile waits for the next call.
    // Hens that no longer exist are skipped; the first one left starts at once, the others up to
    // 0.3 seconds later.
    for (const Ref<StoneManager> hen : std::exchange(ActiveHens, {})) {
        if (hen) hen->BearEggs(std::exchange(isFirst, false) ? 0 : Random::Range(0.0f, 0.3f));
    }
    owner().waitTime = kStepSeconds;
    owner().ChangeState(M_GameState::waitToCheck);
    return true;
}

void Hens::HensBearEgg(StoneManager& hen) {
    hen.EggBearPos = owner().finder().targets.FindNormalTarget();
    if (!hen.EggBearPos) {
        Log::Info("A hen found no piece to land on");
        delayCall(hen, kSitDownDelay, [&hen] { hen.Land(); });
        return;
    }
    // Two hens must never choose one cell.
    AddUnique(owner().finder().targets.UseredTarget, *hen.EggBearPos);
    PoolMaster::SpawnItem(PoolType::EggBorn, hen.object()->position());
}

void Hens::BearEgg(Cell cell) {
    owner().FloorPool[cell]->setState_Upper(M_SquareState::Normal);
    owner().builder.Place(Templates().m_SpecialItems.dragon, cell);
    // Unlike the hen, the egg can fall.
    owner().m_guarded_code_for_create_new = true;
}

void Hens::HenFlyEffect(Ref<StoneManager> hen, Cell target) {
    const Ref<Object> object = hen->object();
    const Vec3 start = object->localPosition();
    const Vec3 end = RestPosition(target);
    // The path peaks at 60 percent of the way, raised by a quarter of the distance: a flight from
    // (0, 0) to (4, 0) passes through (2.4, 1).
    const Vec3 apex = Lerp(start, end, 0.6f) + Vec3(0, glm::distance(start, end) / 4, 0);
    tween::LocalMoveAlong(object, {start, apex, end}, kFlightSeconds).SetEase(Ease::InSine).OnComplete(hen, [hen] {
        hen->Land();
    });
    tween::Scale(object, 1.2f, kFlightSeconds).SetEase(curves::Curve_HenFly_Scale);
}

void Hens::HenLandDestroy(StoneManager& hen) {
    // The cell is read from where the hen now stands, so this must run after the flight has ended.
    const Cell cell = CellOf(hen.object());
    const Ref<ItemManager> self = hen.Get<ItemManager>();
    const Ref<ItemManager> squashed = std::exchange(owner().ItemPool[cell], self);
    self->cell = cell;
    owner().FloorPool[cell]->setState_Upper(M_SquareState::Item_Hen);
    // The pool already holds this hen if it never left its cell, and it must not squash itself.
    if (!squashed || squashed == self) return;
    squashed->HenDestroy();
    // The squashed piece has already left the pool; only its object lingers for the effect.
    DestroyAfter(squashed->object(), kSquashSeconds);
}

}  // namespace quintaro
