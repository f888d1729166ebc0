// Mechanisms that take a rectangle, a row or a column.

#include "layouts.h"
#include "site.h"

namespace quintaro::levels {
namespace {

using Goal = Collections;
using State = M_SquareState;

constexpr int kLast = kBoardSize - 1;
constexpr int kMiddle = kBoardSize / 2;
// Rows count from the bottom, so these are y 0 to 2.
constexpr int kHiddenRows = 3;

struct Sized {
    State code;
    int width;
    int height;
};

/// Hides the lowest rows with books or wafers in them, and makes those a goal. `extraOf` gives the end of a token.
void HideLowRows(Site& site, Goal goal, const std::function<std::string(Cell)>& extraOf) {
    constexpr int kLeastPrizes = 8;
    const bool hasBooks = goal == Goal::Book;
    const Drawing& prizes = site.OneOf(site.drawings.pictures.at("heaps"));
    int count = 0;
    for (Cell cell : CellsOfRectangle({0, 0}, kBoardSize, kHiddenRows)) {
        if (!site.Has(cell)) continue;
        // Spoiling does not leave the loop. `Composer::TryLayout` asks whether the site is sound
        // after the mechanisms have run, and drops the whole layout if not.
        if (!site.Take({cell}, kWhole)) site.Spoil();
        const auto prize = std::ranges::find(prizes, cell, &Mark::cell);
        // A cell without a prize is hidden all the same. For books, one layer gives Pending_Book1
        // and two give the code after it.
        const State code = prize == prizes.end() ? State::Pending_Normal
                           : hasBooks            ? Plus(State::Pending_Book1, site.Layers(*prize, 2) - 1)
                                                 : State::Pending_Block1;
        // Counts the prizes that really lie on the board, so that the goal asks for no more than
        // it holds.
        count += prize != prizes.end();
        site.level.Main(cell, std::to_string(Num(code)) + extraOf(cell));
    }
    if (count < kLeastPrizes) site.Spoil();
    site.Want(goal, count);
}

}  // namespace

void AddAreas(Site& site) {
    const int need = site.Scaled(10, 28);
    const int colour = site.Colour();
    if (site.Between(0, 1) == 0) {
        if (!site.Has({kMiddle, 1})) site.Spoil();
        site.Line("EXTEND {}/1/{}/{}", kMiddle, colour, need);
        return HideLowRows(site, Goal::Book, [](Cell) { return "_1"; });
    }
    // A middle area between two wings, which each want another colour.
    if (!site.Has({1, 1}) || !site.Has({kMiddle, 1}) || !site.Has({kLast - 1, 1})) site.Spoil();
    // Four numbers for each area: x, y, colour and need. The left one takes the first colour, the
    // others the two that follow.
    site.Line("EXTEND 1/1/{0}/{3}/4/1/{1}/{3}/7/1/{2}/{3}", colour, site.ColourAfter(colour, 1),
              site.ColourAfter(colour, 2), need);
    // The suffix is the area's place in the line above: x 0 to 2 gives 1, 3 to 5 gives 2, 6 to 8
    // gives 3.
    HideLowRows(site, Goal::Book, [](Cell cell) { return fmt::format("_{}", cell.x / 3 + 1); });
}

void AddClouds(Site& site) {
    constexpr std::array<Cell, 8> kClouds{{{0, 1}, {2, 1}, {5, 1}, {7, 1}, {1, 0}, {3, 0}, {4, 0}, {6, 0}}};
    HideLowRows(site, Goal::Donut, [](Cell) { return ""; });
    std::string clouds;
    for (Cell cell : kClouds) {
        // A cloud is two cells wide. It is left out only when the board has neither of them.
        if (site.Has(cell) || site.Has(cell + Cell{1, 0})) clouds += fmt::format("/{}/{}", cell.x, cell.y);
    }
    site.Line("PEND 1/0/0{}", clouds);

    const int reach = site.Between(1, 2);
    // A reach of 1 gives three by three cells, a reach of 2 five by two. Both hold the two by two
    // cells that `HasIceForTheSun` demands.
    const std::vector<Cell> ice = CellsOfRectangle({kMiddle - reach, site.Between(4, 5)}, 2 * reach + 1, 4 - reach);
    if (!site.Take(ice, kFloor)) site.Spoil();
    for (Cell cell : ice) site.level.Floor(cell, Plus(State::Frozen1, site.Layers({cell, 2}, 2) - 1));
}

void AddDogs(Site& site) {
    for (Cell corner : site.TakeRectangles(2, 1, site.Scaled(1, 3), 5, 7)) {
        // A dog needs an even way down.
        for (int y = 0; y < corner.y; ++y) {
            // At each height below the dog, its two columns must both have a cell or both lack
            // one.
            if (site.Has({corner.x, y}) != site.Has({corner.x + 1, y})) site.Spoil();
        }
        site.level.Main(corner, State::CookieDog);
        site.Want(Goal::CookieDog, 1);
    }
}

void AddIceBears(Site& site) {
    constexpr std::array kBears{Sized{State::Big_Col_IceBear, 2, 3}, Sized{State::Small_Row_IceBear, 2, 1},
                                Sized{State::Small_Col_IceBear, 1, 2}};
    for (int pairs = site.Scaled(2, 4); pairs > 0; --pairs) {
        // Drawn anew in each round, so one board can mix sizes.
        const Sized bear = site.OneOf(kBears);
        for (Cell corner : site.TakeRectangles(bear.width, bear.height, 1, 0, 3)) {
            site.level.Main(corner, bear.code);
            // Bears of all three sizes count towards this one goal. The goals named after the
            // small ones are among those that `HasGoalThatNeverFills` turns down.
            site.Want(Goal::Big_Col_IceBear, 1);
        }
    }
}

void AddBones(Site& site) {
    constexpr std::array kBones{Sized{State::Bone2_Row, 2, 1}, Sized{State::Bone2_Col, 1, 2},
                                Sized{State::Bone4, 2, 2},     Sized{State::Bone6_Row, 3, 2},
                                Sized{State::Bone6_Col, 2, 3}, Sized{State::Bone8_Col, 2, 4}};
    std::vector<int> values;
    for (int pairs = site.Scaled(2, 3); pairs > 0; --pairs) {
        const Sized bone = site.OneOf(kBones);
        for (Cell corner : site.TakeRectangles(bone.width, bone.height, 1, 0, 5)) {
            // The layers are drawn for each cell, so the cover over one bone can be uneven.
            for (Cell cell : CellsOfRectangle(corner, bone.width, bone.height))
                site.level.Floor(cell, Plus(State::BoneCookie1, site.Layers({cell, 2}, 2) - 1));
            // The bone itself goes into the BONE line as code, x and y; the board gets only its
            // cover.
            values.insert(values.end(), {Num(bone.code), corner.x, corner.y});
            site.Want(Goal::BoneCookie, 1);
        }
    }
    site.Line("BONE {}", fmt::join(values, "/"));
}

void AddCoconutFields(Site& site) {
    const int width = site.Between(2, 3);
    int field = 0;
    for (Cell corner : site.TakeRectangles(width, 2, 2, 0, 3)) {
        ++field;
        // Cells of one field share its number, which starts at 1. The lower row gets one less than
        // `Scaled` answers, and a width of 3 makes a goal of 6.
        for (Cell cell : CellsOfRectangle(corner, width, 2))
            site.level.Main(cell, fmt::format("{}_{}{}", Num(State::CocoField), field,
                                              site.Scaled(2, 4) + (cell.y == corner.y ? -1 : 0)));
        site.Want(Goal::CocoFlower, 2 * width);
    }
}

void AddMachines(Site& site) {
    const int left = site.Between(1, 3);
    const int every = site.Between(2, 4);
    if (!site.Has({left, kLast}) || !site.Has({kLast - left, kLast})) site.Spoil();
    site.Line("MOD_IM {0}/{1}/{2}/{4}/{0}/{1}/{3}/{4}", Num(State::Book1), every, left, kLast - left, kBoardSize);
    // A larger `every` lowers the goal: 24 asks for 12 books at 2, but for 6 at 4.
    site.Want(Goal::Book, site.Scaled(24, 66) / every);
}

void AddWaferMakers(Site& site) {
    const int y = site.Between(1, 4);
    // If the first column has no cell at this height, both ends move in by one. The row between
    // them must then be complete, or the layout is spoiled.
    const int left = site.Has({0, y}) ? 0 : 1;
    // A hole in the middle ends both lines.
    if (!site.Take(CellsOfRectangle({left, y}, kBoardSize - 2 * left, 1), kWhole)) site.Spoil();
    site.level.Main({kMiddle, y}, State::Empty);
    // The halving drops the remainder: 0 and 1 both give Block1, and 2 gives the code after it.
    site.Line("MOD_SM {0}/{2}/{3}/{5}/{1}/{2}/{4}/{5}", Num(Forward::Right), Num(Forward::Left),
              Num(State::Block1) + site.Scaled(0, 2) / 2, left, kLast - left, y);
}

void AddRockets(Site& site) {
    std::vector<int> values;
    int index = 0;
    const int first = site.Colour();
    for (const Mark& mark : site.TakePattern("spots", kWhole)) {
        // The colour uses the index before it is raised, so the first rocket has the first colour.
        // The lines below use it afterwards, so rockets are numbered from 1.
        const State rocket = Plus(State::PushRocket_G, site.ColourAfter(first, index++) - 1);
        site.level.Main(mark.cell, fmt::format("{}_{}", Num(rocket), index));
        // Three numbers for each rocket, tied to the board by its index. Those below the middle
        // row point up, the others down.
        values.insert(values.end(),
                      {index, Num(mark.cell.y < kMiddle ? Forward::Up : Forward::Down), site.Scaled(8, 18)});
    }
    site.Line("PUSH {}", fmt::join(values, "/"));
}

}  // namespace quintaro::levels
