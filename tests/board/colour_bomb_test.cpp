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

}  // namespace
}  // namespace quintaro
