#pragma once

#include <vector>

#include "core/levels/board_codes.h"
#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class M_GamePlay;
struct LevelFile;

/// Gopher holes. After every move some of them show a gopher, which gets ready to run and then hides; a strike on a
/// hole whose gopher shows catches it.
class Gophers : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    void Load(const LevelFile& level);
    /// Makes the hole that the level file lists at the cell.
    void CreateGopher(M_ItemType kind, Cell cell);
    /// Makes a hole at a cell that the level file does not list; nothing where it does.
    void CreateGopherToAdd(M_ItemType kind, Cell cell);

    /// A strike on a hole.
    void GopherCheck(Cell cell);

    void OnSwap();
    /// Advances the gophers by one move. Never ends the pass.
    bool RunEndOfTurn();
};

}  // namespace quintaro
