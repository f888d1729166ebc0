/*
 * Places collectables before play starts and manages the queue of forced-drop patterns.
 * `PreLoadSpecialItem` pairs a free top cell with a goal slot until a limit is met or no cell is
 * free, writing the results into the level's own lists. The pattern methods work on the front of
 * `spec_steps`, which is dropped once its cells are all empty.
 */
#include "level/rules/special_drops.h"

#include "board/engine/game_play.h"
#include "board/model/square.h"
#include "engine/engine.h"

namespace quintaro {

void SpecialDrops::PreLoadSpecialItem() {
    constexpr int kMostAtStart = 2;
    LevelManager& level = owner();
    // A reference, so the decrement below lowers the level's own count.
    auto& needs = level.SpecialNeeds;
    while (level.m_specailItemInGame < kMostAtStart && needs[0] + needs[1] > 0 && level.m_maxSpecailItemInGame > 0) {
        const std::optional<Cell> cell = FreeTopCell();
        if (!cell) return;
        const int slot = ChooseSlot();
        const Collections kind = level.m_Collections[slot];
        const M_ItemType type = kind == Collections::CookieClown ? M_ItemType::CookieClown : M_ItemType::Specail;
        level.m_PreLoadItems.push_back({type, Num(kind), *cell});
        --needs[slot];
        ++level.m_specailItemInGame;
        // Marking the neighbouring columns as well keeps the next collectable at least two columns
        // away. At the edge the range is clamped: a piece in column 0 marks columns 0 and 1.
        for (int x = std::max(cell->x - 1, 0); x <= std::min(cell->x + 1, kBoardSize - 1); ++x) {
            level.PreLoadUserdPoses.push_back({x, level.ColumnTopLine[x]});
        }
    }
}

std::optional<Cell> SpecialDrops::FreeTopCell() const {
    const LevelManager& level = owner();
    // The search visits each column once from a random place: a start of 3 tries column 4 first
    // and column 3 last.
    const int start = Random::Range(0, kBoardSize);
    for (int i = 1; i <= kBoardSize; ++i) {
        const int x = (start + i) % kBoardSize;
        const Cell top{x, level.ColumnTopLine[x]};
        const bool isTaken = Contains(level.PreLoadUserdPoses, top) ||
                             level.board().FloorPool[top]->SquareState != M_SquareState::Normal;
        if (level.map_Upper[top] == M_SquareState::Normal && !isTaken) return top;
    }
    return std::nullopt;
}

int SpecialDrops::ChooseSlot() const {
    const auto& needs = owner().SpecialNeeds;
    const int draw = Random::Range(0, kGoalSlots);
    if (draw == 2 && needs[2] > 0) return 2;
    // Slot 1 also stands in when slot 0 is used up or when a draw of 2 finds slot 2 empty. Slot 0
    // can be the fallback because the caller asks only while slots 0 and 1 still need something
    // between them.
    return needs[1] > 0 && (draw >= 1 || needs[0] <= 0) ? 1 : 0;
}

Grid<SpecItem>* SpecialDrops::CurrentPattern() {
    return owner().spec_steps.empty() ? nullptr : &owner().spec_steps.front();
}

int SpecialDrops::FindValidSpecItemY(const Grid<SpecItem>& pattern, int x) {
    for (int y = 0; y < kBoardSize; ++y) {
        if (!pattern[{x, y}].empty()) return y;
    }
    return -1;
}

void SpecialDrops::RemoveCurrentSpecStepPatternIfNeed() {
    const Grid<SpecItem>* pattern = CurrentPattern();
    // Erasing moves the queue on, so a pointer taken from `CurrentPattern` earlier must not be
    // used afterwards.
    if (pattern && std::ranges::all_of(*pattern, &SpecItem::empty))
        owner().spec_steps.erase(owner().spec_steps.begin());
}

}  // namespace quintaro
