/*
 * Flies collected pieces to a counter that stands on the board, either an extension area or a push
 * rocket. Both routines share `TakeOff`, which lifts the piece off and waits a moment, and
 * `Travel`, which moves, spins and shrinks it and then destroys it. The counter is told last, so
 * its display changes as the piece arrives.
 */
#include "board/effects/counter_flights.h"

#include "board/blockers/extension_areas.h"
#include "board/blockers/extension_counter.h"
#include "board/blockers/push_rocket_view.h"
#include "board/effects/board_access.h"
#include "board/effects/flight.h"

namespace quintaro {

namespace {

/// Shorter than a goal flight, and like it the shorter the higher the row.
float SecondsFrom(Ref<Object> piece) {
    // The time runs from 0.5 seconds at row 0 down to 0.3 at row `kBoardSize`; halfway up it is
    // 0.4.
    return (1 - flight::RowAt(piece->position().y) / kBoardSize) * 0.2f + 0.3f;
}

Routine TakeOff(Ref<ItemManager> piece, bool isNewCreate) {
    piece->object()->SetActive(true);
    flight::LiftOff(piece, isNewCreate);
    if (piece->ItemType != M_ItemType::Book) LevelSounds::PlayAudio(M_AudioName::Combo, "combo", 1);
    co_await Seconds(flight::TakeOffJitter());
}

Routine Travel(Ref<Object> piece, Vec3 target, float seconds, PoolType landing) {
    tween::Move(piece, target, seconds);
    flight::Spin(piece, seconds);
    tween::Scale(piece, 0.5f, seconds);
    co_await Seconds(seconds);
    if (!piece) co_return;
    PoolMaster::SpawnItem(landing, piece->position());
    LevelSounds::PlayAudio(M_AudioName::CollectItem);
    flight::Unregister(piece);
    Destroy(piece);
}

Routine FlyToArea(Ref<ItemManager> piece, Ref<ExtendBombManager> counter, bool isNewCreate) {
    const Ref<Object> object = piece->object();
    // The target is read before the first wait, so the flight can finish even if the counter
    // disappears meanwhile.
    const Vec3 target = counter->GetTargetPos();
    TheBoard().extendAreas.flyItemToExtend.push_back(object);
    co_await TakeOff(piece, isNewCreate);
    if (!piece) co_return;
    PoolMaster::SpawnItem(PoolType::ItemCollectEffect, object->position());
    co_await Travel(object, target, 1.2f * SecondsFrom(object), PoolType::ExtendCollect);
    // This also runs when `Travel` ended early because the object was gone, so the text still
    // catches up.
    if (counter) counter->RefreshText();
}

Routine FlyToRocket(Ref<ItemManager> piece, Ref<PushRocketManager> rocket, bool isNewCreate) {
    const Ref<Object> object = piece->object();
    const Vec3 target = rocket->object()->position();
    co_await TakeOff(piece, isNewCreate);
    if (!piece) co_return;
    co_await Travel(object, target, SecondsFrom(object), PoolType::fx_hjtong_guang);
    if (rocket) rocket->OnPieceArrived();
}

}  // namespace

void CounterFlights::CollectExtendItem(Ref<ItemManager> piece, Ref<ExtendBombManager> counter, bool isNewCreate) {
    StartRoutine(FlyToArea(piece, counter, isNewCreate));
}

void CounterFlights::CollectPushRocketItem(Ref<ItemManager> piece, Ref<PushRocketManager> rocket, bool isNewCreate) {
    StartRoutine(FlyToRocket(piece, rocket, isNewCreate));
}

}  // namespace quintaro
