/*
 * Shows a piece's power as a number on the piece. The badge hangs under the piece's picture and is
 * looked up there each time. `AddPower` raises the power itself and creates a missing badge, while
 * `changePower` shows a power already changed and removes the badge below 2.
 */
#include "board/model/power_badge.h"

#include "board/model/board_templates.h"
#include "board/model/piece.h"
#include "engine/engine.h"

namespace quintaro {
namespace {

const Vec3 kPlaceOnPiece{40, -56, -0.5f};

}  // namespace

REGISTER_COMPONENT(CornerManager);

void CornerManager::Bind(Binder& bind) {
    bind.Field("text", text_);
}

Ref<CornerManager> CornerManager::Of(const ItemManager& piece) {
    for (Object* child : piece.m_itemTransform->childList()) {
        const Ref<CornerManager> badge = child->Get<CornerManager>();
        // A badge being destroyed may still be listed; reusing it would lose the number.
        if (badge && !child->doomed()) return badge;
    }
    return nullptr;
}

void CornerManager::AddPower(ItemManager& piece, int n) {
    Ref<CornerManager> badge = Of(piece);
    if (!badge) badge = Instantiate(Templates().m_Corner)->Get<CornerManager>();
    badge->setCorner(piece, n);
}

void CornerManager::setCorner(ItemManager& piece, int n) {
    piece.m_Power += n;
    text_->SetNumber(piece.m_Power);
    object()->SetParent(piece.m_itemTransform, Keep::Local);
    object()->SetLocalPosition(kPlaceOnPiece);
}

void CornerManager::changePower(int power) {
    text_->SetNumber(power);
    if (power < 2) Destroy(object());
}

}  // namespace quintaro
