/*
 * Builds the gum chains from the level, finds which chain lies on a cell, and shortens the chains
 * that were hit. A hit during the turn only raises a chain's `marks`; at the end of the turn a
 * routine takes one segment from each marked chain per round until no marks remain, then moves the
 * board on to refilling. When the last gum leaves a cell, its square is set again from the level's
 * maps before its piece is made. Every lookup goes by the segments still listed, so one that is
 * being eaten no longer counts as cover.
 */
#include "board/blockers/gum_chains.h"

#include "board/blockers/gum_view.h"
#include "board/engine/game_play.h"
#include "board/model/board_builder.h"
#include "board/model/square.h"
#include "engine/engine.h"
#include "level/rules/level_manager.h"

namespace quintaro {

namespace {

constexpr float kBiteSeconds = 0.2f;
constexpr float kWaitBeforeRefill = 0.3f;
constexpr float kLongestEntranceDelay = 0.5f;
/// How much nearer a segment lies than the one before it, so that a later crossing is on top.
constexpr float kDepthStep = 0.01f;

}  // namespace

void TataGums::Load(const LevelFile& level) {
    float depth = 0;
    for (const GumChainCfg& path : level.gumChains) {
        // `depth` runs on from one chain to the next, while `heading` starts afresh, which makes
        // the first segment the head.
        Chain& chain = Level_TataGums.emplace_back();
        Forward heading = Forward::Default;
        for (const GumSegmentCfg& step : path) {
            const Forward next = step.Dir == TataGumDir::Null ? Forward::Default : As<Forward>(step.Dir);
            const Ref<TataGum> segment = Instantiate(m_TataGum, object())->Get<TataGum>();
            // The exchange hands each segment the direction in which the one before it left. A
            // path of a, b, Null gives the segments (Default, a), (a, b) and (b, Default): head,
            // middle and tail.
            segment->InitTataGum(step.cell, std::exchange(heading, next), next);
            segment->object()->SetDepth(depth -= kDepthStep);
            chain.segments.push_back(segment);
        }
    }
}

int TataGums::ChainAt(Cell cell) const {
    // A head on the cell wins at once, even over an earlier chain that merely passes through;
    // otherwise the lowest index found is kept.
    int first = -1;
    for (int i = 0; i < SizeOf(Level_TataGums); ++i) {
        for (Ref<TataGum> segment : Level_TataGums[i].segments) {
            if (segment->cell() != cell) continue;
            if (segment->isHead()) return i;
            if (first < 0) first = i;
        }
    }
    return first;
}

Ref<TataGum> TataGums::GetTataGumHead(Cell cell) const {
    const int chain = ChainAt(cell);
    return chain < 0 ? nullptr : Level_TataGums[chain].segments.front();
}

bool TataGums::IsHeadCell(Cell cell) const {
    const Ref<TataGum> head = GetTataGumHead(cell);
    return head && head->cell() == cell;
}

std::vector<Cell> TataGums::HeadCells() const {
    std::vector<Cell> cells;
    // Needs each chain to have at least one segment, because `front` has no meaning on an empty
    // one.
    for (const Chain& chain : Level_TataGums) cells.push_back(chain.segments.front()->cell());
    return cells;
}

void TataGums::CleanTargetPosTata(Cell cell) {
    const int index = ChainAt(cell);
    if (index < 0) return;
    Chain& chain = Level_TataGums[index];
    ++chain.marks;
    chain.segments.front()->SetActiveGum();
    // A chain of one segment is its own tail, and must not be set off twice.
    if (chain.segments.size() > 1) chain.segments.back()->SetActiveGum();
}

bool TataGums::IsAnyMarked() const {
    return std::ranges::any_of(Level_TataGums, [](const Chain& chain) { return chain.marks > 0; });
}

bool TataGums::RunEndOfTurn() {
    if (!IsAnyMarked()) return false;
    owner().ChangeState(M_GameState::waitToTataGum);
    StartRoutine(TryCleanTata());
    return true;
}

Routine TataGums::TryCleanTata() {
    while (IsAnyMarked()) {
        for (Chain& chain : Level_TataGums | std::views::reverse) {
            if (chain.marks > 0) EatTail(chain);
        }
        // Chains are dropped only after the loop, which walks them by reference, and before the
        // wait, during which other calls may ask for a chain's front. Marks in excess of its
        // length go with the chain: three marks on two segments end after two rounds.
        std::erase_if(Level_TataGums, [](const Chain& chain) { return chain.segments.empty(); });
        co_await Seconds(kBiteSeconds);
    }
    owner().ChangeState(M_GameState::waitToCreateNew);
    owner().waitTime = kWaitBeforeRefill;
}

void TataGums::EatTail(Chain& chain) {
    --chain.marks;
    const Ref<TataGum> tail = chain.segments.back();
    chain.segments.pop_back();
    const float seconds = tail->BeEaten();
    // The tail is already off the list, so `back` is the segment that becomes the new tail. After
    // a lone head was eaten there is nothing left to tug.
    for (Ref<TataGum> segment : chain.segments) segment->Tug(segment == chain.segments.back(), seconds);
    // A cell where another chain still lies stays closed until that gum goes too. The cell is
    // copied, as the tail's object may be gone by then.
    if (!Covers(tail->cell())) delayCall(this, seconds / 2, [this, cell = tail->cell()] { CleanTataGum(cell); });
}

void TataGums::CleanTataGum(Cell cell) {
    LevelManager& level = owner().level();
    SquareManager& square = *owner().FloorPool[cell];
    // Jam and a bone's cover have lain under the gum all along, and keep what has happened to them.
    const M_SquareState given = level.map_Bottom[cell];
    const bool wasInPlay = IsJam(given) || IsAnyOf(given, M_SquareState::BoneCookie1, M_SquareState::BoneCookie2);
    square.setState(level.map_Upper[cell], wasInPlay ? square.SquareState_Down : given, level.map_Top[cell]);
    level.isMod_MagicGrass |= given == M_SquareState::MagicGrass;
    level.isMod_Scorched |= given == M_SquareState::ScorchedPlace;

    // A piece held back for this cell takes precedence over whatever the upper map would create
    // there.
    const auto held = std::ranges::find(TataPreItems, cell, &PreLoadItem::cell);
    if (held == TataPreItems.end()) return owner().builder.TryCreateASquareItem(level.map_Upper[cell], cell, false);
    owner().builder.CreateAnItemInStart(*held, Random::Range(0.0f, kLongestEntranceDelay), true);
}

}  // namespace quintaro
