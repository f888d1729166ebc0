#pragma once

// The vocabulary of the board. Level files are written in these numbers, so no value may ever change.
// From 34 upward a thing that exists in several of the four code spaces has the same number in each.

namespace quintaro {

/// The kinds that are at once a cell code and a piece kind, under one name and number. Both enumerations below
/// take the whole list, so the two cannot drift apart.
#define QUINTARO_PIECE_KINDS(X) \
    X(ColorBomb, 34)            \
    X(DeriveBox, 35)            \
    X(CookieDog, 36)            \
    X(PearlShell, 37)           \
    X(Macaroon, 38)             \
    X(CookieClown, 39)          \
    X(Item_Hen, 40)             \
    X(IceCream, 44)             \
    X(FlowerState1, 45)         \
    X(FlowerState2, 46)         \
    X(FlowerState3, 47)         \
    X(Book_G, 54)               \
    X(Book_Y, 55)               \
    X(Book_B, 56)               \
    X(Book_R, 57)               \
    X(Book_V, 58)               \
    X(Book_O, 59)               \
    X(Stone_G, 61)              \
    X(Stone_Y, 62)              \
    X(Stone_B, 63)              \
    X(Stone_R, 64)              \
    X(Stone_V, 65)              \
    X(Stone_O, 66)              \
    X(Bottle_Item, 67)          \
    X(BirdEgg, 68)              \
    X(Doughnut, 69)             \
    X(Jelly, 70)                \
    X(CookieMaker, 71)          \
    X(IceBlock, 72)             \
    X(Big_Col_IceBear, 73)      \
    X(Small_Row_IceBear, 74)    \
    X(Small_Col_IceBear, 75)    \
    X(GemBoxClose, 76)          \
    X(GemBoxOpen, 77)           \
    X(Extend, 78)               \
    X(TataGum, 79)              \
    X(Pudding, 80)              \
    X(Pudding_Mechine, 81)      \
    X(CreamBox, 83)             \
    X(Lamp, 84)                 \
    X(BoneCookie1, 89)          \
    X(BoneCookie2, 90)          \
    X(Bone2_Row, 91)            \
    X(Bone2_Col, 92)            \
    X(Bone4, 93)                \
    X(Bone6_Row, 94)            \
    X(Bone6_Col, 95)            \
    X(Bone8_Row, 96)            \
    X(Bone8_Col, 97)            \
    X(YellowFlower, 98)         \
    X(CocoField, 99)            \
    X(PushRocket_G, 201)        \
    X(PushRocket_Y, 202)        \
    X(PushRocket_B, 203)        \
    X(PushRocket_R, 204)        \
    X(PushRocket_V, 205)        \
    X(PushRocket_O, 206)        \
    X(GopherBaseHole, 210)      \
    X(GopherBaseCandy, 211)     \
    X(AccSantaGift1, 220)       \
    X(AccSantaGift2, 221)       \
    X(JumpTL, 222)              \
    X(Doughnut_G, 223)          \
    X(Doughnut_Y, 224)          \
    X(Doughnut_B, 225)          \
    X(Doughnut_R, 226)          \
    X(Doughnut_V, 227)          \
    X(Doughnut_O, 228)          \
    X(Jam, 350)                 \
    X(Jam_G, 351)               \
    X(Jam_Y, 352)               \
    X(Jam_B, 353)               \
    X(Jam_R, 354)               \
    X(Jam_V, 355)               \
    X(Jam_O, 356)               \
    X(BoneCookie_CollectedState, 400)
#define QUINTARO_CODE(name, number) name = number,

/// What a cell holds, in the level file and in each of a cell's three layers. A code plus 100 is the same content
/// hidden until released (`IsHideId`). Any integer is a valid value; a layer drops the codes it does not know.
/// From 34 on, a code that is also a piece kind comes from the shared list.
enum class M_SquareState {
    Empty = 0,
    Normal = 1,
    Block1 = 2,
    Block2 = 3,
    Block3 = 4,
    Frozen1 = 5,
    Frozen2 = 6,
    Frozen3 = 7,
    Lock1 = 8,
    Lock2 = 9,
    Lock3 = 10,
    Boss = 11,
    BossBlock = 12,
    Pend = 13,
    ItemNull = 14,
    SpecialItem_P = 15,
    Frozen4 = 18,
    Book1 = 22,
    Book2 = 23,
    Book3 = 24,
    SantaGift = 26,
    BombBox = 27,
    MagicBottle = 28,
    MagicGrass = 29,
    Cookie1 = 30,
    Cookie2 = 31,
    Cookie3 = 32,
    ScorchedPlace = 51,
    ChemicalLockState = 88,
    Pending = 100,
    Pending_Normal = 101,
    Pending_Block1 = 102,
    Pending_Block2 = 103,
    Pending_Block3 = 104,
    Pending_Frozen1 = 105,
    Pending_Frozen2 = 106,
    Pending_Frozen3 = 107,
    Pending_Lock1 = 108,
    Pending_Lock2 = 109,
    Pending_Lock3 = 110,
    Pending_ItemNull = 114,
    Pending_SpecialItem_P = 115,
    Pending_Frozen4 = 118,
    Pending_Book1 = 122,
    Pending_Book2 = 123,
    Pending_Book3 = 124,
    Pending_SantaGift = 126,
    Pending_BombBox = 127,
    Pending_MagicBottle = 128,
    Pending_MagicGrass = 129,
    Pending_Cookie1 = 130,
    Pending_Cookie2 = 131,
    Pending_Cookie3 = 132,
    Pending_ColorBomb = 134,
    Pending_DeriveBox = 135,
    Pending_CookieDog = 136,
    Pending_PearlShell = 137,
    Pending_Macaroon = 138,
    Pending_CookieClown = 139,
    Pending_Item_Hen = 140,
    Pending_IceCream = 144,
    Pending_ScorchedPlace = 151,
    Pending_Book_G = 154,
    Pending_Book_Y = 155,
    Pending_Book_B = 156,
    Pending_Book_R = 157,
    Pending_Book_V = 158,
    Pending_Book_O = 159,
    Pending_Stone_G = 161,
    Pending_Stone_Y = 162,
    Pending_Stone_B = 163,
    Pending_Stone_R = 164,
    Pending_Stone_V = 165,
    Pending_Stone_O = 166,
    Pending_Bottle_Item = 167,
    Pending_BirdEgg = 168,
    Pending_Doughnut = 169,
    Pending_Jelly = 170,
    Pending_CookieMaker = 171,
    Pending_IceBlock = 172,
    Pending_Big_Col_IceBear = 173,
    Pending_Small_Row_IceBear = 174,
    Pending_Small_Col_IceBear = 175,
    Pending_GemBox = 176,
    Pending_BoneCookie1 = 189,
    Pending_BoneCookie2 = 190,
    Pending_GopherHole = 310,
    Pending_GopherCandy = 311,
    Pending_NormalG = 312,
    Pending_NormalY = 313,
    Pending_NormalB = 314,
    Pending_NormalR = 315,
    Pending_NormalV = 316,
    Pending_NormalO = 317,
    Pending_FiveMarch = 318,
    QUINTARO_PIECE_KINDS(QUINTARO_CODE)
};

/// The kind of a piece: 0 an ordinary one, 1 to 5 the specials made by matches, then blockers and collectables,
/// which from 34 on take the number and name of their cell code.
enum class M_ItemType {
    Normal = 0,
    FiveMarch = 1,
    CrossMarch = 2,
    FourMarch_Row = 3,
    FourMarch_Column = 4,
    SquareMarch = 5,
    Specail = 6,
    Stone = 7,
    Scoreched = 8,
    Book = 9,
    SantaGift = 10,
    BombBox = 11,
    Boss = 12,
    Dragon = 13,
    FlowerCollect = 48,
    QUINTARO_PIECE_KINDS(QUINTARO_CODE)
};

/// The colour of a piece (1 to 6) or, for a blocker or collectable, the sub-kind that goals count it by.
enum class M_ItemColor {
    Color_Null = 0,
    Color_G = 1,
    Color_Y = 2,
    Color_B = 3,
    Color_R = 4,
    Color_V = 5,
    Color_O = 6,
    Color_Bless = 7,
    Color_Specail_P = 10,
    Color_specail_B = 11,
    Color_Multy = 12,
    Color_Book = 13,
    Color_Donut = 16,
    Color_ColorBomb = 34,
    Color_DeriveBox = 35,
    Color_CookieDog = 36,
    Color_PearlShell = 37,
    Color_Macaroon = 38,
    Color_CookieClown = 39,
    Color_Item_Hen = 40,
    Color_Dragon1 = 41,
    Color_Dragon2 = 42,
    Color_Dragon3 = 43,
    Color_IceCream = 44,
    Color_FlowerState1 = 45,
    Color_FlowerState2 = 46,
    Color_FlowerState3 = 47,
    Color_FlowerCollect = 48,
    Color_Universal = 50,
    Color_specail_Pos1 = 51,
    Color_specail_Pos2 = 52,
    Color_specail_Pos3 = 53,
    Color_Book_G = 54,
    Color_Book_Y = 55,
    Color_Book_B = 56,
    Color_Book_R = 57,
    Color_Book_V = 58,
    Color_Book_O = 59,
    Color_Stone_G = 61,
    Color_Stone_Y = 62,
    Color_Stone_B = 63,
    Color_Stone_R = 64,
    Color_Stone_V = 65,
    Color_Stone_O = 66,
    Bottle_Item = 67,
    Color_BirdEgg = 68,
    Color_Doughnut = 69,
    Color_Jelly = 70,
    Color_CookieMaker = 71,
    Color_IceBear = 73,
    Color_GemBox = 76,
    Color_Extend = 78,
    Color_Pudding = 80,
    Color_ChemicalBottle = 82,
    Color_Lamp = 84,
    Cream = 88,
    Color_BoneCookie = 91,
    Color_YellowFlower = 98,
    Color_CocoField = 99,
    Color_specail = 100,
    Color_specail_CG = 101,
    Color_specail_CY = 102,
    Color_specail_CB = 103,
    Color_specail_CR = 104,
    Color_specail_CV = 105,
    Color_specail_CO = 106,
    Color_specail_CBless = 107,
    Color_specail_Scoreched = 108,
    Color_PushRocket_G = 201,
    Color_PushRocket_Y = 202,
    Color_PushRocket_B = 203,
    Color_PushRocket_R = 204,
    Color_PushRocket_V = 205,
    Color_PushRocket_O = 206,
    Color_GopherCandy = 210,
};

/// What a goal slot counts.
enum class Collections {
    NoCollection = 0,
    Item_G = 1,
    Item_Y = 2,
    Item_B = 3,
    Item_R = 4,
    Item_V = 5,
    Item_O = 6,
    Item_Bless = 7,
    Key_B = 8,
    Key_S = 9,
    Specail_P = 10,
    Specail_B = 11,
    Item_Multy = 12,
    Book = 13,
    Item_Dragon = 14,
    Cookie = 15,
    Donut = 16,
    ColorBomb = 34,
    DeriveBox = 35,
    CookieDog = 36,
    PearlShell = 37,
    Macaroon = 38,
    CookieClown = 39,
    Item_Hen = 40,
    IceCream = 44,
    FlowerString = 48,
    Book_G = 54,
    Book_Y = 55,
    Book_B = 56,
    Book_R = 57,
    Book_V = 58,
    Book_O = 59,
    Stone_G = 61,
    Stone_Y = 62,
    Stone_B = 63,
    Stone_R = 64,
    Stone_V = 65,
    Stone_O = 66,
    Bottle_Item = 67,
    BirdEgg = 68,
    Doughnut = 69,
    Jelly = 70,
    CookieMaker = 71,
    IceBlock = 72,
    Big_Col_IceBear = 73,
    Small_Row_IceBear = 74,
    Small_Col_IceBear = 75,
    GemBox = 76,
    TataGum = 79,
    Pudding = 80,
    Lamp = 84,
    Cream = 88,
    BoneCookie = 91,
    YellowFlower = 98,
    CocoFlower = 99,
    GopherCandy = 100,
    Jam = 101,
    AccBottle_Item = 102,
    Create_Explosion_Five = 1100,
    Create_Explosion_Cross = 1200,
    Create_Explosion_Row = 1300,
    Create_Explosion_Column = 1400,
    Create_Explosion_FourMatch = 1500,
    Item_All = 1600,
    Color_Bomb = 1700,
    Bomb = 1800,
    Oneshot_Item_All = 1900,
};

/// The block of a level file that matrix rows belong to.
enum class M_LevelMatrixType { Mix, Bottom, Upper, Top, PassDoor, PassDoorOut, PassLine, TataGum, CrossWallBlock };

/// The value of a level file's GM line.
enum class M_GameMod { Score, CollectMagic, SpecailCollect, Boss, CollectKey };

/// The thousands digit of a door code.
enum class PassDoorID { Null, In, Out, Drop, OutDrop };

/// The hundreds digit of a conveyor code.
enum class PassLineType { Null, In, Out };

/// The last two digits of a conveyor code: the side it comes from, then the side it leaves by.
enum class PassLineDir {
    Null = 0,
    UpDown = 12,
    UpLeft = 13,
    UpRight = 14,
    DownUp = 21,
    DownLeft = 23,
    DownRight = 24,
    LeftUp = 31,
    LeftDown = 32,
    LeftRight = 34,
    RightUp = 41,
    RightDown = 42,
    RightLeft = 43,
};

/// One digit of a gum code: where the next segment lies. `Null` ends the chain.
enum class TataGumDir { Empty, Up, Down, Left, Right, Null };

/// The skill number of a CS line.
enum class M_CollegeSkillIndex {
    Skill_0_BlessItem,
    Skill_1_PositiveCreate,
    Skill_2_CreateSquareMarch,
    Skill_3_CreateFourMarch_R,
    Skill_4_FindKey,
    Skill_5_CleanIce,
    Skill_6_CleanBlock,
    Skill_7_CleanBook,
    Skill_8_CleanSantaGift,
    Skill_9_CleanLock,
    Skill_10_CleanScorchedPlace,
    Skill_11_BreakDragonEgg,
    Skill_12_CreateCrossMarch,
    Skill_13_CreateFourMarch_C,
    Skill_14_CreateFiveMarch,
    Skill_15_CleanThreeBlock,
};

/// The number of ordinary piece colours. Colour families always run G, Y, B, R, V, O.
inline constexpr int kColourCount = 6;

/// The number of a code.
template <class Code>
constexpr int Num(Code code) {
    return static_cast<int>(code);
}

/// The code of another space with the same number: `As<M_ItemType>(M_SquareState::Jelly)`.
template <class To, class From>
constexpr To As(From code) {
    return static_cast<To>(Num(code));
}

/// The code `steps` further on in its family: `Plus(Stone_G, 3)` is `Stone_R`.
template <class Code>
constexpr Code Plus(Code code, int steps) {
    return static_cast<Code>(Num(code) + steps);
}

/// Whether `code` lies from `first` to `last`, both included.
template <class Code>
constexpr bool Between(Code code, Code first, Code last) {
    return first <= code && code <= last;
}

/// Whether `code` is one of the others.
template <class Code, class... Codes>
constexpr bool IsAnyOf(Code code, Codes... codes) {
    return ((code == codes) || ...);
}

constexpr bool IsJam(M_SquareState code) {
    return Between(code, M_SquareState::Jam, M_SquareState::Jam_O);
}
constexpr bool IsBlock(M_SquareState code) {
    return Between(code, M_SquareState::Block1, M_SquareState::Block3);
}
constexpr bool IsLock(M_SquareState code) {
    return Between(code, M_SquareState::Lock1, M_SquareState::Lock3);
}
constexpr bool IsIce(M_SquareState code) {
    return Between(code, M_SquareState::Frozen1, M_SquareState::Frozen3) || code == M_SquareState::Frozen4;
}

/// Whether the code stands for content that is kept out of play until its cell is released.
constexpr bool IsHideId(M_SquareState code) {
    return Num(code) / 100 % 2 == 1 && !IsJam(code);
}

/// The content a hidden code stands for; any other code unchanged.
constexpr M_SquareState Released(M_SquareState code) {
    return IsHideId(code) ? Plus(code, -100) : code;
}

/// One of the six ordinary colours.
constexpr bool IsPieceColour(M_ItemColor colour) {
    return Between(colour, M_ItemColor::Color_G, M_ItemColor::Color_O);
}

/// A special piece made by a match: five, cross, line or flier.
constexpr bool IsSpecialPiece(M_ItemType kind) {
    return Between(kind, M_ItemType::FiveMarch, M_ItemType::SquareMarch);
}

}  // namespace quintaro

#undef QUINTARO_CODE
#undef QUINTARO_PIECE_KINDS
