// The goal and tutorial lines of a level file.

#include "core/levels/parser/level_draft.h"

namespace quintaro::level_parser {
namespace {

/// Adds a key goal's two counts and gives the slot that all keys share.
int AddKeys(LevelDraft& draft, bool big, const Values& values, int slot) {
    LevelFile& level = draft.level;
    (big ? level.Key_B1 : level.Key_S1) += values.IntIn(1, 0, kCellCount);
    (big ? level.Key_B2 : level.Key_S2) += values.IntIn(2, 0, kCellCount);
    (big ? draft.hasBigKey : draft.hasSmallKey) = true;
    level.isModKey = true;
    // The first key line fixes the slot and a second one joins it. Big keys in CIN1 and small keys
    // in CIN2 both land in slot 0, and CIN3 then fills slot 1.
    if (!draft.keySlot) draft.keySlot = slot;
    return *draft.keySlot;
}

void SetGopherGoal(LevelDraft& draft, int slot, int need) {
    GopherCfg& gophers = draft.level.gophers;
    // The index counts from 1, so 0 can mean that no gopher goal has been read yet.
    if (gophers.CollectionsIndex != 0) return draft.Warn("only the first gopher goal is counted");
    gophers.NeedGopherQantity = need;
    gophers.CollectionsIndex = slot + 1;
}

// A step is twelve values from `first` on, each at a fixed offset; a pair such as `point(2)` takes
// offsets 2 and 3.
M_GuideInfo ReadGuideStep(const Values& values, size_t first) {
    const auto point = [&](size_t at) { return Vec2{values.Number(first + at), values.Number(first + at + 1)}; };
    M_GuideInfo step;
    step.HeroPos = values.Int(first);
    step.WindowPos = point(2);
    // The file gives the window one cell smaller each way: 2 by 2.6 becomes 3 by 3.6.
    step.WindowScale = point(4) + Vec2{1, 1};
    step.FingerMod = values.Int(first + 6);
    step.FingerStartPos = point(7);
    step.FingerStopPos = point(9);
    step.EndMod = values.Int(first + 11);
    return step;
}

}  // namespace

// Relies on the GM line having been read, since the book flags below depend on `isMod_Collect`.
void ReadGoalLine(LevelDraft& draft, const Values& values, int slotIndex) {
    using enum Collections;
    // Once the first goal is NoCollection, the later goal lines are ignored.
    if (draft.goalsHidden && slotIndex > 0) return;
    LevelFile& level = draft.level;
    // Two key lines fill one slot, so what follows them moves up.
    int slot = draft.hasBigKey && draft.hasSmallKey ? slotIndex - 1 : slotIndex;
    // Catches a CIN1 that follows both key lines, where the slot would be -1.
    draft.Require(slot >= 0, "the goal lines are out of order");

    auto kind = static_cast<Collections>(values.Int(0));
    if (kind == Item_Bless) kind = Item_R;
    int need = values.Count(1) + values.Count(2);
    if (kind == NoCollection) {
        draft.goalsHidden |= slotIndex == 0;
        need = 0;
    }
    if (IsAnyOf(kind, Key_B, Key_S)) {
        slot = AddKeys(draft, kind == Key_B, values, slot);
        // The total of both key lines, worked out anew at each. Big keys 1 and 2 give 3; small
        // keys 0 and 3 then raise the shared slot to 6.
        need = level.Key_B1 + level.Key_B2 + level.Key_S1 + level.Key_S2;
    }
    if (kind == GopherCandy) SetGopherGoal(draft, slot, need);
    if (IsAnyOf(kind, Specail_P, Specail_B) && values.size() > 3) level.m_maxSpecailItemInGame = values.Int(3);
    if (IsAnyOf(kind, Specail_P, CookieClown)) level.SpecialNeeds[slot] = need;
    level.isMod_SpecailCollect |= IsAnyOf(kind, Specail_P, Specail_B, CookieDog, CookieClown);
    level.rNeedColletBook |= level.isMod_Collect && kind == Book;
    level.rNeedColletBookColor |= level.isMod_Collect && kind == Book_G;
    level.m_Collections[slot] = kind;
    level.needCounts[slot] = need;
}

void ReadGuideLine(LevelDraft& draft, const Values& values) {
    constexpr size_t kValuesPerStep = 12;
    if (values.Int(0) != 1) return;
    auto& steps = draft.level.m_GuideInfos;
    int number = 0;
    for (size_t first : values.Groups(kValuesPerStep, 1)) {
        steps.push_back(ReadGuideStep(values, first));
        // Counts the steps from 1, to match the numbering of the level's tutorial texts.
        steps.back().textNumber = ++number;
    }
    // The short form has the switch, the hero's position and the text itself. Its `textNumber`
    // stays 0, and the window and finger keep their defaults.
    if (values.size() == 3) {
        steps.emplace_back().HeroPos = values.Int(1);
        steps.back().GuideText = values.Text(2);
    }
    draft.level.isMod_Guide = !steps.empty();
}

}  // namespace quintaro::level_parser
