/*
 * Works out which cells the board clears next and keeps the answer for the clearing. Each check
 * wipes the last result and then takes one source, chosen by a pending combination first and by
 * the game state after it. A swap has to be reported through OnSwap before checkMatch, which uses
 * its cells for one check and then forgets them. The match rules run on a grid of faces copied
 * from the pieces, not on the pieces themselves.
 */
#include "board/engine/match_finder.h"

#include "board/blockers/jump_collectors.h"
#include "board/engine/board_boosters.h"
#include "board/engine/colour_clear.h"
#include "board/engine/game_play.h"
#include "board/engine/harvest.h"
#include "board/engine/move_search.h"
#include "board/engine/piece_swap.h"
#include "board/engine/strike_finder.h"
#include "board/engine/target_finder.h"
#include "board/model/piece.h"
#include "level/rules/level_manager.h"

namespace quintaro {

MarchManager::MarchManager()
    : strikes(AddTopic<StrikeFinder>(*this)),
      moves(AddTopic<MoveSearch>(*this)),
      targets(AddTopic<TargetFinder>(*this)) {}

void MarchManager::Awake() {
    Instance = this;
}

M_GamePlay& MarchManager::board() const {
    return *M_GamePlay::Instance;
}

void MarchManager::OnSwap(Cell from, Cell to, bool isCombination) {
    m_SortExchange = {from, to};
    isExchangeMarch = isCombination;
    targets.UseredTarget.clear();
}

bool MarchManager::checkMatch() {
    ++_check_version;
    m_wholeMarch.clear();
    m_ItemPoint_All.clear();
    m_AllOrderExplosionPairs.clear();
    m_MultyExplosionList.clear();
    m_MultyExplosionMarch.clear();
    creations_.clear();

    M_GamePlay& board = this->board();
    // A combination wins over every state. It lists its two cells without a pair, so
    // m_AllOrderExplosionPairs stays empty.
    if (isExchangeMarch) {
        m_wholeMarch = {board.swap.last.to, board.swap.last.from};
    } else if (board.m_gameState() == M_GameState::waitToolLaunch) {
        TakeAsOnePair(board.boosters.m_toolDestryItem);
        // Read after the cells are taken: a cap that has nothing to strike does not count as one.
        board.colourClear.isToolFiveMarch =
            board.boosters.m_tool_Type == M_Tool_Type::MagicCap && !m_wholeMarch.empty();
    } else if (board.m_gameState() == M_GameState::waitToJumpTLExplode) {
        board.boosters.m_tool_Type = M_Tool_Type::None;
        TakeAsOnePair(board.jumpCollectors.GetCurTargetPosList());
    } else if (board.m_gameState() == M_GameState::waitToColorBomb) {
        TakeOneByOne(IsCandy);
    } else {
        TakeMatches();
        // Must follow TakeMatches, which overwrites the cells and the groups. A special inside a
        // match is listed once among the cells but still gets a pair of its own.
        if (board.isHarvest) board.harvest.HarvestOrigCount = TakeOneByOne(IsSpecialPiece);
    }
    m_SortExchange.clear();
    return !m_wholeMarch.empty();
}

void MarchManager::TakeAsOnePair(const CellList& cells) {
    m_wholeMarch = cells;
    if (!cells.empty()) m_AllOrderExplosionPairs.push_back({cells});
}

void MarchManager::TakeMatches() {
    Matches matches = FindMatches(Faces(), m_SortExchange, board().level().isMod_Dragon);
    m_wholeMarch = std::move(matches.cells);
    m_AllOrderExplosionPairs = std::move(matches.groups);
    creations_ = std::move(matches.creations);
    for (const Creation& creation : creations_) AddOnce(m_ItemPoint_All, creation.cell);
}

int MarchManager::TakeOneByOne(bool (*wanted)(M_ItemType)) {
    OrderGroup group;
    // Goes from the highest y down and along rising x, which fixes the order of the pairs.
    for (int y = kBoardSize - 1; y >= 0; --y) {
        for (int x = 0; x < kBoardSize; ++x) {
            const Ref<ItemManager> piece = board().ItemPool[{x, y}];
            if (!piece || !wanted(piece->ItemType)) continue;
            AddOnce(m_wholeMarch, {x, y});
            group.push_back({Cell{x, y}});
        }
    }
    m_AllOrderExplosionPairs.push_back(group);
    return static_cast<int>(group.size());
}

bool MarchManager::HasMatch() const {
    return HasRun(Faces());
}

FaceGrid MarchManager::Faces() const {
    FaceGrid faces(kBoardSize, kBoardSize);
    const M_GamePlay& board = this->board();
    for (Cell cell : kCellsByRow) {
        // An empty cell keeps the default face, whose present is false, and so breaks a run.
        if (const Ref<ItemManager> piece = board.ItemPool[cell]) faces[cell] = {true, piece->ItemType, piece->m_Color};
    }
    return faces;
}

M_ItemType MarchManager::CreationAt(Cell cell) const {
    const auto creation = std::ranges::find(creations_, cell, &Creation::cell);
    return creation == creations_.end() ? M_ItemType::Normal : creation->kind;
}

bool MarchManager::IsTaken(Cell cell) const {
    return Holds(m_wholeMarch, cell) || Holds(m_MultyExplosionMarch, cell);
}

REGISTER_COMPONENT(MarchManager);

}  // namespace quintaro
