#include <gtest/gtest.h>

#include "board/engine/colour_bombs.h"
#include "support/play.h"

namespace quintaro {
namespace {

using enum M_SquareState;

/// The bomb stands on (3, 0) to (4, 1), with two slices of each colour.
Level WithBomb() {
    return Level().Goal(Collections::ColorBomb, 2).Colours({Green, Yellow, Blue}).Main({3, 0}, ColorBomb);
}

int LitSlices(const Play& play) {
    return ColorBombItem::kSlices -
           std::ranges::count(play.board().colourBombs.m_ColorBombs.at(0).ColorLefts, M_ItemColor::Color_Null);
}

void ClearBesideIt(Play& play, const std::string& colour, int x = 2) {
    play.Redraw({colour + " .", ". " + colour, ". " + colour}, {x - 1, 0});
    play.Swap({x - 1, 2}, {x, 2});
}

TEST(ColourBomb, LosesOneSliceForEachClearOfALitColourBesideIt) {
    Play play(WithBomb());
    ClearBesideIt(play, "G");
    EXPECT_EQ(LitSlices(play), 5) << "two greens touch it, but in one clear";
    ClearBesideIt(play, "R");
    ClearBesideIt(play, "G", 1);
    EXPECT_EQ(LitSlices(play), 5);
    ClearBesideIt(play, "G");
    ClearBesideIt(play, "G");
    EXPECT_EQ(LitSlices(play), 4);
}

TEST(ColourBomb, SweepsTheBoardOnceAllSlicesAreDark) {
    Play play(WithBomb().Pieces({"R . 3"}, {6, 8}).Cover({6, 8}, Lock1));
    for (const char* colour : {"G", "G", "Y", "Y", "B"}) ClearBesideIt(play, colour);
    const int before = play.Score();
    ClearBesideIt(play, "B");
    // All but the bomb's four cells, the block and the locked piece.
    EXPECT_EQ(play.Score() - before, 60 + 75 * 100);
    EXPECT_EQ(play.Collected(Collections::ColorBomb), 1);
    EXPECT_EQ(play.Main({8, 8}), Block1);
    EXPECT_EQ(play.Count(Red), 1);
    EXPECT_EQ(play.Cover({6, 8}), Normal);
    EXPECT_TRUE(play.Piece({4, 1}));
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(ColourBomb, SpreadsTheLastJamUnderItOverWhatItSweeps) {
    Play play(WithBomb().Floor({3, 0}, M_SquareState::Jam).Floor({4, 1}, Jam_V).Main({8, 8}, Block2));
    for (const char* colour : {"G", "G", "Y", "Y", "B", "B"}) ClearBesideIt(play, colour);
    EXPECT_EQ(play.Floor({0, 8}), Jam_V);
    EXPECT_EQ(play.Floor({8, 0}), Jam_V);
    EXPECT_EQ(play.Floor({3, 0}), M_SquareState::Jam);
    EXPECT_EQ(play.Floor({8, 8}), Normal);
}

/// Sets off the bomb of `WithBomb` beside a flower string in full bloom on row `head.y`, and watches the blast to
/// the check that follows it: the refill starts once the string has left, and fills its cells with all the others.
void SetOffBesideBlooms(Cell head, int flowers) {
    std::string string = "47_4";
    for (int i = 1; i < flowers; ++i) string += i + 1 < flowers ? " 47_4" : " 47_8";
    Play play(WithBomb()
                  .Goal(Collections::FlowerString, 2 * flowers)
                  .Line(fmt::format("FLOWERSTRING {}/{}", head.x, head.y))
                  .Pieces({string}, head));
    for (const char* colour : {"G", "G", "Y", "Y", "B"}) ClearBesideIt(play, colour);
    const auto hasLeft = [&] {
        for (int x = head.x; x < head.x + flowers; ++x) {
            if (play.Main({x, head.y}) != Normal) return false;
        }
        return true;
    };

    play.Redraw({"B .", ". B", ". B"}, {1, 0});
    play.StartSwap({1, 2}, {2, 2});
    play.WaitUntil([&] { return play.State() == M_GameState::waitToColorBomb; });
    play.WaitUntil([&] { return play.State() == M_GameState::justWait; });
    EXPECT_TRUE(hasLeft()) << "the refill began under the flowers";
    play.WaitUntil([&] { return play.State() == M_GameState::waitToCheck; });
    const auto isFilled = [&](Cell cell) { return !play.board().FloorPool[cell]->CanMove || play.Piece(cell); };
    EXPECT_TRUE(std::ranges::all_of(kCellsByRow, isFilled)) << "the refill left holes";
    play.Settle();
    EXPECT_EQ(play.Collected(Collections::ColorBomb), 1);
    EXPECT_EQ(play.Collected(Collections::FlowerString), flowers);
    EXPECT_EQ(FindBoardFault(), "");
}

// The blast collects the string, whose cells then wait for a refill as the bomb's do: both are one refill. Near the
// bomb the string is off the board before the blast ends; in the far corner it leaves after, and holds the refill.
TEST(ColourBomb, FillsTheCellsOfAFlowerStringThatItsBlastCollectsInTheSameRefill) {
    SetOffBesideBlooms({4, 6}, 3);
    SetOffBesideBlooms({6, 8}, 3);
}

}  // namespace
}  // namespace quintaro
