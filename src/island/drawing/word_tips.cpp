#include "island/drawing/word_tips.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/scene_walk.h"
#include "engine/ui/canvas.h"

namespace quintaro {

REGISTER_COMPONENT(WordTipShow);
REGISTER_COMPONENT(WordMsgTipManager);

namespace {

/// Room kept between a tip and the window's edges, or what it stays clear of, in view units.
constexpr float kMargin = 24;
/// A quad fainter than this lets the words through: it hides nothing of them.
constexpr float kLeastHidingAlpha = 0.3f;
/// The widths, as shares of the words on one line, at which they may break into lines to find room.
constexpr std::array kLineShares{1.f, 0.7f, 0.5f, 0.35f};

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

bool Holds(const Rect& outer, const Rect& inner) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

/// How the frame places an object that draws: turned to face the camera, where it does.
std::optional<Placement> DrawnPlacementOf(const Object& object) {
    std::optional<Placement> placed;
    WalkScene(WalkFor::Drawing, [&](Object& seen, const Placement& placement) {
        if (&seen == &object) placed = placement;
    });
    return placed;
}

/// Where a point of an object's own space is in the view, as placed.
std::optional<Vec2> ViewPointOf(const Placement& placed, const std::optional<Lens>& lens, Vec2 local) {
    if (!placed.projected) return placed.flat()(local);
    if (!lens) return std::nullopt;
    const std::optional<Lens::Projected> seen =
        lens->Project(placed.origin + placed.xAxis * local.x + placed.yAxis * local.y);
    if (!seen) return std::nullopt;
    return seen->view;
}

/// Where a rectangle of an object's own space is in the view, as placed.
std::optional<Rect> ViewRectOf(const Placement& placed, const std::optional<Lens>& lens, const Rect& local) {
    std::optional<Rect> box;
    for (const Vec2& corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const std::optional<Vec2> at = ViewPointOf(placed, lens, corner);
        if (!at) return std::nullopt;
        box = box ? Union(*box, {*at, *at}) : Rect{*at, *at};
    }
    return box;
}

/// Whether the object stands in one of the screen's panels, over the island, rather than on the island itself.
bool InPanel(const Object& object) {
    for (const Object* at = &object; at; at = at->parent().get()) {
        if (at->Get<Canvas>()) return true;
    }
    return false;
}

/// What the screen's panels draw over the tip, as the frame would draw it now: a box in view units for each object
/// that draws there (its counters, buttons, bars and their words), leaving out those inside another's box.
std::vector<Rect> DrawnOver(const Object& tip) {
    DrawList list;
    list.TraceObjects(true);
    list.Build(Screen::PixelsPerUnit());
    const std::vector<DrawList::Traced>& quads = list.traced();
    uint32_t tipDrawn = 0;
    for (const DrawList::Traced& quad : quads) {
        if (quad.object && (quad.object == &tip || quad.object->IsUnder(tip))) tipDrawn = quad.number;
    }
    std::unordered_map<const Object*, bool> inPanel;
    std::unordered_map<const Object*, size_t> boxOf;
    std::vector<Rect> boxes;
    for (const DrawList::Traced& quad : quads) {
        if (quad.number <= tipDrawn || quad.additive || quad.alpha < kLeastHidingAlpha || !quad.object) continue;
        const auto [known, fresh] = inPanel.try_emplace(quad.object, false);
        if (fresh) known->second = InPanel(*quad.object);
        if (!known->second) continue;
        const auto [at, first] = boxOf.try_emplace(quad.object, boxes.size());
        if (first)
            boxes.push_back(quad.box);
        else
            boxes[at->second] = Union(boxes[at->second], quad.box);
    }
    std::vector<Rect> apart;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const auto holder = [&](size_t j) {
            // Of two equal boxes, the first stands for both.
            return j != i && Holds(boxes[j], boxes[i]) && (!Holds(boxes[i], boxes[j]) || j < i);
        };
        bool inside = false;
        for (size_t j = 0; j < boxes.size() && !inside; ++j) inside = holder(j);
        if (!inside) apart.push_back(boxes[i]);
    }
    return apart;
}

/// The shortest move that takes a box into the room and off every obstacle; nothing when no such place exists.
/// The box ends flush with the room's edges or with an obstacle's on each axis that it moves along.
std::optional<Vec2> NearestClearMove(const Rect& box, const Rect& room, const std::vector<Rect>& obstacles) {
    constexpr float kSlack = 0.01f;
    std::array<std::vector<float>, 2> moves;
    for (int axis = 0; axis < 2; ++axis) {
        moves[axis] = {0, room.min[axis] - box.min[axis], room.max[axis] - box.max[axis]};
        for (const Rect& obstacle : obstacles) {
            moves[axis].push_back(obstacle.max[axis] - box.min[axis]);
            moves[axis].push_back(obstacle.min[axis] - box.max[axis]);
        }
    }
    std::optional<Vec2> best;
    for (const float x : moves[0]) {
        for (const float y : moves[1]) {
            const Vec2 move{x, y};
            if (best && glm::dot(move, move) >= glm::dot(*best, *best)) continue;
            const Rect moved{box.min + move, box.max + move};
            if (moved.min.x < room.min.x - kSlack || moved.min.y < room.min.y - kSlack ||
                moved.max.x > room.max.x + kSlack || moved.max.y > room.max.y + kSlack)
                continue;
            const Rect inner{moved.min + kSlack, moved.max - kSlack};
            if (std::ranges::any_of(obstacles, [&](const Rect& obstacle) { return obstacle.Overlaps(inner); }))
                continue;
            best = move;
        }
    }
    return best;
}

}  // namespace

