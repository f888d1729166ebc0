/*
 * Runs an item that covers two by two cells and leaves in one of two ways. CheckFree sends it off
 * once none of its cells is frozen, and the events in that exit clip drive the shared cloud cover
 * and the hidden cells; endCloud plays a different exit, which does not listen to events. Both end
 * in Vanish. setItemPosition must come before CheckFree, because an empty list of cells would
 * count as free.
 */
#include "board/blockers/sky_view.h"

#include "board/blockers/cloud_cover.h"
#include "board/engine/game_play.h"
#include "board/model/geometry.h"
#include "board/model/square.h"
#include "core/sound/level_sounds.h"
#include "engine/engine.h"
#include "level/rules/hidden_cells.h"
#include "level/rules/level_manager.h"

namespace quintaro {

REGISTER_COMPONENT(PendItemManager);

namespace {

constexpr int kFoundSunOrder = 410;
constexpr float kRiseSeconds = 0.45f;
constexpr float kLongestExitSeconds = 2.25f;
constexpr float kDropInSeconds = 0.5f;
constexpr float kCloudSoundDelay = 0.35f;

CloudCover& Cover() {
    return M_GamePlay::Instance->cloudCover;
}

}  // namespace

void PendItemManager::Bind(Binder& bind) {
    bind.Field("m_animation", m_animation);
    bind.Field("m_faceAnimation", m_faceAnimation);
    bind.Field("mark", mark_);
}

void PendItemManager::setItemPosition(Cell corner) {
    // Half a cell on from the corner is the middle of the square: corner (3, 4) gives (3.5, 4.5).
    object()->SetLocalPosition(IndexToPixel(ToVec2(corner) + 0.5f));
    m_checkPositions = CellsOfRectangle(corner, 2, 2);
}

bool PendItemManager::CheckFree() {
    const auto frozen = [](Cell cell) { return M_GamePlay::Instance->FloorPool[cell]->isFrozen; };
    // One frozen cell of the four is enough to keep it. After the first success the answer is
    // false, so the exit cannot start twice.
    if (isCollected || std::ranges::any_of(m_checkPositions, frozen)) return false;
    isCollected = true;
    Destroy(mark_);

    const Ref<TrackEntry> exit = m_animation->Play("taiyang_tuichang");
    exit->onEvent.Connect(this, [this](const TrackEntry&, const std::string& event) { state_Event(event); });
    exit->onComplete.Connect(this, [this](const TrackEntry&) { Vanish(); });
    // Sets a limit in case the clip runs on or does not complete: its end or 2.25 s, whichever
    // comes first, calls Vanish.
    delayCall(this, kLongestExitSeconds, [this] { Vanish(); });
    tween::Move(object(), Vec3(0), kRiseSeconds).SetEase(Ease::InSine);
    object()->SetOrder(kFoundSunOrder);
    LevelSounds::PlayAudio(M_AudioName::SpecialItemDrop_Start);
    return true;
}

void PendItemManager::state_Event(const std::string& event) {
    HiddenCells& hidden = LevelManager::Instance->hidden;
    if (event == "yun") {
        Cover().StartPending();
    } else if (event == "diban_ruchang") {
        Cover().isPendingSpace = true;
        hidden.PendingSpace();
    } else if (event == "DL_yuanjian") {
        hidden.PendDropItem();
        // The flag stays up for half a second after PendDropItem. If the object goes sooner,
        // Vanish clears the flag instead.
        delayCall(this, kDropInSeconds, [] { Cover().isPendingSpace = false; });
    }
}

void PendItemManager::setCloud() {
    m_faceAnimation->object()->SetAngle(-object()->angle());
    // Both parts get one pace, so that the face keeps time with the rest.
    const float pace = Random::Looks().Range(0.9f, 1.1f);
    for (Ref<Skeleton> part : {m_animation, m_faceAnimation}) {
        part->Play("yun_xunhuan", true);
        part->timeScale = pace;
    }
}

Routine PendItemManager::endCloud() {
    co_await Seconds(Random::Range(0.0f, 0.15f));
    m_animation->timeScale = m_faceAnimation->timeScale = Random::Range(0.85f, 1.15f);
    m_faceAnimation->Play("yun_tuichang", false, 1);
    // Only this part's clip leads to Vanish; the face is started just before it and shares its
    // speed.
    m_animation->Play("yun_tuichang", false, 1)->onComplete.Connect(this, [this](const TrackEntry&) { Vanish(); });
    co_await Seconds(kCloudSoundDelay);
    LevelSounds::PlayAudio(M_AudioName::FoundSun);
}

/// However it goes, it must not leave the match check waiting.
void PendItemManager::Vanish() {
    Cover().isPendingSpace = false;
    Destroy(object());
}

}  // namespace quintaro
