/*
 * Places macaroon plates and decides which of them a clear hits. `CheckMacaroonClean` matches the
 * cleared cells against each plate and passes a hit to `CleanMacaroonOnce`, which takes a single
 * cake however many cells matched. When the last cake is taken, the plate's cells are freed and
 * its record is erased, although the view may still be playing its farewell.
 */
#include "board/blockers/macaroons.h"

#include <algorithm>

#include "board/blockers/macaroon_view.h"
#include "board/effects/board_access.h"
#include "board/engine/piece_removal.h"
#include "board/model/board_templates.h"
#include "core/tasks/task_manager.h"

namespace quintaro {

namespace {

/// A cleared piece hits from beside the plate; anything else must strike the plate itself.
bool Hits(const CheckEntry& entry, const MacaroonItem& macaroon) {
    if (entry.kind == M_ItemType::Macaroon) return macaroon.Covers(entry.cell);
    if (entry.kind >= M_ItemType::Specail || !macaroon.Touches(entry.cell)) return false;
    const Ref<SquareManager> square = TheBoard().CheckGetSquare(entry.cell);
    const Ref<ItemManager> piece = TheBoard().CheckGetItem(entry.cell);
    // A neighbouring cell counts only if it has no lock and its piece is gone or marked as
    // removed; a clear that merely broke a lock does not reach the plate.
    return square && !square->IsInLock() && (!piece || piece->MarkRemoved);
}

}  // namespace

bool MacaroonItem::Covers(Cell cell) const {
    const Cell offset = cell - origin;
    // A plate with origin (2, 3) covers x 2 to 3 and y 3 to 4.
    return Between(offset.x, 0, 1) && Between(offset.y, 0, 1);
}

bool MacaroonItem::Touches(Cell cell) const {
    // For origin (2, 3), cell (4, 3) touches through (3, 3), while (4, 5) meets the plate only
    // diagonally and does not.
    return std::ranges::any_of(Neighbours(cell), [this](Cell next) { return Covers(next); });
}

Ref<Object> Macaroons::CreateMacaroon(Cell origin) {
    const Ref<Object> plate = Instantiate(Templates().m_SpecialItems.macaroon, object());
    // The half-cell shift centres the view on its four cells: origin (2, 3) is drawn at (2.5,
    // 3.5).
    plate->SetLocalPosition(Vec3(IndexToPixel(ToVec2(origin) + Vec2(0.5f)), RowDepth(origin.y)));
    m_Macaroons.push_back({origin, plate->Get<MacaroonManager>()});
    m_Macaroons.back().m_Manager->InitMacaroon();
    return plate;
}

void Macaroons::CheckMacaroonClean(const std::vector<CheckEntry>& entries, Vec2 centre, bool isColorBomb,
                                   ExplosionCode code) {
    // A colour bomb's calls share this list, so one chain takes at most one cake per plate through
    // its entries; the next ordinary clear resets it.
    if (!isColorBomb) checkedMacaroon.clear();
    // Runs backwards because the hit may erase the current plate from the list. The copy below
    // stays valid after that erasure.
    for (int i = SizeOf(m_Macaroons) - 1; i >= 0; --i) {
        const MacaroonItem macaroon = m_Macaroons[i];
        if (Contains(checkedMacaroon, macaroon.origin)) continue;
        if (entries.empty()) {
            // Without entries, only a colour bomb or the `FiveFive` combination hits, and then
            // every plate not yet noted is struck.
            if (!isColorBomb && code != ExplosionCode::FiveFive) continue;
        } else {
            if (std::ranges::none_of(entries, [&](const CheckEntry& entry) { return Hits(entry, macaroon); })) continue;
            if (isColorBomb) checkedMacaroon.push_back(macaroon.origin);
        }
        CleanMacaroonOnce(macaroon, centre);
    }
}

void Macaroons::CleanMacaroonOnce(MacaroonItem macaroon, Vec2 centre) {
    if (!macaroon.m_Manager || macaroon.m_Manager->LeftCount() == 0) return;
    macaroon.m_Manager->CleanMacaroon(GetDelayTime(macaroon.origin, centre));
    if (macaroon.m_Manager->LeftCount() > 0) return;
    LF_TaskManager::GetInstance().AddData(LF_TaskDataType::Collect_Macaroon);
    // The cells are freed at once, without waiting for the delay of the last cake.
    for (const Cell cell : Footprint(M_SquareState::Macaroon, macaroon.origin)) {
        owner().FloorPool[cell]->setState_Upper(M_SquareState::Normal);
        owner().SetItemPoolNull(cell);
    }
    std::erase_if(m_Macaroons, [&](const MacaroonItem& other) { return other.origin == macaroon.origin; });
}

}  // namespace quintaro
