#pragma once

#include <vector>

#include "board/blockers/strike.h"

namespace quintaro {

class M_GamePlay;
class MacaroonManager;

/// A plate of cakes on two by two cells.
struct MacaroonItem {
    Cell origin;  ///< The lower-left cell.
    Ref<MacaroonManager> m_Manager;

    bool Covers(Cell cell) const;
    /// Whether `cell` is one of the plate's own or shares an edge with one.
    bool Touches(Cell cell) const;
};

/// Every clear on or beside a macaroon plate takes one cake; the last one frees its cells.
class Macaroons : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// Puts a full plate on the board; the caller marks its four cells.
    Ref<Object> CreateMacaroon(Cell origin);
    /// The hits of one clear; `code` names the swap combination behind it.
    void CheckMacaroonClean(const std::vector<CheckEntry>& entries, Vec2 centre, bool isColorBomb, ExplosionCode code);
    void CleanMacaroonOnce(MacaroonItem macaroon, Vec2 centre);

    std::vector<MacaroonItem> m_Macaroons;

private:
    /// The plates that the current colour-bomb chain has hit.
    std::vector<Cell> checkedMacaroon;
};

}  // namespace quintaro
