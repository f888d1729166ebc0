#include "island/drawing/word_tips.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/scene_walk.h"

namespace quintaro {

REGISTER_COMPONENT(WordTipShow);
REGISTER_COMPONENT(WordMsgTipManager);
REGISTER_COMPONENT(ClearOfTips);

namespace {

/// Room kept between a tip and the window's edges, or what it stays clear of, in view units.
constexpr float kMargin = 24;

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// Where an object's rectangle and those of its shown children appear in the view.
std::optional<Rect> ViewBoundsOf(Object& object) {
    std::optional<Rect> bounds;
    if (object.size().x > 0 && object.size().y > 0) {
        const Rect r = object.rect();
        for (const Vec2& corner : {r.min, r.max, Vec2(r.min.x, r.max.y), Vec2(r.max.x, r.min.y)}) {
            const Vec2 at = ViewPositionOf(object, corner);
            bounds = bounds ? Union(*bounds, {at, at}) : Rect{at, at};
        }
    }
    for (Object* child : object.childList()) {
        if (!child->activeSelf()) continue;
        if (const std::optional<Rect> inner = ViewBoundsOf(*child)) bounds = bounds ? Union(*bounds, *inner) : *inner;
    }
    return bounds;
}

/// How far a box must move, at the least, to lie inside another one.
Vec2 IntoRoom(const Rect& box, const Rect& room) {
    Vec2 move{0};
    for (int axis = 0; axis < 2; ++axis) {
        if (box.min[axis] < room.min[axis])
            move[axis] = room.min[axis] - box.min[axis];
        else if (box.max[axis] > room.max[axis])
            move[axis] = room.max[axis] - box.max[axis];
    }
    return move;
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

void WordTipShow::KeepInView() {
    const Ref<Object> offset = bg->parent();
    offset->SetLocalPosition(restOffset_);
    // How many view units one unit of the tip's own takes where it stands.
    const Vec2 origin = ViewPositionOf(*offset);
    const Vec2 perUnit{std::abs(ViewPositionOf(*offset, {1, 0}).x - origin.x),
                       std::abs(ViewPositionOf(*offset, {0, 1}).y - origin.y)};
    if (perUnit.x <= 0 || perUnit.y <= 0) return;
    const Vec2 half = Screen::ViewSize() / 2.0f;
    Rect room{-half + kMargin, half - kMargin};
    std::vector<Rect> obstacles;
    std::erase_if(WordMsgTipManager::keptClear, [](const Ref<Object>& clear) { return !clear; });
    for (const Ref<Object>& clear : WordMsgTipManager::keptClear) {
        if (!clear || !clear->active()) continue;
        if (const std::optional<Rect> bounds = ViewBoundsOf(*clear)) obstacles.push_back(*bounds);
    }
    std::optional<Rect> box = ViewBoundsOf(*bg);
    if (!box) return;
    // Beside what stands at the window's side, the room ends there.
    for (const Rect& obstacle : obstacles) {
        if (obstacle.max.y < box->min.y || obstacle.min.y > box->max.y) continue;
        if (obstacle.min.x > 0)
            room.max.x = std::min(room.max.x, obstacle.min.x - kMargin);
        else
            room.min.x = std::max(room.min.x, obstacle.max.x + kMargin);
    }
    // Words wider than the room break into lines, at the size they are drawn at.
    const float widest = (room.size().x / perUnit.x) - bgAddWidth;
    if (box->size().x > room.size().x && widest > 0) {
        msgTxt->wrap = true;
        msgTxt->object()->SetSize({widest, 0});
        const Vec2 words = msgTxt->PreferredSize();
        msgTxt->object()->SetSize({widest, words.y});
        // The plate keeps the share of room above and below the words that it has around one line.
        bg->SetSize({words.x + bgAddWidth, words.y * plateHeight_ / lineSize_.y});
        box = ViewBoundsOf(*bg);
    }
    const Vec2 move = IntoRoom(*box, room);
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

void ClearOfTips::Awake() {
    WordMsgTipManager::keptClear.push_back(object());
}

}  // namespace quintaro
