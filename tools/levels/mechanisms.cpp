/*
 * Holds the table of what a level can be made of: each entry has a goal, a set of traits and a
 * function that lays it out on a Site. Such a function may take cells from the site, write codes
 * into its level, add a line of settings and ask for a goal. Several helpers answer how many cells
 * or squares they got, so that the goal can follow what found a place. The entries draw on the
 * same site, so the order of the table matters. GoesWith decides from goals and traits which of
 * them can share a board.
 */
#include "mechanisms.h"

#include "layouts.h"
#include "site.h"

namespace quintaro::levels {
namespace {

using Goal = Collections;
using enum M_SquareState;

/// Stands `first`, or a code of up to `layers` layers, on a pattern and answers the number of cells.
int Stand(Site& site, const char* pattern, M_SquareState first, int layers = 1, Use use = kTop) {
    const Drawing marks = site.TakePattern(pattern, use);
    // The codes for more layers must follow each other from `first`: a mark with 3 layers of Book1
    // becomes Book1 plus 2, and one layer is Book1 itself.
    for (const Mark& mark : marks) site.level.Main(mark.cell, Plus(first, site.Layers(mark, layers) - 1));
    // This counts cells, not layers, so a book three layers deep adds one to the goal.
    return SizeOf(marks);
}

/// For things that stay, under which a floor could never be cleared.
int Plant(Site& site, const char* pattern, M_SquareState code) {
    // Each planted thing has a single layer. Where one can give many items, the caller multiplies
    // this count: 3 gift boxes at 5 each make a goal of 15.
    return Stand(site, pattern, code, 1, kWhole);
}

// Works as Stand does, with one step of the code for each layer above the first, but writes
// through Floor.
int Pave(Site& site, const char* pattern, M_SquareState first, int layers = 1, Use use = kFloor) {
    const Drawing marks = site.TakePattern(pattern, use);
    for (const Mark& mark : marks) site.level.Floor(mark.cell, Plus(first, site.Layers(mark, layers) - 1));
    return SizeOf(marks);
}

/// Each depth of the pattern gets a colour of its own.
int StandInColours(Site& site, const char* pattern, M_SquareState green) {
    // One colour is chosen for the whole pattern, and each mark's depth is counted on from it, so
    // marks of equal depth match. Colours count from 1 for green, hence the 1 taken off below:
    // colour 3 becomes `green` plus 2.
    const int first = site.Colour();
    const Drawing marks = site.TakePattern(pattern, kTop);
    for (const Mark& mark : marks) site.level.Main(mark.cell, Plus(green, site.ColourAfter(first, mark.depth) - 1));
    return SizeOf(marks);
}

int StandSquares(Site& site, M_SquareState code) {
    // Scaled only chooses between one square and two here: 1 asks for one, while 2 and 3 both ask
    // for two. The code is written at the corner alone, though each square takes up four cells.
    const std::vector<Cell> corners = site.TakeRectangles(2, 2, site.Scaled(1, 3) > 1 ? 2 : 1, 0, 4);
    for (Cell corner : corners) site.level.Main(corner, code);
    return SizeOf(corners);
}

void AddLocks(Site& site) {
    // Locks go on through Cover rather than Main, and ask for no goal. Three layers make Lock1
    // plus 2.
    for (const Mark& mark : site.TakePattern("dots", kTop))
        site.level.Cover(mark.cell, Plus(Lock1, site.Layers(mark, 3) - 1));
}

/// Green ones: only they burst when full.
void AddMagicBottles(Site& site) {
    constexpr int kLowestRow = 2, kHighestRow = 6;
    for (Cell cell : site.TakeRectangles(1, 1, 1, kLowestRow, kHighestRow))
        site.level.Put(cell, M_ItemType::Specail, Num(M_ItemColor::Color_G));
}

void AddBears(Site& site) {
    constexpr int kIcePerBear = 7;
    // One bear for every 7 paved cells and one more: 20 cells give 20 / 7 + 1 = 3. The extra one
    // keeps the goal above zero when fewer than 7 are paved.
    site.Want(Goal::Key_S, Pave(site, "fields", Frozen1, 3) / kIcePerBear + 1);
}

void AddJam(Site& site, M_SquareState jam, int percent) {
    Pave(site, "dots", jam, 1, kWhole);
    // The goal is a share of all the cells that the board has, not of those paved above: 70 cells
    // at 65 percent ask for 45, rounded down.
    const auto cells = std::ranges::count_if(kCellsByRow, [&](Cell cell) { return site.Has(cell); });
    site.Want(Goal::Jam, static_cast<int>(cells) * percent / 100);
}

void AddJumpCollectors(Site& site) {
    std::vector<int> values;
    // Each collector adds four numbers to one flat list, in the order column, row, colour and
    // amount, so 4/3/2/10 is a collector at x 4 and y 3. The reader of the line depends on that
    // order.
    for (Cell cell : site.TakeRectangles(1, 1, 1, 2, 5))
        values.insert(values.end(), {cell.x, cell.y, site.Colour(), site.Scaled(8, 14)});
    site.Line("JUMPTL {}", fmt::join(values, "/"));
}

// A macaroon covers a square of 2 by 2 but counts as nine towards the goal, so two of them ask for
// 18.
constexpr int kCakesPerMacaroon = 9;

// clang-format off
const Mechanism kMechanisms[] = {
    {"portals", Goal::NoCollection, kSplits | kBars, AddPortals},
    {"areas", Goal::Book, kHides | kHeaps | kBars, AddAreas},
    {"clouds", Goal::Donut, kHides | kHeaps | kBars | kPaves, AddClouds},
    {"conveyors", Goal::NoCollection, kStirs | kBars, AddConveyors},
    {"wafer-makers", Goal::NoCollection, kStirs | kBars | kBreeds, AddWaferMakers},
    {"fences", Goal::NoCollection, kBars | kStirs, AddFences},
    {"machines", Goal::Book, kBreeds, AddMachines},
    {"gum", Goal::TataGum, kHeaps, AddGum},
    {"flower-strings", Goal::FlowerString, kHeaps, AddFlowerStrings},
    {"dogs", Goal::CookieDog, kFalls, AddDogs},
    {"ice-bears", Goal::Big_Col_IceBear, kHeaps, AddIceBears},
    {"coconut-fields", Goal::CocoFlower, kHeaps, AddCoconutFields},
    {"bones", Goal::BoneCookie, kPaves, AddBones},
    {"macaroons", Goal::Macaroon, kHeaps, [](Site& s) { s.Want(Goal::Macaroon, kCakesPerMacaroon * StandSquares(s, Macaroon)); }},
    {"colour-bombs", Goal::ColorBomb, kHeaps, [](Site& s) { s.Want(Goal::ColorBomb, StandSquares(s, ColorBomb)); }},
    {"books", Goal::Book, kHeaps, [](Site& s) { s.Want(Goal::Book, Stand(s, "heaps", Book1, 3)); }},
    {"coloured-books", Goal::Book_G, kHeaps, [](Site& s) { s.Want(Goal::Book_G, StandInColours(s, "heaps", Book_G)); }},
    {"wafers", Goal::Donut, kHeaps, [](Site& s) { s.Want(Goal::Donut, Stand(s, "heaps", Block1)); }},
    {"layered-wafers", Goal::Donut, kHeaps, [](Site& s) { s.Want(Goal::Donut, Stand(s, "heaps", Block1, 3)); }},
    {"jelly", Goal::Jelly, kHeaps | kBreeds, [](Site& s) { s.Want(Goal::Jelly, Stand(s, "heaps", Jelly)); }},
    {"gift-boxes", Goal::Bottle_Item, kBars, [](Site& s) { s.Want(Goal::Bottle_Item, Plant(s, "spots", SantaGift) * s.Scaled(4, 11)); }},
    {"ice-cream", Goal::IceCream, kBars, [](Site& s) { s.Want(Goal::IceCream, Plant(s, "spots", IceCream) * s.Scaled(8, 22)); }},
    {"hens", Goal::Item_Dragon, kBars | kBreeds | kStirs, [](Site& s) { Plant(s, "spots", Item_Hen); s.Want(Goal::Item_Dragon, s.Scaled(1, 5)); }},
    {"cream-boxes", Goal::Book, kBars | kBreeds, [](Site& s) { s.Line("CHEMICAL {}", Num(Book1)); s.Want(Goal::Book, Plant(s, "spots", CreamBox) * s.Scaled(3, 8)); }},
    {"sweet-jars", Goal::AccBottle_Item, kBars, [](Site& s) { s.Want(Goal::AccBottle_Item, Plant(s, "spots", AccSantaGift1) * s.Scaled(3, 9)); }},
    {"mint-jars", Goal::AccBottle_Item, kBars, [](Site& s) { s.Want(Goal::AccBottle_Item, Plant(s, "spots", AccSantaGift2) * s.Scaled(6, 16)); }},
    {"puddings", Goal::Pudding, kBreeds | kPaves, [](Site& s) { Pave(s, "spots", Pudding_Mechine, 1, kWhole); s.Want(Goal::Pudding, s.Scaled(9, 33)); }},
    {"rockets", Goal::NoCollection, kBars, AddRockets},
    {"jump-collectors", Goal::NoCollection, kBars | kStirs, AddJumpCollectors},
    {"gophers", Goal::GopherCandy, kBars | kHeaps, [](Site& s) { s.Line("GOPHERCANDY 4/3/1"); Plant(s, "dots", GopherBaseHole); s.Want(Goal::GopherCandy, s.Scaled(6, 20)); }},
    {"awake-gophers", Goal::GopherCandy, kBars | kHeaps, [](Site& s) { s.Line("GOPHERCANDY 4/3/1"); Plant(s, "dots", GopherBaseCandy); s.Want(Goal::GopherCandy, s.Scaled(8, 24)); }},
    {"coloured-stones", Goal::Stone_G, 0, [](Site& s) { s.Want(Goal::Stone_G, StandInColours(s, "dots", Stone_G)); }},
    {"pearls", Goal::PearlShell, 0, [](Site& s) { s.Want(Goal::PearlShell, Stand(s, "dots", PearlShell)); }},
    {"gem-chests", Goal::GemBox, 0, [](Site& s) { s.Want(Goal::GemBox, Stand(s, "dots", GemBoxClose, 2)); }},
    {"lamps", Goal::Lamp, 0, [](Site& s) { s.Want(Goal::Lamp, Stand(s, "dots", Lamp)); }},
    {"bird-eggs", Goal::BirdEgg, kBreeds, [](Site& s) { s.Line("EGG 0.04"); s.Want(Goal::BirdEgg, Stand(s, "dots", BirdEgg) + s.Scaled(0, 6)); }},
    {"doughnuts", Goal::Doughnut, kBreeds, [](Site& s) { s.Line("DOUGHNUT 0.03"); s.Want(Goal::Doughnut, Stand(s, "dots", Doughnut) + s.Scaled(0, 5)); }},
    {"coloured-doughnuts", Goal::Doughnut, 0, [](Site& s) { s.Want(Goal::Doughnut, StandInColours(s, "dots", Doughnut_G)); }},
    {"pudding-lines", Goal::Pudding, kBreeds | kPaves | kHeaps, [](Site& s) { Pave(s, "spots", Pudding_Mechine, 1, kWhole); s.Want(Goal::Pudding, Stand(s, "dots", Pudding) + s.Scaled(9, 30)); }},
    {"cookie-jars", Goal::CookieMaker, kPaves, [](Site& s) { s.Want(Goal::CookieMaker, Stand(s, "dots", CookieMaker)); }},
    {"yellow-flowers", Goal::YellowFlower, kStirs | kHeaps | kBars, [](Site& s) { s.Line("COCOFIELD 4/3/2/1"); s.Want(Goal::YellowFlower, Stand(s, "spots", YellowFlower)); }},
    {"surprise-bags", Goal::NoCollection, kBreeds, [](Site& s) { s.Line("DERIVE 0.02/1030/3/1040/3/1020/2/1010/1/22/3"); Stand(s, "dots", DeriveBox); }},
    {"locks", Goal::NoCollection, 0, AddLocks},
    {"magic-bottles", Goal::NoCollection, 0, AddMagicBottles},
    {"jam", Goal::Jam, kPaves, [](Site& s) { AddJam(s, Jam, s.Scaled(65, 90)); }},
    {"coloured-jam", Goal::Jam, kPaves, [](Site& s) { AddJam(s, Plus(Jam, s.Colour()), s.Scaled(35, 60)); }},
    {"scorched-floor", Goal::NoCollection, kPaves | kBreeds, [](Site& s) { Pave(s, "spots", ScorchedPlace, 1, kWhole); }},
    {"grass", Goal::NoCollection, kPaves, [](Site& s) { Pave(s, "dots", MagicGrass, 1, kWhole); }},
    {"cookies", Goal::Cookie, kPaves, [](Site& s) { s.Want(Goal::Cookie, Pave(s, "fields", Cookie1, 2)); }},
    {"bears", Goal::Key_S, kPaves, AddBears},
    {"kittens", Goal::Specail_P, kFalls, [](Site& s) { s.Want(Goal::Specail_P, s.Scaled(2, 6)); }},
    {"clowns", Goal::CookieClown, kFalls, [](Site& s) { s.Want(Goal::CookieClown, s.Scaled(1, 5)); }},
    {"dragons", Goal::Item_Dragon, kBreeds, [](Site& s) { s.level.DragonEggs(12); s.Want(Goal::Item_Dragon, s.Scaled(1, 5)); }},
    {"bomb-boxes", Goal::NoCollection, kBreeds, [](Site& s) { s.Line("BOMB 1/{}/2", s.Scaled(14, 9)); }},
};
// clang-format on

/// The traits that cannot be on one board with these.
unsigned Shunned(unsigned traits) {
    // These traits rule out themselves, so two mechanisms that both pave never meet. kBars, kHides
    // and kSplits are not among them: two that only bar the way can share a board.
    unsigned shunned = traits & (kFalls | kPaves | kHeaps | kStirs | kBreeds);
    // The pairs from here on are written from one side only, and GoesWith makes them hold from the
    // other.
    if (traits & kFalls) shunned |= kBars;
    if (traits & kHides) shunned |= kStirs | kSplits;
    if (traits & kSplits) shunned |= kStirs;
    return shunned;
}

}  // namespace

bool Mechanism::GoesWith(const Mechanism& other) const {
    // Books and cream boxes have no traits at odds, but both collect Goal::Book and so are kept
    // apart. NoCollection is exempt, or locks and magic bottles could not stand together.
    const bool sharesGoal = goal != Goal::NoCollection && goal == other.goal;
    // Shunned is asked in both directions because it is not symmetrical: dogs fall and so shun the
    // kBars of rockets, while rockets shun nothing. The address test keeps an entry from going
    // with itself, which nothing else does for one without goal or traits, such as locks. It works
    // for entries of the table, not for copies of them.
    return this != &other && !sharesGoal && !(Shunned(traits) & other.traits) && !(Shunned(other.traits) & traits);
}

std::span<const Mechanism> AllMechanisms() {
    // The span refers to the static table, so it stays valid and its entries keep the addresses
    // that GoesWith compares.
    return kMechanisms;
}

const Mechanism& MechanismNamed(std::string_view name) {
    const auto found = std::ranges::find(kMechanisms, name, &Mechanism::name);
    if (found == std::end(kMechanisms)) Fail("there is no mechanism \"{}\"", name);
    // This too is the table's own entry; a caller that copies it loses the address test in
    // GoesWith.
    return *found;
}

}  // namespace quintaro::levels
