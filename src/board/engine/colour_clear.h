#pragma once

#include "board/engine/clear_types.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace quintaro {

class ItemManager;
class M_GamePlay;

/// Clears every piece of one colour: by the rays of a five-match piece, or by the bolts of the magic cap.
class ColourClear : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// Starts the clear of `m_FiveMarchMultyExploList` for the magic cap or a swapped five-match piece.
    /// It takes over a count of `explosionCount` that the caller raised.
    void doFiveMarchExpolosin();
    /// Starts the clear of a five-match piece that was struck, in a colour of the board's choice.
    void StartStruckFive(Ref<ItemManager> five, Cell cell);
    /// The five-match piece's clip has reached its event: sends the rays, and clears a second later.
    void FiveMarchShine(Cell origin, M_ItemColor colour, ExplosionCode code);
    /// A ray, bolt or bonus sparkle reaches `cell`. Turns an ordinary piece there into the special of the
    /// combination `code`, and answers the piece now on the cell. With `keepsColour` a new cross has the
    /// old piece's colour and makes an entrance.
    Ref<ItemManager> resetFiveMarchExplosionItems(ExplosionCode code, Cell cell, bool keepsColour = false);

    /// The handler of `waitToFiveMarchExplosion`.
    void UpdateWaitForRays();
    /// Clears the next of the magic cap's cells, and releases a count that the caller raised.
    Routine doFiveMarchMultyExplosionList();

    /// The cells still to be cleared.
    CellList m_FiveMarchMultyExploList;
    /// The clearing under way is the magic cap's.
    bool isToolFiveMarch = false;
    /// The magic cap's cells are being cleared one after another.
    bool isInFiveMarchExplosion = false;

private:
    struct Shine;

    void StartSwappedFive();
    void PlayFive(Ref<ItemManager> five, Cell cell, M_ItemColor colour, ExplosionCode code);
    void LightFloor(Shine& shine);
    void SendRays(Shine& shine);
    void FinishShine(const Shine& shine);
    void ClearRayCell(Cell cell);
    void TurnIntoCross(Ref<ItemManager> piece, Cell cell, bool keepsColour);
    void TurnIntoLine(Ref<ItemManager> piece);
    M_ItemColor GetFiveMarchColor() const;

    void StartMagicCap();
    void Electrify(ItemManager& piece, Cell cell);
    void ClearCapCell(Ref<ItemManager> piece, Cell cell);

    Template m_lightning{"LevelRes/Effects/Lightning"};
    M_ItemColor m_FiveMarchColor = M_ItemColor::Color_Null;
    /// Rays or bolts still to arrive.
    int fiveMarchCount = 0;
    /// How many pieces this clear has turned into lines.
    int FiveMarch2FourMarch = 0;
};

}  // namespace quintaro
