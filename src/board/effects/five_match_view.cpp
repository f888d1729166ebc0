/*
 * Drives the view of a five-match piece from rest through hint to explosion. setAnimation stores
 * cell, colour and combination, which the clip event later hands to the colour clear.
 */
#include "board/effects/five_match_view.h"

#include "board/effects/board_access.h"
#include "board/engine/colour_clear.h"
#include "core/util/clip_names.h"
#include "core/util/scene_helpers.h"

namespace quintaro {

namespace clips = M_Functions::AniamtionAction;

REGISTER_COMPONENT(MultyExPlosionEffect_5);
REGISTER_COMPONENT(Item_SquareMarchManager);

void MultyExPlosionEffect_5::Awake() {
    m_animation = Get<Skeleton>();
    m_animation->onEvent.Connect(this, [this](const TrackEntry&, const std::string& event) {
        if (event == "yuanjian_tiao") TheBoard().colourClear.FiveMarchShine(m_pos, color, marchIndex);
        if (event == "zhen_big") M_Functions::ShakeCamera(1);
    });
    m_animation->onComplete.Connect(this, [this](const TrackEntry& entry) {
        // Clips whose name begins with `baozha_5` end the piece, except the loop
        // `baozha_xunhuan_5`, which completes every round. The parent is destroyed because this
        // component sits on the piece's child.
        if (entry.name().starts_with(clips::baozha_5) && entry.name() != clips::baozha_xunhuan_5)
            Destroy(object()->parent());
    });
}

void MultyExPlosionEffect_5::setAnimation(std::string_view clip, bool loop, Cell cell, M_ItemColor colour,
                                          ExplosionCode code) {
    // The fields are set before the clip starts, since its event reads them.
    m_pos = cell;
    color = colour;
    marchIndex = code;
    m_animation->Play(clip, loop);
}

// The rest loop is queued behind the hint, so the piece comes back to rest by itself. A second
// call during the hint returns false, because the hint is then the current clip.
bool MultyExPlosionEffect_5::Hint() {
    if (!m_animation || m_animation->ClipName() != clips::xunhuan_5) return false;
    m_animation->Play(clips::hint_5);
    m_animation->Queue(clips::xunhuan_5, true);
    return true;
}

// Time scale 0 freezes the skeleton on its pose until something else sets the scale.
void Item_SquareMarchManager::Start() {
    Get<Skeleton>()->timeScale = 0;
}

}  // namespace quintaro
