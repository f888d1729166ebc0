/*
 * Turns a seed into a playable random level by letting small recipes claim cells and write their
 * pieces, floors and settings into one shared level. `MakeRandomLevel` draws recipes from a table,
 * runs each as soon as it is chosen, and then lets the basics fill what room is left. They share a
 * `Site`, which holds the random source, the cells already given out and the goals set so far, so
 * whatever runs earlier has first pick of space and goals. Since one random source feeds each
 * choice, adding, dropping or reordering a draw changes the levels that known seeds give.
 */
#include "support/random_level.h"

#include <fmt/format.h>

#include <functional>

#include "board/engine/clear_types.h"
#include "engine/base/lists.h"
#include "engine/base/random.h"

namespace quintaro {

namespace {

using Goal = Collections;
using State = M_SquareState;

/// A level being filled. Every cell is given out once, and the top row never, so that pieces can come in.
class Site {
public:
    // Uses four to six colours in a row from Green on: a count of 4 gives Green and the three
    // after it.
    explicit Site(uint64_t seed) : chance_(seed), colourCount_(Between(4, 6)) {
        std::vector<M_ItemColor> colours;
        for (int i = 0; i < colourCount_; ++i) colours.push_back(Plus(Green, i));
        level.WithChance().Colours(colours).Moves(Between(12, 24));
    }

    // Both ends can come up, hence the + 1: `Between(4, 6)` asks for the range from 4 up to, but
    // not including, 7.
    int Between(int least, int most) { return chance_.Range(least, most + 1); }
    /// The number of one of the level's colours.
    int Colour() { return Between(1, colourCount_); }
    // Needs codes that are numbered in a row: from Block1 to Block3 it adds 0, 1 or 2 to the
    // first.
    State OneOf(State first, State last) { return Plus(first, Between(0, Num(last) - Num(first))); }
    // Needs a block of codes in colour order that starts with the green one. Colour 1 is the green
    // code itself, and with five colours the offset goes no higher than 4, so no code asks for a
    // colour that the level lacks.
    State InAColour(State green) { return Plus(green, Colour() - 1); }

    /// The cells of a free rectangle whose lowest row lies in the given range, from its lower left; none when it is
    /// full.
    CellList Take(int width, int height, int lowest = 0, int highest = kBoardSize) {
        // It probes random corners instead of searching, so on a crowded board it can give up
        // although a free rectangle is left. The limit keeps a full board from looping forever.
        constexpr int kTries = 200;
        for (int i = 0; i < kTries; ++i) {
            // The upper limit for the row is what keeps the top row free. With a height of 2 the
            // corner is at row kBoardSize - 3 at most, so the rectangle ends at kBoardSize - 2,
            // one below the top.
            const Cell corner{Between(0, kBoardSize - width),
                              Between(lowest, std::min(highest, kBoardSize - 1 - height))};
            const CellList cells = CellsOfRectangle(corner, width, height);
            if (std::ranges::any_of(cells, [&](Cell cell) { return taken_.Has(cell); })) continue;
            // The cells count as taken from here on, even those the caller leaves bare.
            taken_.Add(cells);
            return cells;
        }
        // It is all or nothing, so callers either loop over the result, which then does nothing,
        // or check it before they index it.
        return {};
    }

    // Gives fewer cells than `least` when the board runs out of room, so callers count what they
    // got.
    CellList Scatter(int least, int most, int lowest = 0) {
        CellList cells;
        for (int i = Between(least, most); i > 0; --i) {
            for (Cell cell : Take(1, 1, lowest)) cells.push_back(cell);
        }
        return cells;
    }

    /// Scatters a few cell codes, and makes all of them a goal.
    void Strew(Goal goal, const std::function<State()>& code, int lowest = 0) {
        // The goal asks for the cells really found: with room for only three of five, three are
        // wanted, and with room for none, `Want` ignores the goal.
        const CellList cells = Scatter(2, 5, lowest);
        // `code` runs anew for each cell, so that a random code can differ from one cell to the
        // next.
        for (Cell cell : cells) level.Main(cell, code());
        Want(goal, SizeOf(cells));
    }
    void Strew(Goal goal, State code, int lowest = 0) {
        Strew(
            goal, [=] { return code; }, lowest);
    }

