/*
 * Walks the scene tree from the roots down, working out each object's placement from its parent's
 * and handing it to a callback before the children are entered. A placement is in one of two
 * spaces: the flat view, shifted by the camera offset, or the perspective camera's world, for what
 * stands under a WorldSpace. Offset and lens are taken once for a walk, so that its placements
 * agree. Outside the walk, two functions convert between an object's own points and points of the
 * view.
 */
#include "engine/render/scene_walk.h"

#include "engine/base/prefetch.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace quintaro {
namespace {

class Walk {
public:
    Walk(WalkFor purpose, const std::function<void(Object&, const Placement&)>& visit)
        : purpose_(purpose), visit_(visit) {}

    void Enter(Object& object, const Placement& parent) const {
        // Returning here drops the whole branch. Drawing may do so at zero alpha because alpha
        // multiplies down the tree; the pointer's walk ignores alpha, so an invisible object can
        // still be hit.
        if (!object.active() || (purpose_ == WalkFor::Drawing ? object.alpha <= 0 : !object.catchesPointer)) return;
        const std::vector<Object*>& children = object.childList();
        // Objects lie all over memory: the walk waits on it more than it computes, so the children are fetched
        // ahead, the first ones while this one is placed, and then a step further each while one is walked.
        for (size_t i = 0; i < std::min(children.size(), kAhead); ++i) PrefetchObject(*children[i]);
        // Only the topmost WorldSpace starts a world; one nested in it is placed like any other
        // object. Without a lens the branch stays flat.
        Placement own =
            Place(object, lens_ && !parent.projected && Has(object, worldSpace_) ? InWorld(parent) : parent);
        if (own.projected) {
            if (Has(object, facesCamera_)) FaceCamera(object, own);
            own.depth = glm::dot(own.origin - project_->eye, project_->forward);
        }
        for (const auto& component : object.componentList()) {
            // Root took the camera offset away; adding it back fixes a canvas to the view. With an
            // offset of 100, a canvas at -100 returns to 0. The exchange keeps a canvas inside
            // another from adding it twice.
            if (&component->type() == canvas_ && !std::exchange(own.inCanvas, true)) own.origin += Vec3(camera_, 0);
            if (&component->type() == mask_ && component->enabled()) Cut(own, object.rect());
        }
        if (!object.componentList().empty()) visit_(object, own);
        for (size_t i = 0; i < std::min(children.size(), kAhead - 1); ++i) PrefetchLists(*children[i]);
        if (!children.empty()) PrefetchComponents(*children.front());
        // While child 0 is walked, child 3 itself, the lists of child 2 and the components of
        // child 1 are fetched. The stages keep this order because a list's address is read from
        // the object, and a component's from the list.
        for (size_t i = 0; i < children.size(); ++i) {
            if (i + kAhead < children.size()) PrefetchObject(*children[i + kAhead]);
            if (i + kAhead - 1 < children.size()) PrefetchLists(*children[i + kAhead - 1]);
            if (i + 1 < children.size()) PrefetchComponents(*children[i + 1]);
            Enter(*children[i], own);
        }
    }

    Placement Root() const { return {.origin = Vec3(-camera_, 0)}; }

private:
    /// Asks the processor for what `Enter` first reads of an object and its components.
    static void PrefetchObject(const Object& object) { Prefetch(&object, sizeof(Object)); }
    static void PrefetchLists(const Object& object) {
        Prefetch(object.componentList().data(), 1);
        Prefetch(object.childList().data(), 1);
    }
    static void PrefetchComponents(const Object& object) {
        for (const auto& component : object.componentList()) Prefetch(component.get(), 1);
    }
    /// How many children ahead an object is asked for; its lists come a step later, its components a step after.
    static constexpr size_t kAhead = 3;

    static bool Has(const Object& object, const ComponentType* type) {
        for (const auto& component : object.componentList()) {
            if (&component->type() == type) return true;
        }
        return false;
    }

    /// The world keeps what is inherited for drawing, but starts its own space.
    static Placement InWorld(const Placement& parent) {
        return {.alpha = parent.alpha, .layer = parent.layer, .order = parent.order, .projected = true};
    }

