/*
 * Plays a bolt's clip and lets the clip time the strike: its "launch" event makes the special
 * piece, and its end removes the bolt.
 */
#include "level/skill/lightning.h"

#include "board/engine/colour_clear.h"
#include "board/engine/game_play.h"
#include "core/sound/level_sounds.h"
#include "core/util/functions.h"
#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(LightManager);

void LightManager::setAnimation(ExplosionCode code, Cell target, bool isHarvest) {
    namespace Clips = M_Functions::AniamtionAction;
    const Ref<TrackEntry> bolt = Get<Skeleton>()->Play(isHarvest ? Clips::harvestLightning : Clips::lighting_5);
    // Gives a speed between about 0.45 and 0.55, so that bolts started together do not strike in
    // step.
    bolt->timeScale = Random::Range(0.9f, 1.1f) / 2;
    bolt->onEvent.Connect(this, [code, target](const TrackEntry&, const std::string& event) {
        if (event != "launch") return;
        M_GamePlay::Instance->colourClear.resetFiveMarchExplosionItems(code, target, true);
        LevelSounds::PlayAudio(M_AudioName::Explosion, "explosion", 3);
    });
    bolt->onComplete.Connect(this, [this](const TrackEntry&) { Destroy(object()); });
}

}  // namespace quintaro
