/*
 * Opens one level inside a whole running game and lets a test play it and read it back. The
 * constructor registers the level's text as an asset, starts the services, prepares the save and
 * has the driver open the level, with a `Filler` created as the scene loads. Moves go through the
 * driver and then settle, while queries read the live board. `filler_` is shared by both sides: it
 * keeps chance matches out of the way and tells `At` which pieces the test did not draw.
 */
#include "support/play.h"

#include "board/engine/piece_factory.h"
#include "core/save/boosters.h"
#include "core/save/progress.h"
#include "level/boosters/booster_bar.h"
#include "level/hud/goal_slots.h"
#include "level/hud/head_up_display.h"
#include "level/rules/score.h"
#include "support/filler.h"

namespace quintaro {

Play::Play(const Level& level) : Play(level, Options{}) {}

Play::Play(const Level& level, Options options)
    : game_({.seed = options.seed, .width = options.width, .height = options.height}) {
    const std::string text = level.Text();
    // Parsed here only to fail early with the line at fault; the game gets the same text as an
    // asset.
    if (const ParsedLevel parsed = ParseLevel(text); !parsed.level) {
        Fail("the test's level is malformed at line {}: {}\n{}", parsed.error.line, parsed.error.message, text);
    }
    game_.AddAsset(fmt::format("LevelRes/Maps/{}.txt", options.number), text);
    game_.AddAsset("LevelRes/Maps/MapLevelInfo/LevelOffset.txt", "");
    // One text serves every step; the file's name is the start of its keys.
    if (level.teaches()) game_.AddAsset("Language/en/Guide.txt", fmt::format("Level_{}=Match here!\n", options.number));
    game_.StartServices();
    M_GameData::setLastLevel(options.number);
    if (options.before) options.before();

    // The filler has to be in hand before anything can drop.
    Scenes::OnLoaded().ConnectOnce(LastingOwner(), [&] {
        // Connected before `OpenLevel`, since the scene loads in there. `level` is captured by
        // reference, so this must run before the constructor returns.
        filler_ = CreateObject("Filler")->Add<Filler>();
        if (!level.hasChance()) filler_->colours = level.FillerColours();
    });
    driver_.OpenLevel(options.number, options.seed);
    if (!M_GamePlay::Instance) Fail("the test's level could not be laid out; has it a move?\n{}", text);
    Adopt(level);
}

// Needs the pieces to be on the board already, because it looks them up by cell and every flier
// cell must hold one.
void Play::Adopt(const Level& picture) {
    for (const Level::Piece& piece : picture.pieces()) filler_->drawn.push_back(Piece(piece.cell));
    for (Cell cell : picture.fliers()) {
        Piece(cell)->ItemType = M_ItemType::SquareMarch;
        Piece(cell)->setSquareMarch();
    }
}

void Play::Redraw(const std::vector<std::string>& rows, Cell corner) {
    const Level picture = Level().Pieces(rows, corner);
    for (const Level::Piece& piece : picture.pieces()) {
        // Only cells that the picture gives a piece are replaced; the others keep theirs. The old
        // piece goes before the new one takes its cell.
        if (const Ref<ItemManager> old = Piece(piece.cell)) Destroy(old->object());
        board().factory.Place(board().factory.CreateItemImp(piece.kind, As<M_ItemColor>(piece.colour)), piece.cell);
    }
    Adopt(picture);
    filler_->BreakLines();
    game_.Step(2);
}

// Exchanges only the pool entries, so that `BreakLines` sees the board as it will be after the
// swap, then puts them back for the drag to start from the real position.
void Play::StartSwap(Cell from, Cell to) {
    // Filler must not make a swap valid either.
    std::swap(board().ItemPool[from], board().ItemPool[to]);
    filler_->BreakLines();
    std::swap(board().ItemPool[from], board().ItemPool[to]);
    driver_.DragCell(from, to);
}

void Play::Swap(Cell from, Cell to) {
    StartSwap(from, to);
    Settle();
}

void Play::Tap(Cell cell) {
    driver_.TapCell(cell);
    Settle();
}

void Play::UseBooster(M_Tool_Type kind, Cell target) {
    // Adds one to what the save holds, so the test need not own the booster; the bar is refreshed
    // before it is armed.
    M_GameData::ResetTool(kind, M_GameData::getToolCount(kind) + 1);
    BoosterBar::Instance->refreshTools();
    if (!driver_.ArmBooster(kind)) Fail("the booster could not be armed\n{}", DescribeBoard());
    Tap(target);
}

// Two pieces in row 8 and one in row 7 get the same colour, and the swap completes the row. With
// `x` = 6 the piece at (8, 7) moves to (8, 8), beside (6, 8) and (7, 8).
void Play::PassTurn(int x) {
    const Cell from{x + 2, 7};
    const Cell to{x + 2, 8};
    for (Cell cell : {Cell{x, 8}, Cell{x + 1, 8}, from}) filler_->Draw(Piece(cell), filler_->colours.at(0));
    Swap(from, to);
}

float Play::WaitUntil(const std::function<bool()>& done, float limit) {
    const double start = Time::Game();
    if (!game_.WaitUntil(done, limit)) Fail("waited {} s in vain\n{}", limit, DescribeBoard());
    // Measured in game time, not by the wall clock.
    return static_cast<float>(Time::Game() - start);
}

std::string Play::At(Cell cell) const {
    const Ref<ItemManager> piece = Piece(cell);
    // The empty cell is tested first, and filler shows as "." whatever its colour.
    return !piece ? "_" : filler_->Holds(piece) ? "." : PieceToken(*piece);
}

std::string Play::Row(int y, int width) const {
    std::string row = At({0, y});
    for (int x = 1; x < width; ++x) row += " " + At({x, y});
    return row;
}

// Counts filler as well as drawn pieces, as does the count by colour.
int Play::Count(M_ItemType kind) const {
    return std::ranges::count_if(board().ItemPool,
                                 [&](Ref<ItemManager> piece) { return piece && piece->ItemType == kind; });
}

int Play::Count(M_ItemColor colour) const {
    return std::ranges::count_if(board().ItemPool,
                                 [&](Ref<ItemManager> piece) { return piece && piece->m_Color == colour; });
}

int Play::Collected(Collections kind) const {
    const int index = IndexOf(level().m_Collections, kind);
    if (index < 0) Fail("the level has no goal of kind {}", Num(kind));
    // Goal slots count from 1, `m_Collections` from 0. A kind the level does not ask for is a
    // failure, so it cannot pass for a count of 0.
    return UIHeadManager::Instance->goals.OwnCount(index + 1);
}

int Play::Score() const {
    return level().score.scoreWithPending();
}

}  // namespace quintaro
