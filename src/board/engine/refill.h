#pragma once

#include <vector>

#include "board/engine/fall_paths.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
class M_GamePlay;
struct ItemMachine;

/// Fills the holes of the board: pieces fall, collectables leave at their exits, and new pieces enter
/// in waves. A falling piece is booked in `ItemPool` at the cell where it will land.
class Refill : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// The whole refill. It hands the board to the match check without waiting for pieces to land.
    Routine CreateNewItems();
    /// Books the piece at the end of `path` and starts its fall; the caller empties its old cell.
    void DropItemDown2(Ref<ItemManager> piece, const FallPath& path);

    /// The speed of every falling piece, in board units a second.
    float getDropSpeed() const { return dropSpeed_; }
    /// Falls gather speed as long as a turn lasts.
    void Accelerate();
    /// A valid swap makes falls slow again.
    void OnSwap();

    /// Whether collectables leave the board through the bottom of `cell`.
    bool checkSpecailDrop(Cell cell) const;
    /// Whether `piece` leaves the board when it comes to rest on `cell`.
    bool CanCollectDropSpecailAt(Cell cell, const ItemManager& piece) const;
    /// Sends a collectable that was put on an exit to its goal, and empties the cell.
    bool CheckSpecial(Ref<ItemManager> piece, Cell cell, float delayTime);

    /// The exits of collectables.
    CellList m_DropPoses;

private:
    static constexpr float minDropSpeed = 300;

    /// The portals that a piece has gone through in this refill.
    struct Traveller {
        Ref<ItemManager> piece;
        CellList passed;
    };

    void Prepare();
    /// Lets everything on the board fall as far as it can; true when anything did.
    bool DropAll();
    bool DropDogs();
    bool DropDog(Cell cell);
    bool RunFallPass();
    bool DropChain(Cell start, CellSet& visited);
    bool TryDrop(Cell cell);
    CellList& PortalsPassedBy(Ref<ItemManager> piece);
    bool RunWave();
    bool RunMachine(const ItemMachine& machine);
    void FeedColumn(int x, Ref<ItemManager> piece);
    Ref<ItemManager> TakeFromPattern(int x);
    bool IsTopOpen(int x) const;
    void Enter(Ref<ItemManager> piece, Cell start, const FallPath& path);

    float dropSpeed_ = 0;
    double LastSpeedChangeTime = 0;
    /// The seconds between two waves.
    float dropTimeUnit = 0.12f;
    std::vector<Traveller> travellers_;
    /// The machines whose product fell straight out of the board in this refill.
    CellList drainedMachines_;
};

}  // namespace quintaro
