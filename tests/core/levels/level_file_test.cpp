/*
 * Feeds level texts to ParseLevel and checks the LevelFile or the error that comes back. One long
 * text, kEverything, holds all the blocks, and several tests each read another part of its result,
 * so a change to it can touch them all. Cells are {column, row} with row 8 at the top, so the
 * first line of a matrix is row 8. The malformed texts pin the line and the wording of errors, and
 * the last test damages kEverything at random to look for results that are neither sound nor an
 * error.
 */
#include "core/levels/level_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "support/setting.h"

namespace quintaro {
namespace {

using State = M_SquareState;

// Nine ordinary cells, a full row of the board, used where a test needs some matrix but does not
// care what is in it.
const std::string kPlainRow = "1 1 1 1 1 1 1 1 1\n";

// For texts that must be valid. On an error it fails the test with the parser's line and message,
// then returns an empty level so that the caller can go on without a check of its own.
LevelFile Parse(const std::string& text) {
    ParsedLevel parsed = ParseLevel(text);
    EXPECT_TRUE(parsed.level) << "line " << parsed.error.line << ": " << parsed.error.message;
    return parsed.level.value_or(LevelFile{});
}

/// A level with every keyword and block in it.
const std::string kEverything = R"(GM 4
LMT 0/25
SSC 100/200/300
CIN1 8/1/2
CIN2 9/0/3
CIN3 10/2/1/4
PEND 1/0/0/2/3/-1/8
ITR 20/20/20/20/10/5/5/0/0
PREL 3/4/0/0/7/1003/1/0/13/42/2/0
SPECSTEP 0/1/4/0/1/0/4/1
JUMPTL 8/0/4/12
BOMB 1/6/2
PC 2/4/9
CS 12/0/14/2
HARD 1
GUIDE 1/0/0/4/4/2/0/1/3/4/4/4/2
DERIVE 0.25/35/3/1020/1
EGG 0.1
COCOFIELD 1/2/3/4
GOPHERCANDY 3/4/5
PUSH 7/4/9/7/1/1
MOD_IM 27/5/3/9
MOD_SM 2/3/6/8
EXTEND 1/6/3/20
BONE 93/3/1
MATRIX_UP
101_1 101_1 1 1 1 1 1 1 1
1 1 1 1 99_13 99_10 1 1 1
1 1 1 1 1 1 1 1 1
203_7 1 1 211 1 1 1 1 1
1 1 1 1 1 1 1 1 1
1 1 1 1 1 1 1 1 1
1 1 1 1 1 1 1 1 1
1 1 1 1 1 1 73 1 1
1 1 1 1 1 1 1 1 1
MATRIX_DOWN
1 1 5 18 350
MATRIX_TOP
1 1 1 10
MATRIX_CROSSWALL
0 0 0 0 0 0 0 0 0 21
PASSDOOR
1005 0 4005 3009
PASSLINE
0 0 0
2134 2034 2234
TATAGUM 0/4
0 0 0
0 0 0
0 0 0
0 0 0
4 2 0
0 5 0
)";

TEST(BoardCodes, HiddenOnesHaveAnOddHundredsDigitAndAreNoJam) {
    // The hundreds digit decides, so 100 to 199 and 300 to 399 are hidden, except 350 to 356,
    // which are the jam. The cases stand on both sides of those limits.
    for (int code : {100, 199, 300, 349, 357, 399}) EXPECT_TRUE(IsHideId(As<State>(code))) << code;
    for (int code : {0, 99, 200, 299, 350, 356, 400}) EXPECT_FALSE(IsHideId(As<State>(code))) << code;
}

TEST(LevelFile, ReadsRulesAndDrops) {
    const LevelFile level = Parse(kEverything);
    EXPECT_EQ(level.LevelStep, 25);
    EXPECT_EQ(level.StarScores, (std::array{100, 200, 300}));
    EXPECT_TRUE(level.isMod_Collect && level.isModKey && level.isMod_Hard && level.isModPending);
    // The seventh rate of the ITR line, 5, is added to the fourth, so 20 becomes 25 and its own
    // place becomes 0. The sum stays the same.
    EXPECT_EQ(level.OrigRates, (ItemRateTable{20, 20, 20, 25, 10, 5, 0, 0, 0})) << "blessed pieces drop as red";
    EXPECT_EQ(level.m_CollegeSkills.at(0).Collections, Collections::Item_R);
    EXPECT_EQ(level.m_CollegeSkills.at(0).NeedCount, 14);
    EXPECT_EQ(level.DeriveItemRates.at(1).id, 1020);
    EXPECT_EQ((level.spec_steps.at(0)[{4, 1}].ItemType), M_ItemType::FiveMarch);
    // PREL is read in groups of four values, and the second group here is 7/1003/1/0.
    EXPECT_EQ(level.m_PreLoadItems.at(1).colour, Num(State::Block2));
    EXPECT_EQ(level.m_GuideInfos.at(0).WindowScale, Vec2(3, 1));
    EXPECT_EQ(level.m_GuideInfos.at(0).EndMod, 2);
}

TEST(LevelFile, TakesTheHardTagInEveryMode) {
    for (const char* mode : {"GM 0", "GM 1", "GM 3", "GM 4"}) {
        // The two lines may come in either order, so reading the mode must not clear a tag that
        // was read before it.
        for (const bool hardFirst : {false, true}) {
            const std::string head = hardFirst ? fmt::format("HARD 1\n{}\n", mode) : fmt::format("{}\nHARD 1\n", mode);
            const LevelFile level = Parse(head + "LMT 0/20\nSSC 1/2/3\nBOSS 0/30/10/3\n" + kPlainRow);
            EXPECT_TRUE(level.isMod_Hard) << mode << (hardFirst ? " after HARD" : " before HARD");
        }
    }
    EXPECT_FALSE(Parse("GM 3\nHARD 0\nLMT 0/20\n" + kPlainRow).isMod_Hard);
}

TEST(LevelFile, BigAndSmallKeysShareASlotAndTheNextGoalMovesUp) {
    const LevelFile level = Parse(kEverything);
    EXPECT_EQ(level.m_Collections, (std::array{Collections::Key_S, Collections::Specail_P, Collections::NoCollection}));
    // The big keys of CIN1 (1 + 2) and the small ones of CIN2 (0 + 3) share the first slot with a
    // need of 6. That frees the second slot, and CIN3 moves up into it with 2 + 1 = 3.
    EXPECT_EQ(level.needCounts, (std::array{6, 3, 0}));
    EXPECT_EQ(level.SpecialNeeds, (std::array{0, 3, 0}));
    EXPECT_EQ(level.m_maxSpecailItemInGame, 4);

    const LevelFile apart = Parse("CIN1 8/1/2\nCIN2 7/5/5\nCIN3 9/0/3\nPEND 0\n" + kPlainRow);
    EXPECT_EQ(apart.m_Collections[1], Collections::Item_R) << "a goal between two key lines survives";
    EXPECT_EQ(apart.needCounts, (std::array{6, 10, 0}));
    // The last number of a key line goes to the first counter and the middle one to the second:
    // 8/1/2 gives Key_B1 = 2 and Key_B2 = 1, and 9/0/3 gives Key_S1 = 3 and Key_S2 = 0.
    EXPECT_EQ((std::array{apart.Key_B1, apart.Key_B2, apart.Key_S1, apart.Key_S2}), (std::array{2, 1, 3, 0}));

    // With an empty first goal, the ten of the second line are not counted either.
    EXPECT_EQ(Parse("CIN1 0/0/0\nCIN2 1/10/0\n" + kPlainRow).needCounts, (std::array{0, 0, 0}));
}

TEST(LevelFile, ReadsLayersAndMechanisms) {
    const LevelFile level = Parse(kEverything);
    EXPECT_EQ(level.m_IcePoses, (std::vector<Cell>{{2, 8}, {3, 8}}));
    EXPECT_EQ((level.map_Top[{3, 8}]), State::Lock3);
    EXPECT_EQ((level.map_Upper[{8, 0}]), State::JumpTL);
    // Walls lie on a grid of ten by ten, one more than the board each way. Its first line is row
    // 9, so the tenth number lands on {9, 9}.
    EXPECT_EQ((level.crossWallMap[{9, 9}]), 21);
    // The top cell of column 0 is 101_1, part of an extension area, so the column's top is one row
    // lower.
    EXPECT_EQ(level.ColumnTopLine[0], 7);
    EXPECT_EQ(std::ranges::count(level.PreLoadUserdPoses, Cell{7, 3}), 1) << "the top of the ice bear";

    EXPECT_EQ(level.extendAreas.at(0).cells, (std::vector<Cell>{{0, 8}, {1, 8}}));
    // The last digit after the underscore is the number of petals: 99_13 has 3 and 99_10 has none.
    EXPECT_EQ(level.cocoFields.at(0).cells.at(0).petals, 3);
    EXPECT_EQ(level.cocoFields.at(0).cells.at(1).petals, 0);
    ASSERT_EQ(level.pushRockets.size(), 1u) << "a repeated index keeps the first";
    // The PUSH line names index 7 twice, with directions 4 and 1. The first wins, and 4 is right.
    // The cell comes from the matrix, where 203_7 carries the same index.
    EXPECT_EQ(level.pushRockets[0].forward, Forward::Right);
    EXPECT_EQ(level.pushRockets[0].cell, (Cell{0, 5}));
    EXPECT_EQ(level.gophers.ChangeStateCount, 2);
    EXPECT_TRUE(level.gophers.holes.at(0).IsDefual);

    ASSERT_EQ(level.doors.size(), 1u);
    // The door pairs 1005 with 4005 by the number they share. The 3009 beside them is no door, but
    // its cell is a drop point as well.
    EXPECT_EQ(level.doors[0].Pos_DoorOut, (Cell{2, 8}));
    EXPECT_EQ(level.Level_DropPoints, (std::vector<Cell>{{2, 8}, {3, 8}}));
    // In a belt code the hundreds digit tells the part: 1 is the entry, 0 the middle and 2 the
    // exit. So 2134, 2034 and 2234 run from left to right.
    EXPECT_EQ(level.conveyors.at(0).nextGridPos, (Cell{1, 7}));
    EXPECT_EQ(level.conveyors.at(2).nextGridPos, (Cell{0, 7})) << "the exit feeds the entry";
    // The head is at {0, 4}. Its 4 leads right to {1, 4}, the 2 there leads down to {1, 3}, and
    // the 5 is the tail.
    ASSERT_EQ(level.gumChains.at(0).size(), 3u);
    EXPECT_EQ(level.gumChains[0].back().cell, (Cell{1, 3}));
}

TEST(LevelFile, OneMatrixServesAllLayersAndShortLinesAreNoRows) {
    // The text starts with a byte order mark and ends its lines with a carriage return, and both
    // must be ignored. The line "1 2" has too few cells for a row, so "5 9 0 1" becomes row 8.
    const LevelFile level = Parse("\xEF\xBB\xBFGM 1\r\n1 2\r\n\r\n5 9 0 1\r\n1 18 1\r\n");
    EXPECT_EQ((level.map_Bottom[{0, 8}]), State::Frozen1);
    EXPECT_EQ((level.map_Top[{1, 8}]), State::Lock2);
    // The iced cells are listed from the lower row up, so {1, 7} comes before {0, 8}.
    EXPECT_EQ(level.m_IcePoses, (std::vector<Cell>{{1, 7}, {0, 8}}));
}

TEST(LevelFile, FollowsFlowerStringsAndGumThatCrossesItself) {
    const LevelFile flowers = Parse("FLOWERSTRING 0/7/2/8\n45_8 1 46_8\n45_5 1 1\n47_8 1 1\n");
    // The string starts at its listed cell {0, 7}, then takes the cell above and the one below.
    // The four digits of 1100 stand for up, down, left and right.
    EXPECT_EQ(flowers.flowerStrings.at(0), (std::vector<Cell>{{0, 7}, {0, 8}, {0, 6}}));
    EXPECT_EQ((flowers.FlowerConectionDic[{0, 7}]), 1100);
    EXPECT_EQ(flowers.GetFlowerStringGroupID({2, 8}), 2);
    // Group numbers start at 1, so 0 is free to mean a cell without a string.
    EXPECT_EQ(flowers.GetFlowerStringGroupID({1, 8}), 0);

    const LevelFile gum = Parse(kPlainRow + "TATAGUM 0/7\n0 2 3\n4 54 1\n");
    // Directions are 1 up, 2 down, 3 left and 4 right. The path goes from {0, 7} to {1, 7}, {2,
    // 7}, {2, 8}, {1, 8} and back to {1, 7}. The 54 there is read from its last digit: 4 on the
    // first pass, 5, the tail, on the second. The shared cell counts twice, which makes 6.
    EXPECT_EQ(gum.gumChains.at(0).size(), 6u);
    EXPECT_EQ(gum.gumChains.at(0).back().cell, (Cell{1, 7}));
}

TEST(LevelFile, SaysWhereAndWhyATextIsMalformed) {
    struct Case {
        std::string text;
        // Counted from 1, blank lines included. It is 0 for a fault that belongs to no single line
        // and shows when the whole text is taken together, such as two pieces on one cell.
        int line;
        // A part of the message is enough, so the wording around it may change.
        const char* says;
    };
    std::string tenRows;
    for (int i = 0; i < 10; ++i) tenRows += kPlainRow;
    // Most texts break one rule and are otherwise as short as possible, so that no other error can
    // come first. A few are less plain: 99999999999 is made of digits but does not fit an int, nan
    // is refused although C's own number reading takes it, and a first ITR rate of 100 fails even
    // when five others are above 0. In "45_4 45_3" the left flower points right and the right one
    // points left, so following them would never end.
    const Case cases[] = {
        {"", 0, "no matrix"},
        {"GM 1\n\nLMT 0/many", 3, "not a whole number"},
        {"LMT 0", 1, "value 2 is missing"},
        {"LMT 0/0", 1, "moves"},
        {"SSC 1/2/0", 1, "third star"},
        {"CIN1 1/99999999999/0", 1, "not a whole number"},
        {"EGG nan", 1, "not a number"},
        {"# a comment", 1, "not a whole number"},
        {"1 1 1 1 1 1 1 1 1 1", 1, "too many cells"},
        {tenRows, 10, "too many rows"},
        {"ITR 100/0/0/0/0/0", 1, "two kinds"},
        {"ITR 100/20/20/20/20/20", 1, "two kinds"},
        {"PREL 0/1/9/0", 1, "not 0 to 8"},
        {"PREL 3/0/1/1", 1, "not 1 to 6"},
        {"PREL 7/3/1/1", 1, "1002"},
        {"PREL 38/0/8/0", 1, "beyond the board"},
        {"PREL 0/1/1/1/34/0/0/0\n" + kPlainRow, 0, "two pieces"},
        {"PREL 0/1/1/1\nJUMPTL 1/1/4/9\n" + kPlainRow, 0, "two pieces"},
        {"PREL 0/1/0/8\n0 1 1", 0, "hole"},
        {"134 1 1", 1, "beyond the board"},
        {"1 1 1 1 1 1 1 1 36", 0, "beyond the board"},
        {"BONE 96/6/0", 1, "beyond the board"},
        {"CS 0/0/9/1/1/0/9/1/3/0/9/1", 1, "two skills"},
        {"GOPHERCANDY 3/4", 1, "value 3 is missing"},
        {"201_1 1 1", 1, "no PUSH line"},
        {"1 203 1", 1, "index"},
        {"1 222 1", 0, "JUMPTL"},
        {"DERIVE 0.1/38/1", 1, "cannot turn into"},
        {"PUSH 1/5/10", 1, "not 1 to 4"},
        {"MOD_SM 0/2/0/0", 1, "not 1 to 4"},
        {"MOD_IM 27/5/0/0", 1, "not 1 to 9"},
        {"EXTEND 0/0/7/5", 1, "not 1 to 6"},
        {"EXTEND 0/0/1/5\n101_2 1", 2, "no such area"},
        {"MATRIX_CROSSWALL\n22 0 0", 2, "wall number"},
        {"MATRIX_CROSSWALL\n0 0 0 0 0 0 0 0 0 0 0", 2, "too many cells"},
        {kPlainRow + "PASSDOOR\n1001 0 2002", 3, "door 1 has no exit"},
        {kPlainRow + "PASSLINE\n1034 1234", 3, "no entry"},
        {kPlainRow + "PASSLINE\n1030 0 0", 3, "sides"},
        {kPlainRow + "PASSLINE\n1121 0 0", 3, "runs off"},
        {kPlainRow + "PASSLINE\n1034 1043 1043", 3, "same one"},
        {kPlainRow + "TATAGUM 0/8\n4 3 0", 2, "no tail"},
        {kPlainRow + "TATAGUM 0/8\n1 0 0", 2, "leaves the board"},
        {"FLOWERSTRING 0/8\n45_4 45_3", 1, "circle"},
    };
    for (const Case& bad : cases) {
        const ParsedLevel parsed = ParseLevel(bad.text);
        EXPECT_FALSE(parsed.level) << bad.text;
        EXPECT_EQ(parsed.error.line, bad.line) << bad.text;
        EXPECT_NE(parsed.error.message.find(bad.says), std::string::npos) << bad.text << " -> " << parsed.error.message;
    }
}

// Returns a copy of the text with a few random edits. The index into kScraps relies on Range
// leaving out its upper bound; with that, there are 1 to 4 edits, and three of the five outcomes
// put in a scrap, replacing one character or none. The scraps are mostly numbers and separators
// that mean something to the parser, so many edits get past the first checks.
std::string Mutate(std::string text, RandomSource& chance) {
    static const char* const kScraps[] = {"0",   "1",    "5",    "8",          "9",    "-1",   "/",
                                          " ",   "_",    "\n",   "34",         "36",   "173",  "311",
                                          "1e9", "45_7", "99_2", "2147483647", "\xFF", "201_7"};
    const auto anywhere = [&] { return static_cast<size_t>(chance.Range(0, static_cast<int>(text.size()))); };
    // The test for an empty text is needed because earlier edits may have removed everything, and
    // then there is no position left to pick.
    for (int edits = chance.Range(1, 5); edits > 0 && !text.empty(); --edits) {
        const size_t at = anywhere();
        // When there is no newline before the position, rfind gives npos, and adding 1 wraps it to
        // 0, the start of the text.
        const size_t line = text.rfind('\n', at) + 1;
        // Includes the newline. Without a later one, npos makes the length wrap to a huge number,
        // which erase and substr cut at the end of the text. If the line also starts at 0 the
        // length becomes 0, and nothing is removed or copied.
        const size_t lineLength = text.find('\n', line) - line + 1;
        switch (chance.Range(0, 5)) {
            case 0: text.erase(at, chance.Range(1, 4)); break;
            case 1: text.erase(line, lineLength); break;
            case 2: text.insert(text.rfind('\n', anywhere()) + 1, text.substr(line, lineLength)); break;
            default: text.replace(at, chance.Range(0, 2), kScraps[chance.Range(0, std::ssize(kScraps))]);
        }
    }
    return text;
}

// Collects cells that the parser worked out itself or that later play steps onto, where a bad
// number would reach outside the map. It looks at these structures and not at the whole level.
bool KeepsToTheBoard(const LevelFile& level) {
    std::vector<Cell> cells = level.PreLoadUserdPoses;
    // A bone piece can cover several cells, so the last cell of its footprint is tested and not
    // just the one it is placed on.
    for (const auto& bone : level.m_PreloadBonesItems)
        cells.push_back(Footprint(As<State>(bone.kind), bone.cell).back());
    for (const auto& belt : level.conveyors) cells.push_back(belt.nextGridPos);
    for (const auto& maker : level.stoneMakers) cells.push_back(maker.StartPos);
    // A machine needs the cell below it, so one on the bottom row would not pass.
    for (const auto& machine : level.itemMachines) cells.push_back(Towards(machine.cell, Forward::Down));
    for (const auto& area : level.extendAreas) cells.push_back(area.counter);
    for (const auto& chain : level.gumChains) {
        for (const auto& segment : chain) cells.push_back(segment.cell);
    }
    return std::ranges::all_of(cells, OnBoard);
}

/// Set QUINTARO_FUZZ_ROUNDS for a longer run.
TEST(LevelFile, AnyDamagedTextGivesASoundLevelOrAnError) {
    const int rounds = Setting("QUINTARO_FUZZ_ROUNDS", 2000);
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    RandomSource chance(7);
    int accepted = 0;
    for (int round = 0; round < rounds; ++round) {
        const std::string text = Mutate(kEverything, chance);
        const ParsedLevel parsed = ParseLevel(text);
        accepted += parsed.level.has_value();
        // Either the level keeps to the board or the error says something. The assertion stops at
        // the first bad text and prints it, ready to be made into a case of its own.
        ASSERT_TRUE(parsed.level ? KeepsToTheBoard(*parsed.level) : !parsed.error.message.empty()) << text;
    }
    // Guards the test itself: with 2000 rounds more than 100 texts must be accepted and at least
    // one refused, or one half of the check would hardly have run. Both bounds cannot hold for a
    // single round, so the setting has to be larger.
    EXPECT_GT(accepted, rounds / 20);
    EXPECT_LT(accepted, rounds);
}

}  // namespace
}  // namespace quintaro
