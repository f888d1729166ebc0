#pragma once

#include <string>
#include <vector>

#include "core/text/language_text.h"
#include "engine/scene/component.h"

namespace quintaro {

/// One thing that a level gains or loses: an icon with a count or a name.
struct ExitLevelLoseItemData {
    Picture _iconSpr;
    std::string _name;
};

/// The rows of the quit popup and of the panel after a win. Icons are named within "ui/events".
class ProgressRows {
public:
    void Add(std::string_view icon, std::string text);
    void Add(std::string_view icon, LanguageText name);
    /// Nothing for a count of 0.
    void AddCount(std::string_view icon, int count);

    bool empty() const { return rows_.empty(); }
    /// How many lines of three the rows take.
    int lines() const;

    /// Makes a view of each row under `container`, centred on it.
    void LayOut(Ref<Object> container) const;
    /// Where row `index` of `count` stands.
    static Vec2 PlaceOf(int index, int count);

private:
    std::vector<ExitLevelLoseItemData> rows_;
};

}  // namespace quintaro
