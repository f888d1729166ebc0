/*
 * Keeps undrawn pieces out of matches by repainting them while the board is in its checkAndChange
 * state. BreakLines asks the match finder for matched cells, repaints one random filler piece
 * among them and searches again, since the new colour may complete another line. Draw exempts a
 * piece from this.
 */
#include "support/filler.h"

#include "board/engine/game_play.h"
#include "board/engine/match_finder.h"
#include "board/model/board_templates.h"
#include "board/model/piece.h"
#include "engine/engine.h"

namespace quintaro {

namespace {

/// With three colours a few dozen changes clear any board.
constexpr int kMostRounds = 1000;

void Paint(ItemManager& piece, M_ItemColor colour) {
    piece.m_Color = colour;
    // A piece with isIcing set takes the new colour but keeps its picture.
    if (piece.isIcing) return;
    piece.m_spriteRenderer->picture = Templates().m_Items.at(Num(colour) - 1).Prototype()->Get<Sprite>("Item")->picture;
}

}  // namespace

void Filler::LateUpdate() {
    if (M_GamePlay::Instance->m_gameState() == M_GameState::checkAndChange) BreakLines();
}

bool Filler::Holds(Ref<ItemManager> piece) const {
    return piece && piece->ItemType == M_ItemType::Normal && Contains(colours, piece->m_Color) &&
           !Contains(drawn, piece);
}

void Filler::Draw(Ref<ItemManager> piece, M_ItemColor colour) {
    Paint(*piece, colour);
    drawn.push_back(piece);
}

void Filler::BreakLines() {
    const M_GamePlay& board = *M_GamePlay::Instance;
    RandomSource chance;
    for (int round = 0; round < kMostRounds; ++round) {
        CellList cells = FindMatches(board.finder().Faces(), {}, false).cells;
        // Drawn pieces are dropped here, so a line made of them alone ends the loop and stays for
        // the test.
        std::erase_if(cells, [&](Cell cell) { return !Holds(board.ItemPool[cell]); });
        if (cells.empty()) return;
        Paint(*board.ItemPool[cells[chance.Range(0, SizeOf(cells))]], colours[chance.Range(0, SizeOf(colours))]);
    }
    Fail("the filler cannot be kept out of lines; draw fewer colours");
}

}  // namespace quintaro
