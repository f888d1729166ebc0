/*
 * Finds what lies under a point by walking the scene and testing each object's colliders and
 * images in that object's own space. While a modal object is set, hits outside it and its
 * descendants are dropped. A hit is only the start of the search for a receiver: HandlerAbove
 * climbs from it through the parents to an object whose handler takes the event.
 */
#include "engine/ui/pointer.h"

#include "engine/render/scene_walk.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"

namespace quintaro {

REGISTER_COMPONENT(Collider);

namespace {

bool Catches(Object& object, Vec2 point) {
    for (const auto& component : object.componentList()) {
        if (!component->enabled()) continue;
        if (&component->type() == &detail::TypeOf<Collider>()) {
            if (static_cast<const Collider&>(*component).box().Contains(point)) return true;
        } else if (&component->type() == &detail::TypeOf<Image>()) {
            const auto& image = static_cast<const Image&>(*component);
            // An image that doesn't block still catches the point when its object has a handler.
            if (image.Covers(point) && (image.blocksPointer || object.Get<PointerHandler>())) return true;
        }
    }
    return false;
}

}  // namespace

void Collider::Bind(Binder& bind) {
    bind.Field("size", size);
    bind.Field("offset", offset);
}

Rect Collider::box() const {
    // A given size is centred on the object's origin before the offset: width 10 with offset 1
    // spans -4 to 6.
    const Rect own = size == Vec2(0) ? object()->rect() : Rect{-size / 2.0f, size / 2.0f};
    return {own.min + offset, own.max + offset};
}

Ref<Object> HitTest(Vec2 point) {
    const Ref<Object> modal = Input::Modal();
    Ref<Object> top;
    decltype(Placement().rank()) topRank;
    const std::optional<Lens> lens = CurrentLens();
    WalkScene(WalkFor::Pointer, [&](Object& object, const Placement& placement) {
        // Only a lower rank is skipped, so of two equal ranks the one walked later wins. The clip
        // is tested with the view's point, before the change to local space.
        if ((top && placement.rank() < topRank) || (placement.clip && !placement.clip->Contains(point))) return;
        const auto local = LocalPointAt(placement, point, lens);
        if (!local || !Catches(object, *local)) return;
        if (modal && &object != modal.get() && !object.IsUnder(*modal)) return;
        top = object;
        topRank = placement.rank();
    });
    return top;
}

std::vector<Ref<Object>> HitTestAll(Vec2 point) {
    const Ref<Object> modal = Input::Modal();
    std::vector<std::pair<Ref<Object>, decltype(Placement().rank())>> hits;
    const std::optional<Lens> lens = CurrentLens();
    WalkScene(WalkFor::Pointer, [&](Object& object, const Placement& placement) {
        if (placement.clip && !placement.clip->Contains(point)) return;
        const auto local = LocalPointAt(placement, point, lens);
        if (!local || !Catches(object, *local)) return;
        if (modal && &object != modal.get() && !object.IsUnder(*modal)) return;
        hits.emplace_back(object, placement.rank());
    });
    // Of two of one rank the later is on top, as for `HitTest`.
    std::ranges::reverse(hits);
    // The stable sort keeps the reversed order among equals: A, B and C walked with ranks 2, 2 and
    // 1 come out as B, A, C.
    std::ranges::stable_sort(hits, std::greater{}, [](const auto& hit) { return hit.second; });
    std::vector<Ref<Object>> objects;
    for (const auto& hit : hits) objects.push_back(hit.first);
    return objects;
}

Ref<Object> HandlerAbove(Ref<Object> hit, bool (PointerHandler::*takes)() const) {
    // An absent `hit` skips the loop and gives null, as does a climb that passes the root;
    // disabled handlers don't stop it.
    for (; hit; hit = hit->parent()) {
        for (const Ref<PointerHandler> handler : hit->GetAll<PointerHandler>()) {
            if (handler->activeAndEnabled() && (*handler.*takes)()) return hit;
        }
    }
    return nullptr;
}

Ref<Object> PressTargetAt(Vec2 point) {
    return HandlerAbove(HitTest(point), &PointerHandler::TakesPresses);
}

}  // namespace quintaro