    void FaceCamera(const Object& object, Placement& own) const {
        // The lengths of the axes keep the scale but lose its sign, so the object's own is put
        // back: a scale of -1 in x still mirrors a sprite.
        const Vec3 sign = glm::sign(object.scale() + Vec3(1e-30f));
        own.xAxis = lens_->right() * glm::length(own.xAxis) * sign.x;
        own.yAxis = project_->up * glm::length(own.yAxis) * sign.y;
        own.zAxis = -project_->forward * glm::length(own.zAxis) * sign.z;
    }

    Placement Place(const Object& object, const Placement& parent) const {
        const auto toView = [&](Vec3 v) { return parent.xAxis * v.x + parent.yAxis * v.y + parent.zAxis * v.z; };
        // The pointer's walk leaves out the drawn scale, so an object drawn larger for a while
        // keeps the area in which it is hit.
        const float scale = purpose_ == WalkFor::Drawing ? object.drawnScale : 1;
        Placement own = parent;
        own.origin += toView(object.localPosition());
        if (scale != 1 || object.scale() != Vec3(1) || object.rotation() != Vec3(0)) {
            own.xAxis = toView(object.TurnAndScale({scale, 0, 0}));
            own.yAxis = toView(object.TurnAndScale({0, scale, 0}));
            own.zAxis = toView(object.TurnAndScale({0, 0, 1}));
        }
        own.alpha *= object.alpha;
        if (object.layer != Layer::Inherit) own.layer = object.layer;
        // An own order replaces the inherited one, and the offset is added either way: under a
        // parent at 5, an offset of 2 gives 7, which the children inherit.
        own.order = object.ownOrder().value_or(parent.order) + object.orderOffset;
        return own;
    }

    static void Cut(Placement& placement, const Rect& local) {
        // A mirrored axis swaps the corners, so they are sorted again. A nested mask can only
        // narrow the clip.
        const Vec2 a = placement.flat()(local.min), b = placement.flat()(local.max);
        const Rect box{glm::min(a, b), glm::max(a, b)};
        placement.clip = placement.clip ? placement.clip->Intersection(box) : box;
    }

    const WalkFor purpose_;
    const std::function<void(Object&, const Placement&)>& visit_;
    const Vec2 camera_ = Screen::CameraOffset();
    const std::optional<Lens> lens_ = CurrentLens();
    // Made from `lens_`, so it must be declared after it.
    const std::optional<Lens::Projector> project_ = lens_ ? std::optional(lens_->projector()) : std::nullopt;
    const ComponentType* canvas_ = &detail::TypeOf<Canvas>();
    const ComponentType* mask_ = &detail::TypeOf<Mask>();
    const ComponentType* worldSpace_ = &detail::TypeOf<WorldSpace>();
    const ComponentType* facesCamera_ = &detail::TypeOf<FacesCamera>();
};

}  // namespace

void WalkScene(WalkFor purpose, const std::function<void(Object&, const Placement&)>& visit) {
    const Walk walk(purpose, visit);
    const Placement view = walk.Root();
    for (Object* root : World::Get().roots()) walk.Enter(*root, view);
}

Vec2 ViewPositionOf(Object& object, Vec2 localPoint) {
    if (const Ref<WorldSpace> world = object.GetInParents<WorldSpace>()) {
        const Ref<Object> above = world->object()->parent();
        const Vec3 point = object.LocalToWorld(Vec3(localPoint, 0));
        const auto lens = CurrentLens();
        // The walk ignores the objects above the world, but LocalToWorld includes them, so their
        // part is undone before projecting. Without a lens, or for a point not far enough ahead of
        // the eye, the flat answer below is given.
        const auto seen = lens ? lens->Project(above ? above->WorldToLocal(point) : point) : std::nullopt;
        if (seen) return seen->view;
    }
    const Vec2 world = object.LocalToWorld(Vec3(localPoint, 0));
    return object.GetInParents<Canvas>() ? world : world - Screen::CameraOffset();
}

std::optional<Vec2> LocalPointAt(const Placement& placement, Vec2 view, const std::optional<Lens>& lens) {
    if (!placement.projected) return placement.flat().Undo(view);
    if (!lens) return std::nullopt;
    // The plane is measured along the object's own axes, so the result is already in its local
    // units, scale included.
    return lens->OntoPlane(view, placement.origin, placement.xAxis, placement.yAxis);
}

}  // namespace quintaro
