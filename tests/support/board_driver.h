#pragma once

#include <optional>
#include <string>

#include "engine/base/grid.h"
#include "engine/base/math.h"

namespace quintaro {

class Game;
class ItemManager;
enum class M_Tool_Type;

enum class LevelResult { Won, Lost };

/// The board as the rig's hands and eyes know it. All input goes through the pointer.
class BoardDriver {
public:
    /// No turn, bonus phase included, lasts this long.
    static constexpr int kStallSeconds = 120;

    explicit BoardDriver(Game& game) : game_(game) {}

    /// Goes straight into a level from wherever the game is, with the rules seeded, and settles.
    void OpenLevel(int number, uint64_t seed);
    /// Runs until the board takes input with nothing falling, flying or scoring, or something waits for the player.
    /// Throws an error that starts with "stall" when neither happens.
    void Settle();
    /// The same, but does not wait for points and small motions: as soon as a player could judge the next move.
    /// With `stopAtWin` it also returns when the goals are met.
    void AwaitTurn(bool stopAtWin = false);

    void TapCell(Cell cell);
    void DragCell(Cell from, Cell to);
    void TapWorld(Vec2 point);
    /// Arms a booster with its button. The two kinds without one are armed directly. False when it stays unarmed.
    bool ArmBooster(M_Tool_Type kind);
    void PutBoosterBack();

    /// None while the level goes on. The continue offer counts as lost.
    std::optional<LevelResult> Result() const;

    Game& game() const { return game_; }

private:
    void RunUntilQuiet(bool toTheLastMotion, bool stopAtWin);
    bool PressBoosterButton(M_Tool_Type kind);

    Game& game_;
};

/// A piece as a test draws it: "R", "R+", "*", or for a blocker the number of its kind.
std::string PieceToken(const ItemManager& piece);

/// The running level in a few lines, for the message of a failure: state, counters and a picture of the pieces.
std::string DescribeBoard();

/// The first thing that must not be so on a settled board, such as a hole that could be filled, a piece away from its
/// cell or a match left standing; empty when all is well.
std::string FindBoardFault();

}  // namespace quintaro
