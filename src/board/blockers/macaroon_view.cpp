/*
 * Fills a plate with coloured cakes and lets them leave one at a time. A hit takes the cake off
 * the list at once, while its animation starts after a delay, so `LeftCount` runs ahead of what is
 * seen. A leaving cake is registered as a flight until its object is destroyed.
 */
#include "board/blockers/macaroon_view.h"

#include <array>

#include "board/effects/blocker_flights.h"
#include "board/effects/board_access.h"
#include "board/effects/flight.h"

namespace quintaro {

namespace {

constexpr int kCakeColours = 3;
constexpr int kLeavingCakeOrder = 300;

}  // namespace

REGISTER_COMPONENT(MacaroonCake);
REGISTER_COMPONENT(MacaroonManager);

void MacaroonCake::InitCake(int colour) {
    colorID = colour;
    Get<Skeleton>()->SetSkin(std::to_string(colour + 1));
}

void MacaroonCake::CleanCake() {
    // Moved from the plate to the board, so that destroying the plate does not take the leaving
    // cake with it.
    object()->SetParent(TheBoard().object());
    object()->SetOrder(kLeavingCakeOrder);
    LevelSounds::PlayAudio(M_AudioName::Item_Macaron_Out);
    Get<Skeleton>()->Play("4_collect")->onComplete.Connect(this, [this](const TrackEntry&) {
        if (flight::SlotOf(Collections::Macaroon)) {
            TheEffects().blockerFlights.MacaroonCollect(object()->position(), colorID);
        } else {
            PoolMaster::SpawnItem(PoolType::ItemCollectEffect, object()->position());
        }
        Destroy(object());
    });
}

void MacaroonCake::CakeJump() {
    Get<Skeleton>()->Play("2_jump");
    Get<Skeleton>()->Queue("1_wait");
}

void MacaroonCake::OnDestroy() {
    // When the board itself is already gone, there is nothing to unregister from.
    if (M_GamePlay::Instance) flight::Unregister(object());
}

void MacaroonManager::Bind(Binder& bind) {
    bind.Field("macaroonCake", macaroonCake);
    bind.Field("PosList", PosList);
}

void MacaroonManager::InitMacaroon() {
    std::array<int, kCakeColours> counts{};
    for (const Vec2& place : PosList) {
        int colour = Random::Looks().Range(0, kCakeColours);
        // With six places the share of a colour is 2: a third draw of colour 0 becomes 1, and
        // colour 2 would wrap round to 0.
        if (counts[colour] >= SizeOf(PosList) / kCakeColours) colour = (colour + 1) % kCakeColours;
        ++counts[colour];
        const Ref<Object> cake = Instantiate(macaroonCake, object());
        // Depths run -1, -1.001, -1.002 and so on, which layers the cakes in the order of
        // `PosList`.
        cake->SetLocalPosition(Vec3(place, -1 - 0.001f * static_cast<float>(m_Cakes.size())));
        m_Cakes.push_back(cake->Get<MacaroonCake>());
        m_Cakes.back()->InitCake(colour);
    }
}

void MacaroonManager::CleanMacaroon(float delay) {
    if (m_Cakes.empty()) return;
    // The last cake in the list is the one at the front of the plate.
    const Ref<MacaroonCake> cake = m_Cakes.back();
    m_Cakes.pop_back();
    // Registered before the delay starts, so the waiting time already counts as part of the
    // flight.
    flight::Register(cake->object());
    // `wasLast` is fixed at the time of the hit. The jump loop instead reads the list when the
    // delay ends, so cakes taken in the meantime do not jump.
    delayCall(this, delay, [this, cake, wasLast = m_Cakes.empty()] {
        cake->CleanCake();
        if (wasLast) MacaroonCleaned();
        for (const Ref<MacaroonCake> other : m_Cakes) other->CakeJump();
    });
}

void MacaroonManager::MacaroonCleaned() {
    // The clip outlasts the longest delay of a hit, so no cake is still on the plate when it goes.
    Get<Skeleton>()->Play("panzi")->onComplete.Connect(this, [this](const TrackEntry&) { Destroy(object()); });
}

}  // namespace quintaro
