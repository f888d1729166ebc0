#pragma once

#include <functional>

#include "board/engine/game_play.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "level/rules/level_manager.h"
#include "support/board_driver.h"
#include "support/game.h"
#include "support/level_builder.h"

namespace quintaro {

class Filler;

/// A test's game: the whole application with one level open and settled.
///
///     Play play(Level().Goal(Red, 10).Pieces({". . R",
///                                             "R R ."}).Cover({0, 0}, Lock1));
///     play.Swap({2, 1}, {2, 0});
///     EXPECT_EQ(play.Collected(Red), 2);
///
/// A stall or a counted error fails the test.
class Play {
public:
    struct Options {
        /// The level's number decides which boosters are unlocked and which tutorials apply.
        int number = 100;
        uint64_t seed = 1;
        /// Runs before the level opens, to prepare the save.
        std::function<void()> before{};
        /// The window, in pixels.
        int width = 1080;
        int height = 1920;
    };

    explicit Play(const Level& level);
    Play(const Level& level, Options options);

    // Each of these acts through the pointer and then settles.
    void Swap(Cell from, Cell to);
    void Tap(Cell cell);
    /// Gives the player that booster, and uses it on the cell.
    void UseBooster(M_Tool_Type kind, Cell target);
    /// Spends one move on a match of three filler pieces, on rows 7 and 8 of columns `x` to `x + 2`.
    void PassTurn(int x = 6);

    /// Makes the drag and returns at once, so that the test can watch the turn.
    void StartSwap(Cell from, Cell to);
    void Settle() { driver_.Settle(); }
    void Wait(float seconds) { game_.Wait(seconds); }
    /// Runs frames until `done` holds and answers the seconds it took; fails the test after `limit` seconds.
    float WaitUntil(const std::function<bool()>& done, float limit = 30);
    /// Stands pieces on the running board in place of those there. The picture is read as by `Level::Pieces`.
    void Redraw(const std::vector<std::string>& rows, Cell corner = {0, 0});

    M_SquareState Main(Cell cell) const { return board().FloorPool[cell]->SquareState; }
    M_SquareState Floor(Cell cell) const { return board().FloorPool[cell]->SquareState_Down; }
    M_SquareState Cover(Cell cell) const { return board().FloorPool[cell]->SquareState_Top; }
    /// Absent on an empty cell.
    Ref<ItemManager> Piece(Cell cell) const { return board().ItemPool[cell]; }
    /// The piece as `Level::Pieces` writes it: "R", "R+", "*", "." for filler, "_" for none, else its kind's number.
    std::string At(Cell cell) const;
    /// The first `width` cells of a row in that writing.
    std::string Row(int y, int width) const;
    int Count(M_ItemType kind) const;
    int Count(M_ItemColor colour) const;

    /// What the goal of that kind holds.
    int Collected(Collections kind) const;
    int Collected(M_ItemColor colour) const { return Collected(As<Collections>(colour)); }
    int Moves() const { return level().StepLeft; }
    int Score() const;
    M_GameState State() const { return board().m_gameState(); }
    std::optional<LevelResult> Result() const { return driver_.Result(); }

    M_GamePlay& board() const { return *M_GamePlay::Instance; }
    LevelManager& level() const { return *LevelManager::Instance; }
    BoardDriver& driver() { return driver_; }
    Game& game() { return game_; }

private:
    void Adopt(const Level& picture);

    Game game_;
    BoardDriver driver_{game_};
    Ref<Filler> filler_;
};

}  // namespace quintaro