    /// Places a blocker that covers several cells.
    void Stand(State code, int width, int height, Goal goal, int need, int lowest = 0) {
        // The code goes on the first cell alone. The others stay taken, so that nothing else is
        // put where the blocker lies. Without room no goal is set either, as it could not be met.
        const CellList cells = Take(width, height, lowest);
        if (cells.empty()) return;
        level.Main(cells.front(), code);
        Want(goal, need);
    }

    void Pave(const CellList& cells, State first, State last) {
        for (Cell cell : cells) level.Floor(cell, OneOf(first, last));
    }

    // Keeps at most three goals, without repeats, and drops any further one silently. `AddUnique`
    // must come last in the condition: it records the goal, and would use up a place for one that
    // another test then refuses.
    void Want(Goal goal, int need) {
        if (goal != Goal::NoCollection && need > 0 && SizeOf(goals_) < 3 && AddUnique(goals_, goal))
            level.Goal(goal, need);
    }

    template <class... Args>
    void Line(fmt::format_string<Args...> format, Args&&... args) {
        level.Line(fmt::format(format, std::forward<Args>(args)...));
    }

    // Open to the recipes, which write to it directly. They should touch only cells they got from
    // `Take` or `Scatter`, or they may overwrite each other.
    Level level;

private:
    // Must stay above `colourCount_`: members are initialised in the order of their declaration,
    // and the count is drawn from this source.
    RandomSource chance_;
    int colourCount_;
    CellSet taken_;
    std::vector<Goal> goals_;
};

// Meant to run last, as it takes up to a few dozen single cells that larger shapes would need
// whole. The blocks become a goal only on request; otherwise they are mere obstacles.
void AddBasics(Site& site, bool blocksAreAGoal) {
    for (Cell cell : site.Scatter(0, 6)) site.level.Main(cell, State::Empty);
    site.Pave(site.Scatter(0, 8), State::Frozen1, State::Frozen3);
    for (Cell cell : site.Scatter(0, 5)) site.level.Cover(cell, site.OneOf(State::Lock1, State::Lock3));
    site.Strew(blocksAreAGoal ? Goal::Donut : Goal::NoCollection,
               [&] { return site.OneOf(State::Block1, State::Block3); });
    for (Cell cell : site.Scatter(0, 2)) {
        const auto kind = static_cast<M_ItemType>(site.Between(1, 4));
        // A FiveMarch piece takes the many-coloured value in place of one of the level's colours.
        site.level.Put(cell, kind, kind == M_ItemType::FiveMarch ? Num(M_ItemColor::Color_Multy) : site.Colour());
        if (site.Between(0, 2) == 0) site.level.Cover(cell, site.OneOf(State::Lock1, State::Lock3));
    }
    // A colour's number doubles as the goal of that colour. It is added while fewer than three
    // goals stand, so a level whose mechanisms set none still gets one.
    site.Want(static_cast<Goal>(site.Colour()), site.Between(15, 60));
}

// The last cell's code ends in 8 and the others' in 4, so three cells may read 46_4, 45_4, 47_8.
// The extra line names the first cell as the start.
void AddFlowerString(Site& site) {
    const CellList cells = site.Take(site.Between(3, 5), 1);
    for (Cell cell : cells)
        site.level.Main(cell, fmt::format("{}_{}", site.Between(45, 47), cell == cells.back() ? 8 : 4));
    if (!cells.empty()) site.Line("FLOWERSTRING {}/{}", cells[0].x, cells[0].y);
    site.Want(Goal::FlowerString, SizeOf(cells));
}

// The heading of the marks carries the first cell's position, so all cells of one gum come under
// the same heading.
void AddGum(Site& site) {
    const CellList cells = site.Take(site.Between(3, 6), 1);
    for (Cell cell : cells)
        site.level.Mark(fmt::format("TATAGUM {}/{}", cells[0].x, cells[0].y), cell, cell == cells.back() ? 5 : 4);
    // The bool counts as a need of 1 or 0, and `Want` ignores 0.
    site.Want(Goal::TataGum, !cells.empty());
}

void AddBone(Site& site) {
    const CellList cells = site.Take(2, 2);
    site.Pave(cells, State::BoneCookie1, State::BoneCookie2);
    if (!cells.empty()) site.Line("BONE {}/{}/{}", Num(State::Bone4), cells[0].x, cells[0].y);
    site.Want(Goal::BoneCookie, !cells.empty());
}

// The loop runs once or not at all, so the PUSH line is never written without its rocket.
void AddRocket(Site& site) {
    for (Cell cell : site.Take(1, 1)) {
        site.Line("PUSH 1/{}/{}", site.Between(1, 4), site.Between(3, 12));
        site.level.Main(cell, fmt::format("{}_1", Num(site.InAColour(State::PushRocket_G))));
    }
}

void AddWalls(Site& site) {
    for (int i = 0; i < 4; ++i) {
        // Two cells apart, so that no two walls share a corner.
        const CellList cells = site.Take(2, 2, 1);
        // Walls placed before the room ran out stay.
        if (cells.empty()) return;
        // A wall marks two cells of its square, and which second cell it marks depends on its
        // direction. All four stay taken, which keeps the next wall's corners away.
        const bool isUpright = site.Between(0, 1) == 0;
        site.level.Mark("MATRIX_CROSSWALL", cells[0], isUpright ? 2 : 3);
        site.level.Mark("MATRIX_CROSSWALL", cells[isUpright ? 2 : 1], isUpright ? 1 : 4);
    }
}

void AddPortal(Site& site) {
    constexpr int kTries = 6;
    const CellList exit = site.Take(1, 2, 2, 4);
    for (int i = 0; i < kTries && !exit.empty(); ++i) {
        // With the exit at column 4, row 3, entrances in columns 1 to 7 are refused: a piece may
        // slip one column aside for each row it falls. Refused entrances stay taken, and after six
        // tries the level goes without a portal.
        const CellList entrance = site.Take(1, 1, 0, 0);
        // Pieces that can slip from the exit to the entrance would go round and never come to rest.
        if (entrance.empty() || std::abs(entrance[0].x - exit[0].x) <= exit[0].y) continue;
        site.level.Mark("PASSDOOR", entrance[0], 1001).Mark("PASSDOOR", exit[0], 2001).Main(exit[1], State::Empty);
        return;
    }
}

// At least three cells long, so the first, last and middle cells each have a code of their own.
void AddConveyor(Site& site) {
    const CellList cells = site.Take(site.Between(3, 7), 1);
    for (Cell cell : cells)
        site.level.Mark("PASSLINE", cell, cell == cells.front() ? 1134 : cell == cells.back() ? 1234 : 1034);
}

void AddMachine(Site& site) {
    // The draw follows the size of the list, so a product can be added here alone.
    constexpr std::array kProducts{22, 27, 54, 68, 69, 71, 76, 80, 1010, 1020, 1030};
    site.Line("MOD_IM {}/{}/{}/9", kProducts[site.Between(0, SizeOf(kProducts) - 1)], site.Between(2, 5),
              site.Between(0, 8));
}

// Needs its whole row of five: the last cell is emptied, and the line names the first.
void AddStoneMaker(Site& site) {
    const CellList cells = site.Take(5, 1);
    if (cells.empty()) return;
    site.level.Main(cells.back(), State::Empty);
    site.Line("MOD_SM 4/{}/{}/{}", site.Between(2, 3), cells[0].x, cells[0].y);
}

// About one cell in four gets the second code. The EXTEND line names the second cell taken, not
// the corner.
void AddArea(Site& site) {
    const CellList cells = site.Take(3, 2);
    for (Cell cell : cells) site.level.Main(cell, site.Between(0, 3) == 0 ? "102_1" : "101_1");
    if (!cells.empty()) site.Line("EXTEND {}/{}/{}/{}", cells[1].x, cells[1].y, site.Colour(), site.Between(4, 12));
}

// The ice is claimed first, so on a crowded board it may appear without the clouds.
void AddClouds(Site& site) {
    site.Pave(site.Take(2, 2), State::Frozen1, State::Frozen1);
    const CellList cells = site.Take(2, 2);
    for (Cell cell : cells) site.level.Main(cell, State::Pending_Normal);
    if (!cells.empty()) site.Line("PEND 1/0/0/{}/{}", cells[0].x, cells[0].y);
}

struct Mechanism {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and must work
    // through the `Site` alone.
    void (*add)(Site&);
    /// Two mechanisms that share a letter here do not go together.
    std::string_view clash = "";
};

// d, w: a dog falls past neither portals nor walls; f: extras name flowers or areas; h: one way of hiding cells.
// clang-format off
const Mechanism kMechanisms[] = {
    {"books", [](Site& s) { s.Strew(Goal::Book, [&] { return s.OneOf(State::Book1, State::Book3); }); }},
    {"coloured books", [](Site& s) { s.Strew(Goal::Book_G, [&] { return s.InAColour(State::Book_G); }); }},
    {"stones", [](Site& s) { s.Strew(Goal::Stone_G, [&] { return s.InAColour(State::Stone_G); }); }},
    {"gift boxes", [](Site& s) { s.Strew(Goal::Bottle_Item, State::SantaGift); }},
    {"bomb boxes", [](Site& s) { s.Line("BOMB 1/{}/2", s.Between(5, 12)); }},
    {"grass", [](Site& s) { s.Pave(s.Take(4, 2), State::MagicGrass, State::MagicGrass); }},
    {"cookies", [](Site& s) { s.Pave(s.Take(3, 2), State::Cookie1, State::Cookie2); s.Want(Goal::Cookie, 6); }},
    {"colour bomb", [](Site& s) { s.Stand(State::ColorBomb, 2, 2, Goal::ColorBomb, 1); }},
    {"derive boxes", [](Site& s) { s.Line("DERIVE 0.02/1020/2/1010/1/1000/2/22/1/3/1/69/1"); s.Strew(Goal::NoCollection, State::DeriveBox); }},
    {"dog", [](Site& s) { s.Stand(State::CookieDog, 2, 1, Goal::CookieDog, 1, 2); }, "dw"},
    {"pearls", [](Site& s) { s.Strew(Goal::PearlShell, State::PearlShell); }},
    {"macaroon", [](Site& s) { s.Stand(State::Macaroon, 2, 2, Goal::Macaroon, 9); }},
    {"balloons", [](Site& s) { s.Strew(Goal::CookieClown, State::CookieClown, 2); }},
    {"collectables", [](Site& s) { s.Want(Goal::Specail_P, 3); }},
    {"hen", [](Site& s) { s.Stand(State::Item_Hen, 1, 1, Goal::Item_Dragon, 1); }},
    {"ice cream", [](Site& s) { s.Stand(State::IceCream, 1, 1, Goal::IceCream, 12); }},
    {"flower string", AddFlowerString, "f"},
    {"scorched floor", [](Site& s) { s.Pave(s.Scatter(3, 5), State::ScorchedPlace, State::ScorchedPlace); }},
    {"eggs", [](Site& s) { s.Line("EGG 0.02"); s.Strew(Goal::BirdEgg, State::BirdEgg); }},
    {"doughnuts", [](Site& s) { s.Line("DOUGHNUT 0.02"); s.Strew(Goal::Doughnut, State::Doughnut); }},
    {"jelly", [](Site& s) { s.Strew(Goal::Jelly, State::Jelly); }},
    {"cookie makers", [](Site& s) { s.Strew(Goal::CookieMaker, State::CookieMaker); }},
    {"big bear", [](Site& s) { s.Stand(State::Big_Col_IceBear, 2, 3, Goal::Big_Col_IceBear, 1); }},
    {"small bear", [](Site& s) { s.Stand(State::Small_Row_IceBear, 2, 1, Goal::Big_Col_IceBear, 1); }},
    {"gem boxes", [](Site& s) { s.Strew(Goal::GemBox, [&] { return s.OneOf(State::GemBoxClose, State::GemBoxOpen); }); }},
    {"gum", AddGum},
    {"puddings", [](Site& s) { s.Pave(s.Scatter(1, 3), State::Pudding_Mechine, State::Pudding_Mechine); s.Strew(Goal::Pudding, State::Pudding); }},
    {"cream box", [](Site& s) { s.Line("CHEMICAL 22"); s.Stand(State::CreamBox, 1, 1, Goal::NoCollection, 0); }},
    {"lamps", [](Site& s) { s.Strew(Goal::Lamp, State::Lamp); }},
    {"bone", AddBone},
    {"yellow flowers", [](Site& s) { s.Line("COCOFIELD 4/3/2/1"); s.Strew(Goal::YellowFlower, State::YellowFlower); }},
    {"coconut field", [](Site& s) { for (Cell cell : s.Take(2, 2)) s.level.Main(cell, fmt::format("99_1{}", s.Between(1, 4))); s.Want(Goal::CocoFlower, 4); }},
    {"rocket", AddRocket},
    {"gophers", [](Site& s) { s.Line("GOPHERCANDY 2/3/1"); s.Strew(Goal::GopherCandy, State::GopherBaseHole); }},
    {"accumulating gift", [](Site& s) { s.Stand(State::AccSantaGift1, 1, 1, Goal::AccBottle_Item, 5); }},
    {"jump collector", [](Site& s) { for (Cell cell : s.Take(1, 1)) s.Line("JUMPTL {}/{}/{}/8", cell.x, cell.y, s.Colour()); }},
    {"jam", [](Site& s) { s.Pave(s.Take(2, 2), State::Jam, State::Jam); s.Want(Goal::Jam, 30); }},
    {"walls", AddWalls, "w"},
    {"portal", AddPortal, "d"},
    {"conveyor", AddConveyor},
    {"machine", AddMachine},
    {"stone maker", AddStoneMaker},
    {"extension area", AddArea, "fh"},
    {"keys", [](Site& s) { s.Pave(s.Take(4, 3), State::Frozen1, State::Frozen2); s.Want(Goal::Key_S, 2); }},
    {"clouds", AddClouds, "h"},
    {"skill", [](Site& s) { s.Line("CS {}/0/10/2", std::array{0, 1, 3, 12, 13, 14, 15}[s.Between(0, 6)]); }},
};
// clang-format on

}  // namespace

// `mechanisms` must not exceed what the table can offer without clashes, as the loop ends only
// once that many are chosen. With 0 only the basics remain, and their blocks become a goal.
RandomLevel MakeRandomLevel(uint64_t seed, int mechanisms) {
    Site site(seed);
    std::vector<const Mechanism*> chosen;
    std::string names;
    std::string clashes;
    while (SizeOf(chosen) < mechanisms) {
        const Mechanism& mechanism = kMechanisms[site.Between(0, SizeOf(kMechanisms) - 1)];
        // Once the dog has added "dw", walls ("w") and portals ("d") are drawn again. An empty
        // clash matches nothing, so such a mechanism goes with all others.
        if (clashes.find_first_of(mechanism.clash) != std::string::npos || !AddUnique(chosen, &mechanism)) continue;
        clashes += mechanism.clash;
        // Named even if it then finds no room on the board.
        names += fmt::format("{}{}", names.empty() ? "" : ", ", mechanism.name);
        mechanism.add(site);
    }
    AddBasics(site, mechanisms == 0);
    return {site.level, names};
}

}  // namespace quintaro
