#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/levels/board_shape.h"
#include "engine/base/math.h"

// What a level file says about goals, pieces and mechanisms. The parser has checked every record: its cells lie on
// the board, its directions are directions and its chains end.

namespace quintaro {

/// A piece that stands on a given cell from the start.
struct PreLoadItem {
    M_ItemType kind = M_ItemType::Normal;
    /// A colour or sub-kind; for a `Stone` the cell code of the block, for a `Specail` its goal kind.
    int colour = 0;
    /// The lower-left cell, if it covers several.
    Cell cell{};
};

/// One entry of a forced-drop pattern.
struct SpecItem {
    M_ItemType ItemType = M_ItemType::Normal;
    M_ItemColor ItemColor = M_ItemColor::Color_Null;

    bool empty() const { return ItemType == M_ItemType::Normal && ItemColor == M_ItemColor::Color_Null; }
};

/// A level skill.
struct M_CollegeSkill {
    M_CollegeSkillIndex Index = M_CollegeSkillIndex::Skill_0_BlessItem;
    /// The colour whose cleared pieces charge the meter.
    quintaro::Collections Collections = quintaro::Collections::Item_Bless;
    int NeedCount = 10;
    int PrivateParameter = 1;
};

/// One tutorial step. Positions are in cells.
struct M_GuideInfo {
    int HeroPos = 0;
    /// The centre of the window that stays lit, and its size.
    Vec2 WindowPos{7.5f, 11.5f};
    Vec2 WindowScale{3.0f, 3.6f};
    /// The step's number in the level's tutorial texts, from 1; 0 when the file gives `GuideText` itself.
    int textNumber = 0;
    std::string GuideText;
    int FingerMod = 0;
    Vec2 FingerStartPos{7.5f, 11.0f};
    Vec2 FingerStopPos{7.5f, 11.0f};
    int EndMod = 0;
};

/// Something a derive box can turn into.
struct DeriveProduct {
    int id = 0;
    int weight = 0;
};

struct JumpTLCfg {
    Cell cell{};
    Collections CollectType = Collections::Item_R;
    int CollectNeed = 10;
};

struct ItemMachineCfg {
    int ItemIndex = 0;
    int Steps = 0;
    /// It may stand one row above the board.
    Cell cell{};
};

struct StoneMakerCfg {
    Forward forward = Forward::Up;
    M_SquareState StoneType = M_SquareState::Block1;
    Cell StartPos{};
};

struct PushRocketCfg {
    int pushIndex = 0;
    Forward forward = Forward::Up;
    int needNum = 0;
    /// Absent when no cell of the matrix names this rocket.
    std::optional<Cell> cell;
};

struct GopherHoleCfg {
    Cell cell{};
    /// A gopher looks out of it from the start.
    bool IsDefual = false;
};

struct GopherCfg {
    int MaximumGopherQuantity = 0;
    int RefreshCount = 2;
    int ChangeStateCount = 1;
    int NeedGopherQantity = 0;
    /// The goal slot that counts gophers, 1 to 3; 0 without one.
    int CollectionsIndex = 0;
    /// In file order, hidden holes included.
    std::vector<GopherHoleCfg> holes;
};

/// A portal: pieces that fall into `Pos_DoorIn` come out at `Pos_DoorOut`.
struct PassDoorCfg {
    int DoorID = 0;
    Cell Pos_DoorIn{};
    Cell Pos_DoorOut{};
};

/// One cell of a conveyor.
struct PassLineCfg {
    Cell cell{};
    int lineID = 0;
    PassLineType type = PassLineType::Null;
    PassLineDir dir = PassLineDir::Null;
    /// The cell that receives this one's content: a neighbour, or for an exit its line's entry.
    Cell nextGridPos{};

    Forward from() const { return static_cast<Forward>(Num(dir) / 10); }
    Forward to() const { return static_cast<Forward>(Num(dir) % 10); }
};

struct GumSegmentCfg {
    Cell cell{};
    /// Where the next segment lies; `Null` at the tail.
    TataGumDir Dir = TataGumDir::Null;
};

/// From the head to the tail.
using GumChainCfg = std::vector<GumSegmentCfg>;

/// An extension area: hidden cells that open when its counter has had its pieces.
struct ExtendAreaCfg {
    Cell counter{};
    M_ItemColor needColour = M_ItemColor::Color_G;
    int needNum = 0;
    /// Empty when no cell of the matrix names the area.
    std::vector<Cell> cells;
};

struct CocoCellCfg {
    Cell cell{};
    int petals = 0;
};

struct CocoFieldCfg {
    int key = 0;
    std::vector<CocoCellCfg> cells;
};

}  // namespace quintaro
