/*
 * Collects icon and text rows and lays them out as a centred grid. The `Add` methods only store
 * data; `LayOut` makes the views and asks `PlaceOf` for each place, which depends on the total, so
 * rows have to be added before it runs.
 */
#include "shell/progress_rows.h"

#include "engine/engine.h"
#include "toolkit/screen_basics.h"

namespace quintaro {
namespace {

constexpr int kRowsPerLine = 3;
constexpr float kRowScale = 0.855f;
const Vec2 kRowSpacing{420, 340};

int LinesFor(int count) {
    // Rounds up: 3 rows take 1 line, 4 take (4 + 2) / 3 = 2, and none take 0.
    return (count + kRowsPerLine - 1) / kRowsPerLine;
}

}  // namespace

void ProgressRows::Add(std::string_view icon, std::string text) {
    rows_.push_back({Picture("ui/events/" + std::string(icon)), std::move(text)});
}

void ProgressRows::Add(std::string_view icon, LanguageText name) {
    Add(icon, Words(name));
}

void ProgressRows::AddCount(std::string_view icon, int count) {
    if (count > 0) Add(icon, std::to_string(count));
}

int ProgressRows::lines() const {
    return LinesFor(SizeOf(rows_));
}

Vec2 ProgressRows::PlaceOf(int index, int count) {
    // Four rows make a square, not a line of three and a straggler.
    const int perLine = count == kRowsPerLine + 1 ? 2 : kRowsPerLine;
    const int line = index / perLine;
    const int inLine = std::min(perLine, count - line * perLine);
    // Row 3 of 5 is first in a second line of two: x is (0 - 0.5) * 420 = -210 and y is (0.5 - 1)
    // * 340 = -170. Four rows make two lines at either width, so `LinesFor` holds for the square
    // too.
    return kRowSpacing * Vec2(index % perLine - (inLine - 1) / 2.0f, (LinesFor(count) - 1) / 2.0f - line);
}

void ProgressRows::LayOut(Ref<Object> container) const {
    for (int i = 0; i < SizeOf(rows_); ++i) {
        const Ref<Object> view = Instantiate(Template("LevelRes/Shell/ProgressRow"), container);
        view->SetAnchoredPosition(PlaceOf(i, SizeOf(rows_)));
        view->SetScale(kRowScale);
        view->Get<Image>("Icon")->picture = rows_[i]._iconSpr;
        view->Get<Text>("Name")->SetText(rows_[i]._name);
    }
}

}  // namespace quintaro
