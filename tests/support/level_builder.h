#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/levels/board_codes.h"
#include "core/levels/board_shape.h"

namespace quintaro {

inline constexpr M_ItemColor Green = M_ItemColor::Color_G;
inline constexpr M_ItemColor Yellow = M_ItemColor::Color_Y;
inline constexpr M_ItemColor Blue = M_ItemColor::Color_B;
inline constexpr M_ItemColor Red = M_ItemColor::Color_R;
inline constexpr M_ItemColor Violet = M_ItemColor::Color_V;
inline constexpr M_ItemColor Orange = M_ItemColor::Color_O;

/// Writes the text of a level for a test. It starts as a full board with 20 moves and a goal that is never met.
///
/// Whatever a test does not draw, and all that drops in, is *filler*: pieces of the colours that neither the picture
/// nor a goal uses. `Play` keeps filler from ever matching, so only what was drawn does.
class Level {
public:
    /// Draws on the board, top row first, with the picture's lower-left corner on `corner`. Blanks part the cells:
    ///
    ///     G Y B R V O   a piece          R- R| R+ R~   a row, column, cross or flier of that colour
    ///     *             a five-match     .             filler
    ///     #             a hole           _             a cell without a piece
    ///     3, 101_1      that main-layer token as it stands
    Level& Pieces(const std::vector<std::string>& rows, Cell corner = {0, 0});
    /// Everything outside this rectangle at the lower left is a hole.
    Level& Size(int width, int height);

    Level& Main(Cell cell, M_SquareState code);
    Level& Main(Cell cell, std::string token);
    Level& Floor(Cell cell, M_SquareState code);
    Level& Cover(Cell cell, M_SquareState code);
    /// Any other pre-placed piece, with the numbers of a PREL line.
    Level& Put(Cell cell, M_ItemType kind, int colour);
    /// Sets a cell of the block that starts with the line `heading`: "PASSDOOR", "PASSLINE", "TATAGUM 4/4" or
    /// "MATRIX_CROSSWALL". Its other cells are 0.
    Level& Mark(const std::string& heading, Cell cell, int code);
    /// A keyword line as it stands, such as "BOMB 1/5/2". These lines come after the goals and before the matrices.
    Level& Line(std::string line);
    /// A tutorial of these steps, "/…" for each, with words that the game finds for every one of them. A GUIDE line
    /// given by `Line` has none, as in a level file that came from elsewhere.
    Level& Guide(const std::string& steps);
    /// Has these drop into column `x` before anything else does, the first one lowest. Tokens as in `Pieces`.
    Level& Drops(int x, const std::string& pieces);

    /// Fills the next goal slot.
    Level& Goal(Collections kind, int need);
    Level& Goal(M_ItemColor colour, int need) { return Goal(As<Collections>(colour), need); }
    Level& Moves(int moves);
    Level& Stars(int first, int second, int third);
    /// The colours that drop, in equal shares, in place of the unused ones.
    Level& Colours(std::vector<M_ItemColor> colours);
    /// That percentage of what drops is dragon eggs.
    Level& DragonEggs(int percent);
    /// Lets filler match like any piece, as in a real level.
    Level& WithChance();

    std::string Text() const;

    // For `Play`.
    bool hasChance() const { return hasChance_; }
    bool teaches() const { return teaches_; }
    std::vector<M_ItemColor> FillerColours() const;
    struct Piece {
        M_ItemType kind;
        int colour;
        Cell cell;
    };
    /// Those drawn or put.
    const std::vector<Piece>& pieces() const { return pieces_; }
    /// The cells whose piece becomes a flier once the level is open, since a file cannot place one.
    const std::vector<Cell>& fliers() const { return fliers_; }

private:
    static Piece ParsePiece(const std::string& token, Cell cell);
    static std::string PieceLine(const char* keyword, const std::vector<Piece>& pieces);
    std::string GoalLines() const;
    std::string RateLine() const;

    Grid<std::string> main_{kBoardSize, kBoardSize, "1"};
    Grid<std::string> floor_{kBoardSize, kBoardSize, "1"};
    Grid<std::string> cover_{kBoardSize, kBoardSize, "1"};
    std::map<std::string, Grid<std::string>> blocks_;
    std::vector<Piece> pieces_;
    std::vector<Piece> drops_;
    std::vector<Cell> fliers_;
    std::vector<std::pair<Collections, int>> goals_;
    std::vector<M_ItemColor> colours_;
    std::vector<std::string> lines_;
    std::string stars_ = "1000/5000/10000";
    int moves_ = 20;
    int dragonEggs_ = 0;
    bool hasChance_ = false;
    bool teaches_ = false;
};

}  // namespace quintaro
