#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/levels/level_file.h"
#include "engine/base/strings.h"

// The inside of `ParseLevel`. Every function here throws a `LevelError` at the first fault it meets.

namespace quintaro::level_parser {

struct DoorEnds {
    int id = 0;
    int line = 0;
    std::optional<Cell> in;
    std::optional<Cell> out;
};

/// A level being read, and what has to be remembered until its last line.
struct LevelDraft {
    LevelFile level;
    std::vector<std::string> warnings;
    int line = 0;

    M_LevelMatrixType block = M_LevelMatrixType::Mix;
    std::map<M_LevelMatrixType, int> rowsRead;
    bool hasFloorBlock = false;
    bool hasCoverBlock = false;
    bool goalsHidden = false;
    /// The index of the slot that counts keys, once a key goal has been read.
    std::optional<int> keySlot;
    bool hasBigKey = false;
    bool hasSmallKey = false;

    Grid<int> mapTataGum{kBoardSize, kBoardSize, 0};
    Grid<int> FlowerDirectionDic{kBoardSize, kBoardSize, 0};
    std::vector<Cell> gumHeads;
    int gumLine = 0;
    int flowerLine = 0;
    std::vector<DoorEnds> doors;
    /// The line of each of the level's conveyor cells.
    std::vector<int> conveyorLines;

    [[noreturn]] void Fail(std::string message) const { throw LevelError{line, std::move(message)}; }
    void Require(bool holds, std::string_view message) const {
        if (!holds) Fail(std::string(message));
    }
    void Warn(std::string_view message);

    int ToInt(std::string_view text) const;
    void RequireFits(M_SquareState code, Cell corner) const;
    /// Adds a pre-placed piece and reserves the cells it covers.
    void PreLoad(const PreLoadItem& item);
};

/// The trimmed pieces between separators.
std::vector<std::string_view> Pieces(std::string_view text, char separator, EmptyParts empty = EmptyParts::Drop);

/// The values of a keyword line, checked as they are taken.
class Values {
public:
    Values(const LevelDraft& draft, std::string_view text, EmptyParts empty);

    size_t size() const { return pieces_.size(); }
    std::string_view Text(size_t index) const;
    int Int(size_t index) const;
    int IntIn(size_t index, int least, int most) const;
    /// A whole number that is not negative.
    int Count(size_t index) const;
    float Number(size_t index) const;
    /// The values at `index` and after it, as a cell of the board.
    Cell CellAt(size_t index) const;
    Forward Direction(size_t index) const;
    /// The first index of each whole group of `width` values from `first` on.
    std::vector<size_t> Groups(size_t width, size_t first = 0) const;

private:
    const LevelDraft& draft_;
    std::vector<std::string_view> pieces_;
};

/// False when the line starts with no keyword.
bool ReadKeywordLine(LevelDraft& draft, std::string_view line);
void ReadGoalLine(LevelDraft& draft, const Values& values, int slotIndex);
void ReadGuideLine(LevelDraft& draft, const Values& values);
void ReadMatrixRow(LevelDraft& draft, std::string_view line);
/// Joins what the lines gave into layers, chains and pairs, and checks that they fit together.
void FinishLevel(LevelDraft& draft);

}  // namespace quintaro::level_parser
