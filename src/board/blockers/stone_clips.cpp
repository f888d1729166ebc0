// The clips of the blockers that act by themselves, and what their events set off.

#include "board/blockers/stone_manager.h"

#include "board/blockers/cream_boxes.h"
#include "board/blockers/hens.h"
#include "board/blockers/ice_creams.h"
#include "board/effects/blocker_flights.h"
#include "board/effects/board_access.h"
#include "board/engine/piece_factory.h"
#include "level/rules/hand_outs.h"

namespace quintaro {

namespace {

// The hen is lifted to this order in BearEggs and put back by ResetItemLayer, kLandingSeconds
// after the "YJxiaoshi" event.
constexpr int kFlyingHenOrder = kPieceOrder + 50;
constexpr float kLandingSeconds = 0.3f;

const char* SpreadClip(Forward way) {
    switch (way) {
        case Forward::Up: return "up";
        case Forward::Down: return "down";
        case Forward::Left: return "left";
        default: return "right";
    }
}

}  // namespace

void StoneManager::IceCreamBlast() {
    PlayThenLoop("chufa", "huxi");
}

void StoneManager::ChemicalBottleBlast() {
    PlayThenLoop("CF", RandomSide() > 0 ? "XH_1" : "XH_2");
}

// Starts the take-off; the flight itself hangs on EggBearPos, which state_End reads when "1_qifei"
// completes. With a place set, the hen loops "2_feifeifei" and HenFlyEffect takes over; without
// one, nothing follows from here.
void StoneManager::BearEggs(float waitTime) {
    delayCall(this, waitTime, [this] {
        m_animation->Play("1_qifei");
        m_itemManager->SetItemLayer(kFlyingHenOrder);
        TheBoard().hens.HensBearEgg(*this);
    });
}

void StoneManager::Land() {
    PlayThenLoop("3_jiangluo", "wait");
}

void StoneManager::SantaGiftPCing() {
    PlayThenLoop("hezi_1_TC", "hezi_3_XH");
}

void StoneManager::ChangeLampState() {
    isLampOn = true;
    m_animation->SetSkin("lit");
    m_animation->Play("CF");
}

// The length of the spread clip also times the shrinking, so the old piece reaches zero size as
// the clip ends. A null `replaced` skips the shrinking, and the jelly still plays its clip.
void StoneManager::SetJellyAnim(Forward way, Ref<Object> replaced) {
    JellyDestroyObject = replaced;
    if (replaced) {
        replaced->catchesPointer = false;
        tween::Scale(replaced, 0.0f, m_animation->ClipLength(SpreadClip(way))).SetEase(Ease::InQuad);
    }
    // PlayThenLoop answers the entry of the spread clip, so the handler hangs on that clip and not
    // on the "XH" loop queued behind it.
    PlayThenLoop(SpreadClip(way), "XH")->onComplete.Connect(this, [this](const TrackEntry&) {
        Destroy(JellyDestroyObject);
    });
}

void StoneManager::YellowFlowerBlast() {
    m_animation->Play("XH", true);
}

Ref<Skeleton> StoneManager::YellowFlowerShrink() {
    m_animation->Play("CF");
    return m_animation;
}

// These are event names, not clip names, although "chufa" and "CF" occur as both; state_End is the
// one that compares clip names.
void StoneManager::state_Event(const std::string& event) {
    M_GamePlay& board = TheBoard();
    if (event == "YJxiaoshi") {
        board.hens.HenLandDestroy(*this);
        delayCall(this, kLandingSeconds, [this] { m_itemManager->ResetItemLayer(); });
    } else if (event == "chufa") {
        board.iceCreams.IceCreamBlast(CellOf(object()));
        LevelSounds::PlayAudio(M_AudioName::Item_Icecream_Blast);
    } else if (event == "CF") {
        board.creamBoxes.ChemicalBottleBlast(this);
    } else if (event == "bianse") {
        ShowGlazeSplash();
    } else if (event == "baozha") {
        ReleaseProduct();
    } else if (event == "CX_yuanjian") {
        TheLevel().handOuts.PositiveCreate_SantaGift();
    } else if (event == "titu" || event == "shijian01") {
        TheEffects().blockerFlights.PearlCollect(position(), event == "shijian01");
    }
}

void StoneManager::state_End(const std::string& clip) {
    if (clip == "exit" || clip == "jumpbox") Destroy(object());
    // Other kinds play a clip called "CF" too, such as the lamp and the yellow flower, so without
    // the type check they would burst here as well.
    if (clip == "CF" && m_itemManager->ItemType == M_ItemType::CookieMaker) ClearBlock();
    if (clip == "1_qifei" && EggBearPos) {
        m_animation->Play("2_feifeifei", true);
        TheBoard().hens.HenFlyEffect(this, *EggBearPos);
    }
}

void StoneManager::ReleaseProduct() {
    // The box may have begun to fall since it was hit; the product takes the cell that it is booked on.
    const Cell cell = m_itemManager->cell;
    // If the cell is now booked for another piece, no product is made, but the box still bursts.
    // Burst destroys the object, so it has to come last.
    if (TheBoard().CheckGetItem(cell) == m_itemManager) TheBoard().factory.DeriveARandomItem(cell);
    Burst(PoolType::fx_qidai_bomb);
}

}  // namespace quintaro
