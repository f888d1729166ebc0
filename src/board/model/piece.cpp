/*
 * Runs the life of a piece on the board: it binds its parts, finds its cell, moves each frame and
 * leaves the list of flying things when destroyed. `Awake` gathers the parts from the "Item"
 * child, and `Start` fills in a missing cell. A falling piece first follows its sideways motion
 * and goes on to its queued fall only when that lets it.
 */
#include "board/model/piece.h"

#include "board/engine/game_play.h"
#include "board/model/dragon_view.h"
#include "board/model/geometry.h"
#include "board/model/square.h"
#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(ItemManager);

void ItemManager::Bind(Binder& bind) {
    bind.Field("kind", ItemType);
    bind.Field("colour", m_Color);
    bind.Field("power", m_Power);
    bind.Field("icing", isIcing);
    bind.Field("flierPictures", m_batSprChange);
    bind.Field("linePictures", m_newSprChange);
    bind.Field("colourPictures", m_sprites);
    bind.Field("icingPicture", m_sprite_Icing);
    bind.Field("scorchedPicture", m_ScorechedSprite);
    bind.Field("effect", m_kEffectObj);
    bind.Field("skeleton", m_ItemAnimation);
    bind.Field("countdown", m_BombPower);
    bind.Field("dragon", m_DragonManager);
}

void ItemManager::Awake() {
    object()->tag = "Items";
    m_itemTransform = object()->Child("Item");
    m_spriteRenderer = m_itemTransform->Get<Sprite>();
    animation = m_itemTransform->Get<Animation>();
    // A skeleton bound in the template wins over the one on the child.
    if (!m_ItemAnimation) m_ItemAnimation = m_itemTransform->Get<Skeleton>();
    SetCommonEffectObjState(false);
}

void ItemManager::Start() {
    RefreshDragon();
    // Whoever made it may have stood it on its cell without saying which.
    const bool isBooked = M_GamePlay::Instance && M_GamePlay::Instance->CheckGetItem(cell) == Ref<ItemManager>(this);
    // The default cell is also a real one, so it counts as unset only if the board has not booked
    // this piece there and no fall is queued.
    if (cell == Cell{} && !isBooked && !HasFallQueued()) cell = CellAt(object()->localPosition());
}

void ItemManager::Update() {
    if (isDrop_ && !FollowSidewaysMotion()) return;
    if (HasFallQueued()) Fall();
    UpdateHints();
}

void ItemManager::OnDestroy() {
    constexpr float kGraceSeconds = 0.3f;
    const Ref<M_GamePlay> board = M_GamePlay::Instance;
    // The wait is set only if the piece was still listed as flying; other pieces leave it alone.
    if (board && std::erase(board->flyItems, object()) > 0) board->gameoverWaitTime = kGraceSeconds;
}

bool ItemManager::CanItemMove() const {
    const Ref<SquareManager> square = M_GamePlay::Instance->CheckGetSquare(CellAt(object()->localPosition()));
    return square && square->CanMove;
}

void ItemManager::waitFlying(bool isLastState) {
    // Kinds above `Specail` are listed only in their last state. `OnDestroy` takes the entry out
    // again.
    if (isLastState || ItemType <= M_ItemType::Specail) AddUnique(M_GamePlay::Instance->flyItems, object());
}

void ItemManager::ResetNormalItem() {
    ++takeovers_;
    ItemType = M_ItemType::Normal;
    AnimState = M_ItemAnimState::stay;
    m_Power = 1;
    isCollectSpecail = isDrop_ = isHinting = false;
    index = 0;
    DropState = FallClip::Straight;
    Path_DropList.clear();
}

}  // namespace quintaro
