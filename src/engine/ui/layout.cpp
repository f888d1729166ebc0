/*
 * Places the active children in centred rows. LateUpdate hashes their identities and rounded
 * sizes, and arranges again when the hash differs from the stored one. Arranging measures first
 * and places second, since an item's place depends on its row's full width and on the total
 * height.
 */
#include "engine/ui/layout.h"

namespace quintaro {

REGISTER_COMPONENT(Layout);

void Layout::Bind(Binder& bind) {
    bind.Field("columns", columns);
    bind.Field("spacing", spacing);
    bind.Field("padding", padding);
    bind.Field("fitContent", fitContent);
}

size_t Layout::Fingerprint() const {
    // Starting from 1 makes even an empty layout differ from the initial 0 of `arrangedFor_`, so
    // it is arranged once.
    size_t print = 1;
    for (const Object* child : object()->childList()) {
        if (!child->activeSelf()) continue;
        const Vec2 size = child->size();
        for (const size_t part : {size_t{child->handle().id()}, static_cast<size_t>(RoundToInt(size.x)),
                                  static_cast<size_t>(RoundToInt(size.y))}) {
            print = print * 1'000'003 + part;
        }
    }
    return print;
}

void Layout::LateUpdate() {
    if (Fingerprint() != arrangedFor_) Arrange();
}

void Layout::Arrange() {
    struct Row {
        std::vector<Object*> items;
        Vec2 size;
    };
    std::vector<Row> rows;
    for (Object* child : host()->childList()) {
        if (!child->activeSelf()) continue;
        // A row's width starts one gap short, to cancel the gap added before its first item: with
        // spacing 10, widths 40 and 60 give -10 + 50 + 70 = 110.
        if (rows.empty() || (columns > 0 && std::ssize(rows.back().items) == columns))
            rows.push_back({{}, {-spacing.x, 0}});
        Row& row = rows.back();
        row.items.push_back(child);
        row.size = {row.size.x + spacing.x + child->size().x, std::max(row.size.y, child->size().y)};
    }
    Vec2 total(0, rows.empty() ? 0 : -spacing.y);
    for (const Row& row : rows) total = {std::max(total.x, row.size.x), total.y + spacing.y + row.size.y};
    if (fitContent) host()->SetSize(total + 2.0f * padding);

    // Read after SetSize, so that the rows are centred in the fitted rectangle.
    const Vec2 middle = host()->rect().centre();
    float top = middle.y + total.y / 2;
    for (const Row& row : rows) {
        float left = middle.x - row.size.x / 2;
        for (Object* item : row.items) {
            item->SetLocalPosition(Vec2(left + item->size().x / 2, top - row.size.y / 2) - item->rect().centre());
            left += item->size().x + spacing.x;
        }
        top -= row.size.y + spacing.y;
    }
    arrangedFor_ = Fingerprint();
}

}  // namespace quintaro
