#pragma once

#include <array>

#include "core/levels/board_codes.h"
#include "engine/scene/component.h"

namespace quintaro {

/// The templates of what stands on the board, by name. Every one but the floors, the lock, the badge, the flag and
/// the two-by-two blockers has an `ItemManager` on its root that carries its kind and colour. Mechanisms that make
/// their own objects keep their own templates.
struct BoardTemplates {
    using ByColour = std::array<Template, kColourCount>;

    /// By drop-rate index: the six colours, the blessed piece, and the dragon egg without and with its nest.
    std::array<Template, 9> m_Items{Template{"LevelRes/Board/Item_G"},     Template{"LevelRes/Board/Item_Y"},
                                    Template{"LevelRes/Board/Item_B"},     Template{"LevelRes/Board/Item_R"},
                                    Template{"LevelRes/Board/Item_V"},     Template{"LevelRes/Board/Item_O"},
                                    Template{"LevelRes/Board/Item_Bless"}, Template{"LevelRes/Board/Dragon"},
                                    Template{"LevelRes/Board/DragonNest"}};

    struct {
        Template five{"LevelRes/Board/FiveMarch"};
        Template cross{"LevelRes/Board/CrossMarch"};
    } m_MultyItems;

    /// By the parity of x + y.
    struct {
        Template odd{"LevelRes/Board/FloorOdd"};
        Template even{"LevelRes/Board/FloorEven"};
    } m_Floors;

    struct {
        Template collectable{"LevelRes/Board/Collectable"};
        Template dragon{"LevelRes/Board/Dragon"};
        Template colourBomb{"LevelRes/Board/ColorBomb"};
        Template deriveBox{"LevelRes/Board/DeriveBox"};
        Template cookieDog{"LevelRes/Board/CookieDog"};
        Template pearlShell{"LevelRes/Board/PearlShell"};
        Template macaroon{"LevelRes/Board/Macaroon"};
        Template cookieClown{"LevelRes/Board/CookieClown"};
        Template hen{"LevelRes/Board/Hen"};
        Template iceCream{"LevelRes/Board/IceCream"};
        Template birdEgg{"LevelRes/Board/BirdEgg"};
        Template doughnut{"LevelRes/Board/Doughnut"};
        Template cookieMaker{"LevelRes/Board/CookieMaker"};
        Template gemBox{"LevelRes/Board/GemBox"};
        Template puddingMachine{"LevelRes/Board/PuddingMechine"};
        Template lamp{"LevelRes/Board/Lamp"};
        Template pudding{"LevelRes/Board/Pudding"};
        Template flower{"LevelRes/Board/FlowerString"};
        Template yellowFlower{"LevelRes/Board/YellowFlower"};
    } m_SpecialItems;

    struct {
        Template block{"LevelRes/Board/Block"};
        Template lock{"LevelRes/Board/Lock"};
        Template book{"LevelRes/Board/Book"};
        Template giftBox{"LevelRes/Board/SantaGift"};
        Template bombBox{"LevelRes/Board/BombBox"};
        ByColour books{Template{"LevelRes/Board/Book_G"}, Template{"LevelRes/Board/Book_Y"},
                       Template{"LevelRes/Board/Book_B"}, Template{"LevelRes/Board/Book_R"},
                       Template{"LevelRes/Board/Book_V"}, Template{"LevelRes/Board/Book_O"}};
        ByColour stones{Template{"LevelRes/Board/Stone_G"}, Template{"LevelRes/Board/Stone_Y"},
                        Template{"LevelRes/Board/Stone_B"}, Template{"LevelRes/Board/Stone_R"},
                        Template{"LevelRes/Board/Stone_V"}, Template{"LevelRes/Board/Stone_O"}};
        Template jelly{"LevelRes/Board/Jelly"};
        Template pudding{"LevelRes/Board/Pudding"};
        Template creamBox{"LevelRes/Board/CreamBox"};
    } m_Blocks;

    /// The power badge, with a `CornerManager`.
    Template m_Corner{"LevelRes/Board/Corner"};
    /// The mark that a running event sets on dropping pieces, in the board's own look.
    Template m_Symbol{"LevelRes/Board/Symbol"};
    /// What collectables dive into below the board.
    Template waterPlane{"LevelRes/Board/Water"};
    /// Marks a cell at which collectables leave the board.
    Template m_Flag{"LevelRes/Board/Flag"};
};

inline const BoardTemplates& Templates() {
    return PerRun<BoardTemplates>();
}

}  // namespace quintaro
