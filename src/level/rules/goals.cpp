/*
 * Ties the level's goal kinds to the head-up display's slots and puts them into words. Nothing is
 * stored here: kinds and needed counts come from the level, and collected counts go straight to
 * the display. Slot numbers start at 1 while the level's arrays start at 0, so each crossing
 * between them shifts by one, and a slot of 0 means that no goal fits.
 */
#include "level/rules/goals.h"

#include "core/effects/share_manager.h"
#include "core/text/language_manager.h"
#include "engine/engine.h"
#include "level/hud/goal_slots.h"
#include "level/hud/head_up_display.h"
#include "level/rules/moves.h"

namespace quintaro {
namespace {

struct GoalWord {
    Collections first;
    Collections last;
    LanguageText word;
};

using enum Collections;
// Both ends of a range count, and the first entry that holds the kind wins. A kind in no range is
// worded as "something".
constexpr GoalWord kGoalWords[] = {
    {Item_G, Item_Bless, LanguageText::Goals_Candies},
    {Key_B, Key_S, LanguageText::Goals_Bears},
    {Specail_P, Specail_P, LanguageText::Goals_Kittenbiscuit},
    {Book, Book, LanguageText::Goals_Lollipops},
    {Item_Dragon, Item_Dragon, LanguageText::Goals_Bird},
    {Cookie, Cookie, LanguageText::Goals_Cookies},
    {Donut, Donut, LanguageText::Goals_Chocolates},
    {CookieDog, CookieDog, LanguageText::Goals_CookieDog},
    {PearlShell, PearlShell, LanguageText::Goals_Pearl},
    {Macaroon, Macaroon, LanguageText::Goals_Macaron},
    {CookieClown, CookieClown, LanguageText::Goals_CookieClown},
    {IceCream, IceCream, LanguageText::Goals_IceCreamCandy},
    {Book_G, Book_G, LanguageText::Goals_Marshmallow_Color},
    {Stone_G, Stone_G, LanguageText::Goals_Chocolate_Color},
    {Bottle_Item, Bottle_Item, LanguageText::Goals_BottleCandy},
};

std::string getCollectionTypeStr(Collections kind) {
    for (const GoalWord& entry : kGoalWords) {
        if (Between(kind, entry.first, entry.last)) return LanguageManager::GetGameText(entry.word);
    }
    return "something";
}

/// A goal of green books or green stones takes every colour of them.
bool Takes(Collections goal, Collections thing) {
    // A family goal spans `kColourCount` consecutive values, so the colours of books and of stones
    // must stay next to each other in `Collections`, green first. Any other goal matches only
    // itself.
    const bool isFamily = IsAnyOf(goal, Book_G, Stone_G);
    return Between(thing, goal, isFamily ? Plus(goal, kColourCount - 1) : goal);
}

}  // namespace

void Goals::ShowSlots() const {
    const LevelManager& level = owner();
    GoalSlots& slots = UIHeadManager::Instance->goals;
    int shown = 0;
    for (int i = 0; i < kGoalSlots; ++i) {
        if (level.m_Collections[i] == NoCollection) continue;
        slots.ResetCondition(i + 1, ShareManager::GetSprite(level.m_Collections[i]), 1, 0, level.needCounts[i]);
        shown = i + 1;
    }
    // `shown` is the number of the last used slot: with goals in slots 1 and 2 it is 2, and hiding
    // starts at slot 3.
    if (shown < kGoalSlots) slots.hideCondition(shown + 1);
}

// A `count` of 0 is allowed: `HiddenCells` uses it to have a lowered goal noticed.
void Goals::AddCollection(int slot, int count) {
    owner().moves.NoteProgress();
    UIHeadManager::Instance->goals.addOwnCount(slot, count);
}

// The cast relies on colours and collections sharing their numbers; `SlotOf` casts the other way
// to get here.
int Goals::checkCollectionColor(M_ItemColor colour) const {
    if (colour == M_ItemColor::Color_Null) return 0;
    for (int i = 0; i < kGoalSlots; ++i) {
        if (Takes(owner().m_Collections[i], As<Collections>(colour))) return i + 1;
    }
    return 0;
}

Collections Goals::CheckLeakColor() const {
    const int slot = UIHeadManager::Instance->goals.FindLeakCollection(false);
    return slot > 0 ? owner().m_Collections[slot - 1] : NoCollection;
}

std::string Goals::m_levelGoals() const {
    std::vector<std::string> words;
    std::string sentence = LanguageManager::GetGameText(LanguageText::Goals_Collect);
    for (Collections kind : owner().m_Collections) {
        // `AddUnique` fails for a word that is already there, so goals for both `Key_B` and
        // `Key_S` name the bears once. The size is read after adding, hence a space before the
        // first word and a comma before later ones.
        if (kind == NoCollection || !AddUnique(words, getCollectionTypeStr(kind))) continue;
        sentence += (words.size() > 1 ? ", " : " ") + words.back();
    }
    return sentence;
}

}  // namespace quintaro