void WordTipShow::Bind(Binder& bind) {
    bind.Field("msgTxt", msgTxt);
    bind.Field("bg", bg);
    bind.Field("bgAddWidth", bgAddWidth);
}

void WordTipShow::Awake() {
    restScale_ = object()->scale();
    restOffset_ = bg->parent()->localPosition();
    lineSize_ = msgTxt->object()->size();
    plateHeight_ = bg->size().y;
}

void WordTipShow::Show(const std::string& str) {
    constexpr float kPopFrom = 0.5f, kPopSeconds = 0.2f;
    msgTxt->SetText(str);
    object()->SetActive(true);
    // The tip is scaled down from screen units to the island's: it pops relative to that, and is fitted at its rest.
    tween::Kill(object());
    object()->SetScale(restScale_);
    FitSize();
    KeepInView();
    object()->SetScale(restScale_ * kPopFrom);
    tween::Scale(object(), restScale_, kPopSeconds).SetEase(Ease::OutBack);
    if (hide_) hide_->Kill();  // a tip shown again stays its full second
    hide_ = delayCall(this, kSeconds, [this] {
        if (releaseEvent) return releaseEvent(this);
        Destroy(object());
    });
}

void WordTipShow::FitSize() {
    msgTxt->wrap = false;
    msgTxt->object()->SetSize(lineSize_);
    bg->SetSize({msgTxt->PreferredSize().x + bgAddWidth, plateHeight_});
}

int WordTipShow::BreakAt(float width) {
    msgTxt->wrap = true;
    msgTxt->object()->SetSize({width, 0});
    const Vec2 words = msgTxt->PreferredSize();
    msgTxt->object()->SetSize({width, words.y});
    // The plate keeps the share of room above and below the words that it has around one line.
    bg->SetSize({words.x + bgAddWidth, words.y * plateHeight_ / lineSize_.y});
    return SizeOf(msgTxt->Lines());
}

void WordTipShow::KeepInView() {
    const Ref<Object> offset = bg->parent();
    offset->SetLocalPosition(restOffset_);
    // The plate as the frame draws it, facing the camera, and how many view units a unit of its own takes there.
    const std::optional<Placement> placed = DrawnPlacementOf(*bg);
    if (!placed) return;
    const std::optional<Lens> lens = CurrentLens();
    const std::optional<Vec2> origin = ViewPointOf(*placed, lens, {0, 0});
    const std::optional<Vec2> right = ViewPointOf(*placed, lens, {1, 0}), up = ViewPointOf(*placed, lens, {0, 1});
    if (!origin || !right || !up) return;
    // A move of the plate's parent, which holds the plate at its own scale.
    const Vec2 perUnit = glm::abs(Vec2(right->x - origin->x, up->y - origin->y)) / glm::abs(Vec2(bg->scale()));
    if (perUnit.x <= 0 || perUnit.y <= 0) return;
    const Vec2 half = Screen::ViewSize() / 2.0f;
    const Rect room{-half + kMargin, half - kMargin};
    std::vector<Rect> obstacles = DrawnOver(*object());
    for (Rect& obstacle : obstacles) obstacle = {obstacle.min - kMargin, obstacle.max + kMargin};
    // The words go where they need to move least from above their cell, on one line or broken into a few; a line
    // more counts as far as the height it adds.
    const float oneLine = msgTxt->PreferredSize().x;
    const float lineHeight = msgTxt->fontSize * msgTxt->lineSpacing * perUnit.y;
    struct Place {
        float share;
        Vec2 move;
        float cost;
    };
    std::optional<Place> best;
    std::optional<Rect> oneLineBox;
    for (const float share : kLineShares) {
        int lines = 1;
        if (share < 1)
            lines = BreakAt(oneLine * share);
        else
            FitSize();
        const std::optional<Rect> box = ViewRectOf(*placed, lens, bg->rect());
        if (!box) return;
        if (share >= 1) oneLineBox = box;
        const std::optional<Vec2> move = NearestClearMove(*box, room, obstacles);
        if (!move) continue;
        const float cost = glm::length(*move) + static_cast<float>(lines - 1) * lineHeight;
        if (!best || cost < best->cost) best = Place{share, *move, cost};
    }
    Vec2 move;
    if (best && best->share < 1) {
        BreakAt(oneLine * best->share);
        move = best->move;
    } else {
        FitSize();
        // Where nothing is clear, the words stay in the window at least.
        move = best ? best->move : oneLineBox->MoveInto(room);
    }
    offset->SetLocalPosition(restOffset_ + Vec3(move / perUnit, 0));
}

void WordMsgTipManager::Bind(Binder& bind) {
    bind.Field("tipPre", tipPre);
}

void WordMsgTipManager::Awake() {
    instance = this;
    tipPre->SetActive(false);
}

void WordMsgTipManager::ShowAtPos(Vec3 worldPosition, const std::string& msg) {
    const Ref<WordMsgTipManager> self = instance;
    if (!self) return;
    // One tip serves every refusal: a new one takes the place of the one showing, rather than piling a banner on it.
    Ref<WordTipShow>& tip = self->tip_;
    if (!tip) {
        tip = Instantiate(self->tipPre, self->tipPre->parent())->Get<WordTipShow>();
        tip->releaseEvent = [manager = self](Ref<WordTipShow> t) {
            if (!manager) return Destroy(t->object());
            t->object()->SetActive(false);
        };
    }
    tip->object()->SetPosition(worldPosition);
    tip->Show(msg);
}

}  // namespace quintaro
