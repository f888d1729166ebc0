#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/levels/board_codes.h"
#include "engine/base/grid.h"

/// The running level in the words of the play-data records and of the level-operation server.
namespace quintaro {

class ItemManager;

/// The piece codes of a snapshot. A coloured kind has six codes in a row, from green to orange.
enum class NewItemID {
    Null = 0,
    GreenNormal = 1,
    GreenFourMarch_Row = 7,
    GreenFourMarch_Column = 13,
    GreenCrossMarch = 19,
    FiveMarch = 25,
    Book1,
    Book2,
    Book3,
    Specail,
    CookieDog,
    Stone1,
    Stone2,
    Stone3,
    BottleItem,
    GreenBook = 35,
    Jelly = 41,
    Macaroon,
    GreenStone = 43,
    ColorBomb = 49,
    DeriveBox,
    BirdEgg,
    IceBear,
    NormalDoughnut,
    ClosePearlShell = 60,
    OpenPearlShell,
    CloseGemBox,
    OpenGemBox,
    IceCreamGreenNormal = 64,
    IceCream = 70,
    CookieMaker,
    Extend,
    TataGum,
    AccBottleItem,
};

NewItemID GetItemNewID(const ItemManager& piece);
NewItemID GetItemNewIDByItemCollection(Collections goal);

/// The 81 cell texts, column by column: cell (x, y) is at 9x + y. Each is thirteen numbers joined by commas.
/// `undoneSwap` names two cells whose pieces are described as if they had not just changed places; when one of
/// them has no piece there is no snapshot.
std::optional<std::vector<std::string>> SnapshotBoard(std::optional<std::pair<Cell, Cell>> undoneSwap = std::nullopt);

/// What is still needed of each goal, such as {"1":12,"26":3}.
std::string GetCollectionString();

}  // namespace quintaro
