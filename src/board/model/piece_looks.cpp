// The pictures of a piece, its power and its event badge.

#include "board/model/board_templates.h"
#include "board/model/piece.h"
#include "board/model/power_badge.h"
#include "core/events/level_events.h"
#include "core/save/monthly_events.h"
#include "core/tasks/task_manager.h"
#include "core/tuning/vals.h"
#include "engine/engine.h"

namespace quintaro {

// An empty picture or a piece without a `Sprite` changes nothing, so callers need not check for
// either.
void ItemManager::ShowPicture(const Picture& picture) {
    if (m_spriteRenderer && picture) m_spriteRenderer->picture = picture;
}

void ItemManager::MakeLinePiece(M_ItemType kind) {
    ItemType = kind;
    const size_t look = kind == M_ItemType::FourMarch_Row ? 0 : 1;
    if (look < m_newSprChange.size()) ShowPicture(m_newSprChange[look]);
}

void ItemManager::setSprite() {
    if (m_sprites.empty()) return;
    // A blessed piece counts as red.
    const M_ItemColor shown = m_Color == M_ItemColor::Color_Bless ? M_ItemColor::Color_R : m_Color;
    // Colours without a picture of their own fall back to that of `Color_B`. The list starts at
    // colour 1, hence the -1.
    ShowPicture(m_sprites.at(Num(IsPieceColour(shown) ? shown : M_ItemColor::Color_B) - 1));
}

void ItemManager::setSquareMarch() {
    ShowPicture(Vals::Inst().getBatSprCfg(m_Color)._sprBase);
    // One above `kPieceOrder`, so it is drawn over neighbours at rest.
    m_itemTransform->SetOrder(kPieceOrder + 1);
}

void ItemManager::BeScoreched() {
    m_Color = M_ItemColor::Color_specail_Scoreched;
    ShowPicture(m_ScorechedSprite);
}

void ItemManager::SetIcing(bool force) {
    if (isIcing || force) ShowPicture(m_sprite_Icing);
}

void ItemManager::SetItemLayer(int order) {
    m_itemTransform->SetOrder(order);
}

void ItemManager::ResetItemLayer() {
    m_itemTransform->SetOrder(std::nullopt);
}

void ItemManager::SetCommonEffectObjState(bool show) {
    if (ItemType == M_ItemType::Doughnut && m_kEffectObj) m_kEffectObj->SetActive(show);
}

void ItemManager::tryChangePower(int n) {
    m_Power += n;
    // A bomb box leaves before the lower limit, because its power is a countdown and may go below
    // 1. For others, a power of 3 changed by -5 ends at 1, and the badge then removes itself.
    if (ItemType == M_ItemType::BombBox) return ShowCountdown();
    m_Power = std::max(m_Power, 1);
    if (const Ref<CornerManager> badge = CornerManager::Of(*this)) badge->changePower(m_Power);
}

void ItemManager::TryCleanPower() {
    // A power of 4 is changed by -3, which leaves 1 and takes the badge away.
    if (m_Power > 1 && ItemType != M_ItemType::BombBox) tryChangePower(1 - m_Power);
}

void ItemManager::SetSymbol() {
    if (m_SymbolGo) return;
    m_SymbolGo = Instantiate(Templates().m_Symbol, m_itemTransform)->Get<Sprite>();
    PieceMark mark;
    LevelEvents().pieceMark(mark);
    // If the event names no picture, the template's own stays.
    if (!mark.picture.empty()) m_SymbolGo->picture = Picture(mark.picture);
}

void ItemManager::SetSymbolLayer() {
    if (m_SymbolGo) m_SymbolGo->object()->SetOrder(std::nullopt);
}

void ItemManager::ClearSymbol() {
    if (!m_SymbolGo) return;
    // Emptying the field lets `SetSymbol` add a new mark later and keeps a second call from
    // counting again. The counter is asked for now, not remembered from when the mark was set.
    Destroy(std::exchange(m_SymbolGo, nullptr)->object());
    PieceMark mark;
    LevelEvents().pieceMark(mark);
    if (mark.counter) LF_TaskManager::GetInstance().AddData(*mark.counter);
}

}  // namespace quintaro
