// The pieces that have a life of their own: collectables, magic bottles, dragons, bird eggs and clowns.

#include "board/blockers/magic_bottles.h"
#include "board/engine/game_play.h"
#include "board/model/dragon_view.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "core/sound/level_sounds.h"
#include "engine/engine.h"

namespace quintaro {
namespace {

constexpr const char* kBottleClips[kColourCount] = {"pingzi_XH_lv",       "pingzi_xunhuan_huang",
                                                    "pingzi_xunhuan_lan", "pingzi_xunhuan_hong",
                                                    "pingzi_xunhuan_lv2", "pingzi_xunhuan_cheng"};
/// By how full the bottle is, from 1.
constexpr const char* kFillClips[] = {"pingzi_XH_lv_TZ", "pingzi_XH_lv2_TZ", "pingzi_XH_lv3_TZ"};
// Two entries are enough, because `EndBottleClip` destroys a full bottle when its last fill clip
// ends, so it has no rest to play.
constexpr const char* kFilledRestClips[] = {"pingzi_XH_lv2", "pingzi_XH_lv3"};
constexpr int kFullBottle = 3;
constexpr int kFullBottleLift = 500;

}  // namespace

// Connects only on the first call, as a second pair of handlers would deal with every finished
// clip twice. The kind is looked up when a clip ends, not when the handler is connected.
void ItemManager::ListenToSkeleton() {
    if (std::exchange(isListening_, true)) return;
    m_ItemAnimation->timeScale = Random::Range(0.95f, 1.05f);
    m_ItemAnimation->onEvent.Connect(this, [this](const TrackEntry&, const std::string& event) { state_Event(event); });
    m_ItemAnimation->onComplete.Connect(this, [this](const TrackEntry& clip) {
        ItemType == M_ItemType::BombBox ? EndBombClip(clip.name()) : EndBottleClip(clip.name());
    });
}

// For a bottle `look` is both the colour and, less one, the index of its clip: 3 plays
// `kBottleClips[2]`. The fill goes back to 0 with it.
void ItemManager::setSpecialAnim(int look) {
    if (IsPieceColour(As<M_ItemColor>(look))) {
        m_Color = As<M_ItemColor>(look);
        magicPower = 0;
        m_ItemAnimation->Play(kBottleClips[look - 1], true);
        SetMagicBottle();
    } else if (look == Num(Collections::Specail_P)) {
        m_ItemAnimation->Play("mao_xh", true);
    } else if (look == Num(Collections::Specail_B)) {
        m_ItemAnimation->Play("hezi_2_XH", true);
    }
}

void ItemManager::SetMagicBottle() {
    ListenToSkeleton();
}

// The third dose fills the bottle: from 2, `magicPower` becomes 3, `kFillClips[2]` plays, the
// bottle is lifted and `magicBottleClean` runs. A fourth call returns at once. Pieces of another
// kind or colour count the dose but show nothing.
void ItemManager::AddMagic() {
    if (magicPower >= kFullBottle) return;
    if (isFiveDance) StopFiveMarchDance();
    ++magicPower;
    if (ItemType != M_ItemType::Specail || m_Color != M_ItemColor::Color_G) return;
    m_ItemAnimation->Play(kFillClips[magicPower - 1]);
    if (magicPower < kFullBottle) return;
    m_itemTransform->SetOrder(m_itemTransform->order() + kFullBottleLift);
    M_GamePlay::Instance->magicBottles.magicBottleClean();
}

// Looping clips report their ends too, so only the fill clip of the present power counts. The test
// for 0 comes first because the index would be -1, and the full bottle returns before
// `kFilledRestClips`, which has no entry for it.
void ItemManager::EndBottleClip(const std::string& clip) {
    if (magicPower == 0 || clip != kFillClips[magicPower - 1]) return;
    if (magicPower == kFullBottle) return Destroy(object());
    m_ItemAnimation->Play(kFilledRestClips[magicPower - 1], true);
}

void ItemManager::RefreshDragon() {
    using enum M_ItemColor;
    if (ItemType != M_ItemType::Dragon || !Between(m_Color, Color_Dragon1, Color_Dragon3)) return;
    m_itemTransform->Child("DragonNest")->SetActive(m_Color == Color_Dragon1);
    m_itemTransform->Child("DragonEgg")->SetActive(m_Color != Color_Dragon3);
    m_DragonManager->object()->SetActive(m_Color == Color_Dragon3);
}

// `m_Color` is the stage of growth. The last stage is collected instead of raised, so the colour
// never runs past `Color_Dragon3`.
void ItemManager::DragonLevelUp() {
    if (ItemType == M_ItemType::Dragon && m_Color == M_ItemColor::Color_Dragon3) {
        m_DragonManager->DragonCollect();
    } else if (ItemType == M_ItemType::Dragon) {
        m_Color = Plus(m_Color, 1);
        m_DragonManager->EggBreak(m_DragonManager->object()->position());
        RefreshDragon();
    }
    // The row comes from the position, since `cell` already names the end of a fall that is still
    // under way.
    object()->SetDepth(RowDepth(CellAt(object()->localPosition()).y));
}

// The kind is tested first, so that `isHatched` is set on eggs alone and an egg hatches once.
void ItemManager::BirdEggHatch() {
    if (ItemType != M_ItemType::BirdEgg || std::exchange(isHatched, true)) return;
    m_itemTransform->Child("DragonEgg")->SetActive(false);
    m_DragonManager->object()->SetActive(true);
    m_DragonManager->EggBreak(m_DragonManager->object()->position());
    LevelSounds::PlayAudio(M_AudioName::Voice_Egg);
    m_DragonManager->DragonCollect();
}

// After a fall the count is 3, so the third call is true; after a flight it is 2, so the second
// is. It stays true until `CookieClownFly` or a new fall sets the count again.
bool ItemManager::IsCookieClownReadyFly() {
    return --CookieClownCurrentStep <= 0;
}

void ItemManager::CookieClownFly() {
    CookieClownCurrentStep = CookieClownFlyStep;
    m_ItemAnimation->Play("chufa");
    m_ItemAnimation->Queue("huxi", true);
}

}  // namespace quintaro
