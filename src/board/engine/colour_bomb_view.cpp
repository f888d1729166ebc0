/*
 * Shows a colour bomb as one skeleton with a ring of slice pictures, and drives the blast from its
 * clip. InitBomb sets the slices, CleanColor darkens them one at a time, and BombStart plays the
 * last clip, whose event calls Burst and whose end destroys the object. The sound begun with the
 * last slice stays in `eventInst`, so that Burst can change it.
 */
#include "board/engine/colour_bomb_view.h"

#include "board/effects/blocker_flights.h"
#include "board/effects/move_effect_manager.h"
#include "board/engine/colour_bombs.h"
#include "board/engine/game_play.h"
#include "core/save/settings.h"
#include "core/sound/audio_names.h"
#include "core/util/scene_helpers.h"
#include "engine/engine.h"

namespace quintaro {

namespace {

constexpr int kBurstOrder = 400;
constexpr float kBurstShake = 1;

}  // namespace

void ColorBombManager::Bind(Binder& bind) {
    bind.Field("m_BombAnim", m_BombAnim);
    bind.Field("m_Slices", m_Slices);
    bind.Field("m_SliceImages", m_SliceImages);
    bind.Field("m_SliceLooks", m_SliceLooks);
}

void ColorBombManager::InitBomb(Cell origin, const Slices& colours) {
    origin_ = origin;
    for (size_t slice = 0; slice < colours.size(); ++slice) {
        m_SliceImages.at(slice)->picture = m_SliceLooks.at(Num(colours[slice]));
    }
}

void ColorBombManager::CleanColor(int slice, bool isCharged) {
    const Ref<Sprite> image = m_SliceImages.at(slice);
    image->picture = m_SliceLooks.at(Num(M_ItemColor::Color_Null));
    // Finishes the earlier tween first, so that two never drive the same slice at once.
    tween::Kill(image, Finish::Yes);
    tween::Brighten(image, 1, 0.4f).From();
    m_BombAnim->Play("CF");
    m_BombAnim->Queue(isCharged ? "XH2" : "XH", true);
    if (isCharged && !M_GamePlay::Instance->isHarvest && M_GameData::getIsAudioOpen()) {
        eventInst = Audio::Play(M_AudioName::Big_Bomb, 0);
    }
}

void ColorBombManager::BombStart() {
    m_BombAnim->object()->SetOrder(kBurstOrder);
    m_Slices->SetActive(false);
    const Ref<TrackEntry> entry = m_BombAnim->Play("TC");
    entry->onEvent.Connect(this, [this](const TrackEntry&, const std::string& event) {
        // The sweep starts in the middle of the clip, while the view lives on until `onEnd`.
        if (event == "YJ_tiao") Burst();
    });
    entry->onEnd.Connect(this, [this](const TrackEntry&) { Destroy(object()); });
}

void ColorBombManager::Burst() {
    // Passes the stored cell, because TryStartNext has already erased this bomb's entry from
    // `m_ColorBombs`.
    M_GamePlay::Instance->colourBombs.ColorBombStart(origin_);
    MoveEffectManager::Instance->blockerFlights.ColorBombCollect(object()->position());
    M_Functions::ShakeCamera(kBurstShake);
    eventInst.SetParameter(1);
}

REGISTER_COMPONENT(ColorBombManager);

}  // namespace quintaro
