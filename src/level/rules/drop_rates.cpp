/*
 * Draws what falls onto the board by the weights in ItemRates and shifts those weights as the
 * level goes on. ItemRates is the working copy of the level's OrigRates: ResetRate restores it,
 * while SetHarvestRate and StartEasyMode change it, and all three refresh the rate text. Its first
 * kColourCount entries are the colours, each at an index one below its enum number. Easing reads
 * the progress of the goals from the head-up display, which therefore has to exist by then.
 */
#include "level/rules/drop_rates.h"

#include <numeric>

#include "board/engine/game_play.h"
#include "board/model/board_templates.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/events/level_events.h"
#include "core/save/monthly_events.h"
#include "core/save/progress.h"
#include "core/util/chance.h"
#include "core/util/constants.h"
#include "engine/engine.h"
#include "level/hud/goal_slots.h"
#include "level/hud/head_up_display.h"
#include "level/rules/rate_table.h"
#include "level/skill/level_skill.h"

namespace quintaro {
namespace {

constexpr int ItemSymbolRate = 5;
constexpr int kRedIndex = 3;
constexpr int kDragonIndex = 7;
constexpr int kFewMoves = 5;

bool IsColourGoal(Collections kind) {
    return Between(kind, Collections::Item_G, Collections::Item_Bless);
}

float Progress(int slotIndex) {
    return UIHeadManager::Instance->goals.CollectRate(slotIndex + 1);
}

}  // namespace

int DropRates::RandomItemIndex() const {
    return DrawRateIndex(ItemRates);
}

int DropRates::RandomItemColor() const {
    // The draw covers the colours' weights alone, so they need not add up to 100. With weights
    // starting 20, 30, a draw of 35 falls to 15 and then to -15, which picks index 1.
    int draw = M_Functions::RandomInt(std::accumulate(ItemRates.begin(), ItemRates.begin() + kColourCount, 0));
    for (int i = 0; i < kColourCount; ++i) {
        draw -= ItemRates[i];
        if (draw < 0) return i;
    }
    return 0;
}

const Template& DropRates::CertainItem(int index) const {
    return Templates().m_Items.at(index);
}

int DropRates::ChangeItemIndex(const std::vector<int>& tried) const {
    return FirstUntriedColour(ItemRates, tried);
}

bool DropRates::IsRandomItemSymbol() const {
    PieceMark mark;
    LevelEvents().pieceMark(mark);
    // Without a mark that drops, no random number is used up.
    if (!mark.drops) return false;
    return M_Functions::RandomInt(100) < ItemSymbolRate;
}

int DropRates::GetDeriveItemID() const {
    int total = 0;
    for (const DeriveProduct& product : owner().DeriveItemRates) total += product.weight;
    int draw = M_Functions::RandomInt(total);
    for (const DeriveProduct& product : owner().DeriveItemRates) {
        // Each weight takes its share off the draw, and the product that brings it below 0 is the
        // one drawn.
        draw -= product.weight;
        if (draw < 0) return product.id;
    }
    // An empty list of products ends here, as does one whose weights are all 0.
    return 0;
}

std::array<M_ItemColor, kColourCount> DropRates::checkBombColors() const {
    std::vector<M_ItemColor> colours;
    for (int i = 0; i < kColourCount; ++i) {
        // Goes by the level's original rates, so easing or the harvest does not change which
        // colours are on offer.
        if (owner().OrigRates[i] > 0) colours.push_back(As<M_ItemColor>(i + 1));
    }
    std::vector<M_ItemColor> repeats = colours;
    // Every colour keeps one slice, and random different colours get a second one until the slices
    // are full. With six slices and four colours, two repeats remain. If the colours cover less
    // than half of the slices, the rest stay at the enum's zero value.
    while (SizeOf(colours) + SizeOf(repeats) > kColourCount) {
        repeats.erase(repeats.begin() + Random::Range(0, SizeOf(repeats)));
    }
    std::array<M_ItemColor, kColourCount> slices{};
    std::ranges::copy(repeats, std::ranges::copy(colours, slices.begin()).out);
    return slices;
}

int DropRates::CheckActiveKind() const {
    int sum = 0;
    for (int i = 0; i < SizeOf(ItemRates); ++i) {
        sum += ItemRates[i];
        // The answer is how many leading entries it takes to reach 100: weights of 25, 25 and 50
        // give 3. Weights that never get there give kColourCount.
        if (sum >= 100) return i + 1;
    }
    return kColourCount;
}

std::optional<M_ItemColor> DropRates::MarchItemIndex() const {
    constexpr int kLine = 3;
    const M_GamePlay& board = owner().board();
    std::array<int, kColourCount> counts{};
    for (Cell cell : kCellsByRow) {
        const Ref<ItemManager> piece = board.ItemPool[cell];
        // Pieces that cannot move, or are not ordinary ones, do not count towards a line.
        const bool isFree = piece && piece->ItemType == M_ItemType::Normal && board.FloorPool[cell]->CanMove;
        if (isFree && IsPieceColour(piece->m_Color)) ++counts[Num(piece->m_Color) - 1];
    }
    const auto most = std::ranges::max_element(counts);
    // There is nothing to name when no free piece has a colour, or when the commonest colour
    // already has its three. Of equally common colours the first is taken.
    if (*most == 0 || *most >= kLine) return std::nullopt;
    return As<M_ItemColor>(static_cast<int>(most - counts.begin()) + 1);
}

void DropRates::ResetRate() {
    ItemRates = owner().OrigRates;
    UIHeadManager::Instance->RefreshRate();
}

void DropRates::SetHarvestRate() {
    // Red has to be looked up before the fill, which overwrites its entry. Entries after the
    // colours keep their weights.
    const bool hasRed = ItemRates[kRedIndex] != 0;
    std::fill_n(ItemRates.begin(), kColourCount, hasRed ? 16 : 20);
    ItemRates[kRedIndex] = hasRed ? 20 : 0;
    UIHeadManager::Instance->RefreshRate();
}

void DropRates::addChangeIndex(std::vector<int>& targets, int slot) const {
    if (Progress(slot) >= 1) return;
    const Collections kind = owner().m_Collections[slot];
    // The skill's own collection is the fallback; a dragon or colour goal that can drop replaces
    // it below. A collection numbered 0 gives -1, which the range check at the end drops.
    int index = Num(owner().skill.m_CollegeCollection) - 1;
    if (kind == Collections::Item_Dragon && ItemRates[kDragonIndex] > 0) index = kDragonIndex;
    if (IsColourGoal(kind) && ItemRates[Num(kind) - 1] > 0) index = Num(kind) - 1;
    if (Between(index, 0, SizeOf(ItemRates) - 1)) AddUnique(targets, index);
}

std::vector<int> DropRates::EasyModeTargets(bool isLastStep) const {
    std::vector<int> targets;
    int weakest = 0;
    for (int slot = 0; slot < kGoalSlots; ++slot) {
        if (!isLastStep) addChangeIndex(targets, slot);
        // Equal progress keeps the earlier slot: 0.8, 0.3 and 0.3 make slot 1 the weakest.
        if (Progress(slot) < Progress(weakest)) weakest = slot;
    }
    // In the last moves the help goes to the weakest goal alone; before that, to each unfinished
    // one.
    if (isLastStep) addChangeIndex(targets, weakest);
    return targets;
}

void DropRates::StartEasyMode() {
    const LevelManager& level = owner();
    const bool isLastStep = level.StepLeft <= kFewMoves;
    // With more than five moves left, a level that has not been failed yet is not eased.
    if (!isLastStep && M_GameData::GetLevelFailTime(level.MapCount) == 0) return;

    const std::vector<int> targets = EasyModeTargets(isLastStep);
    std::vector<int> kept;
    for (int slot = 0; slot < kGoalSlots; ++slot) {
        const int index = Num(level.m_Collections[slot]) - 1;
        // Unfinished colour goals that were not chosen are listed apart from the targets. In the
        // last moves these are the colours of the goals other than the weakest.
        if (IsColourGoal(level.m_Collections[slot]) && Progress(slot) < 1 && !Contains(targets, index)) {
            AddUnique(kept, index);
        }
    }
    const float lastStepFactor = isLastStep ? M_Functions::CollectionRateChange_LastStep : 1;
    const float factor = lastStepFactor * M_GameData::GetLevelCollectionRate(level.MapCount);
    // Both the original and the current weights go in, so ItemRates has to hold valid rates before
    // this call.
    ItemRates = EasedRates(level.OrigRates, ItemRates, targets, kept, factor);
    UIHeadManager::Instance->RefreshRate();
}

}  // namespace quintaro
