#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quintaro {

/// A level that brings something new, and the icon that the map shows beside it.
struct NewItemPair {
    int Level = 0;
    Picture Icon;

    void Bind(Binder& bind);
};

/// The levels that bring something new, read once a run from "LevelRes/Map_Sources".
struct Map_Sources {
    /// The pair whose level opens the monthly calendar.
    static constexpr int kCalendarPair = 33;

    /// Throws "no Map_Sources pfb" when the file is missing.
    static const Map_Sources& Inst();
    void Bind(Binder& bind);

    /// Empty when that level brings nothing new.
    Picture GetLevelIcon(int level) const;
    bool HasLevelIcon(int level) const;
    /// -1 when there is no such pair.
    int GetLevel(int pair) const;

    /// In ascending level.
    std::vector<NewItemPair> ItemPair;
};

}  // namespace quintaro
