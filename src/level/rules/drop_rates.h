#pragma once

#include <array>

#include "level/rules/level_manager.h"

namespace quintaro {

/// Which pieces enter the board: `level.rates`.
class DropRates : public Topic<LevelManager> {
public:
    using Topic::Topic;

    /// The rates in force; the level's own are its `OrigRates`.
    ItemRateTable ItemRates{};

    /// A drop-rate index drawn against 100; 0 when the rates fall short of the draw.
    int RandomItemIndex() const;
    /// A colour index, 0 to 5, drawn against the sum of the six colours' rates.
    int RandomItemColor() const;
    /// The template at a drop-rate index; it throws outside 0 to 8.
    const Template& CertainItem(int index) const;
    const Template& RandomItem() const { return CertainItem(RandomItemIndex()); }
    /// The lowest colour (index + 1) with a rate that is not among `tried`; 100 when there is none.
    int ChangeItemIndex(const std::vector<int>& tried) const;
    /// Whether a new piece carries an event's badge.
    bool IsRandomItemSymbol() const;
    /// What a derive box turns into; 0 when the level names nothing.
    int GetDeriveItemID() const;
    /// The six slices of a colour bomb: the level's colours, then repeats of them, then `Color_Null`.
    std::array<M_ItemColor, kColourCount> checkBombColors() const;
    /// How many leading rates it takes to reach 100; 6 when they never do.
    int CheckActiveKind() const;
    /// The colour of which the board most nearly has three free pieces; none when some colour has three, or there
    /// are no such pieces.
    std::optional<M_ItemColor> MarchItemIndex() const;

    void ResetRate();
    /// Evens the colours for the bonus phase.
    void SetHarvestRate();
    /// Favours the colours that the goals need, for a player who failed the level before or is short of moves.
    void StartEasyMode();

private:
    void addChangeIndex(std::vector<int>& targets, int slot) const;
    std::vector<int> EasyModeTargets(bool isLastStep) const;
};

}  // namespace quintaro
