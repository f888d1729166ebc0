/*
 * Implements the nodes of the scene tree: their family links, searches, transforms, rectangles and
 * drawing order. World positions, scales, sizes and orders are not stored but worked out by
 * walking up the parents at each call, so moving a parent needs no update below it, while deep
 * objects cost more to query. New objects, new components and changes of parent go through
 * `World`, followed by a `Refresh` once the change is complete. The free functions at the end
 * mostly forward to `World` too.
 */
#include "engine/scene/object.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"

namespace quintaro {
namespace {

/// Turns the pair (a, b) anticlockwise.
void TurnInPlane(float& a, float& b, float degrees) {
    if (degrees == 0) return;
    const Vec2 turn = DirectionOf(degrees);
    // The pair holds both results before either is assigned, so `b` is still computed from the old
    // `a`. With 90 degrees, (1, 0) becomes (0, 1).
    std::tie(a, b) = std::pair(a * turn.x - b * turn.y, a * turn.y + b * turn.x);
}

/// A collapsed axis cannot be undone, and is left as it is.
Vec3 DivideByScale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        if (scale[axis] != 0) value[axis] /= scale[axis];
    }
    return value;
}

Vec3 WorldRotation(Ref<Object> object) {
    // Adds the angles axis by axis up to the root: 30 degrees about z under a parent turned by 45
    // gives 75.
    return object ? object->rotation() + WorldRotation(object->parent()) : Vec3(0);
}

}  // namespace

Object::Object() = default;
Object::~Object() = default;

void Object::CopySettingsFrom(const Object& original) {
    name = original.name;
    tag = original.tag;
    anchorMin = original.anchorMin;
    anchorMax = original.anchorMax;
    pivot = original.pivot;
    sizeDelta = original.sizeDelta;
    layer = original.layer;
    alpha = original.alpha;
    catchesPointer = original.catchesPointer;
    orderOffset = original.orderOffset;
    // Copied as an offset from the anchor point, so the copy's actual place depends on the parent
    // it gets.
    anchored_ = original.anchored_;
    scale_ = original.scale_;
    rotation_ = original.rotation_;
    order_ = original.order_;
    activeSelf_ = original.activeSelf_;
}

void Object::SetActive(bool active) {
    // The exchange returns the former value, so setting the same state again causes no refresh.
    if (std::exchange(activeSelf_, active) != active) World::Get().Refresh(*this);
}

bool Object::doomed() const {
    return doomed_ || (parent_ && parent_->doomed());
}

Ref<Object> Object::root() {
    return parent_ ? parent_->root() : Ref<Object>(this);
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    if (parent.get() == parent_) return;
    // Measured before the move, since the same local values mean something else under the new
    // parent.
    const Vec3 place = position(), scale = worldScale(), turn = WorldRotation(this);
    World::Get().Move(*this, parent.get());
    if (keep == Keep::World) {
        SetPosition(place);
        // A world scale of 2 under a parent of world scale 4 becomes a local 0.5.
        scale_ = parent ? DivideByScale(scale, parent->worldScale()) : scale;
        rotation_ = turn - WorldRotation(parent);
    }
    // Needed for either `Keep`, as the new parent may differ from the old one in being active.
    World::Get().Refresh(*this);
}

Ref<Object> Object::child(int index) const {
    if (index < 0 || index >= childCount()) Fail("{} has no child number {}", path(), index);
    return children_[index];
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = World::Get().SiblingsOf(*this);
    std::erase(siblings, this);
    // The index counts without the object itself, which has just been taken out: moving A to 1 in
    // A, B, C gives B, A, C. Clamping to the shortened list lets any large index mean the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, SizeOf(siblings)), this);
}

void Object::MoveToFront() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Ref<Object> Object::Find(std::string_view path) {
    // Ends the recursion, which takes one name off the path per call. An empty path or a trailing
    // slash therefore yields the object reached so far.
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash), rest = slash == path.npos ? "" : path.substr(slash + 1);
    if (first == ".") return Find(rest);
    if (first == "..") return parent_ ? parent_->Find(rest) : nullptr;
    // Only the first child of a matching name is followed; a later namesake is not tried when the
    // rest of the path fails.
    const auto found = std::ranges::find(children_, first, &Object::name);
    return found == children_.end() ? nullptr : (*found)->Find(rest);
}

Ref<Object> Object::Child(std::string_view path) {
    const Ref<Object> found = Find(path);
    if (!found) Fail("{} has no child \"{}\"", this->path(), path);
    return found;
}

Ref<Object> Object::FindDeep(std::string_view name) {
    // The list grows while it is walked, level by level, so a shallower match wins over a deeper
    // one. The loop uses an index because inserting may invalidate iterators.
    std::vector<Object*> queue = children_;
    for (size_t i = 0; i < queue.size(); ++i) {
        Object* next = queue[i];
        if (next->name == name) return next;
        queue.insert(queue.end(), next->children_.begin(), next->children_.end());
    }
    return nullptr;
}

bool Object::IsUnder(const Object& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->IsUnder(ancestor));
}

std::string Object::path() const {
    return parent_ ? parent_->path() + "/" + name : name;
}

void Object::Visit(Inactive inactive, const std::function<void(Object&)>& visit) {
    // Tests the object's own flag only. Inactive parents inside the walk cut off their children,
    // but ancestors above the starting object are not looked at.
    if (inactive == Inactive::Skip && !activeSelf_) return;
    visit(*this);
    for (Object* child : children_) child->Visit(inactive, visit);
}

Component& Object::Add(const ComponentType& type) {
    Component& component = World::Get().MakeComponent(*this, type);
    World::Get().Refresh(component);
    return component;
}

Vec2 Object::AnchorPoint() const {
    if (!parent_) return {};
    // The anchor point is measured from the parent's pivot. With both anchors at (1, 1) and a
    // centred pivot in a 200 by 100 parent, it is (0.5, 0.5) of the size, or (100, 50).
    const Vec2 fromPivot = anchorMin + (anchorMax - anchorMin) * pivot - parent_->pivot;
    // A zero offset spares the call to `size()`, which may climb further up the tree.
    return fromPivot == Vec2(0) ? fromPivot : fromPivot * parent_->size();
}

Vec2 Object::size() const {
    // Anchors from 0 to 1 across a parent 200 wide, with a `sizeDelta` of -20, give a width of
    // 180.
    return anchorMin == anchorMax || !parent_ ? sizeDelta : sizeDelta + (anchorMax - anchorMin) * parent_->size();
}

Rect Object::worldRect() const {
    const Rect local = rect();
    const Vec2 a = LocalToWorld(Vec3(local.min, 0)), b = LocalToWorld(Vec3(local.max, 0));
    // A half turn or a negative scale can swap the corners, so minimum and maximum are taken
    // afresh.
    return {glm::min(a, b), glm::max(a, b)};
}

Vec3 Object::position() const {
    return parent_ ? parent_->LocalToWorld(localPosition()) : anchored_;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->WorldToLocal(position) : position);
}

Vec3 Object::worldScale() const {
    return parent_ ? parent_->worldScale() * scale_ : scale_;
}

Vec3 Object::TurnAndScale(Vec3 direction) const {
    // The order is scale, then z, x and y. `WorldToLocal` undoes exactly this sequence backwards,
    // so the two must be changed together.
    Vec3 v = direction * scale_;
    TurnInPlane(v.x, v.y, rotation_.z);
    TurnInPlane(v.y, v.z, rotation_.x);
    TurnInPlane(v.z, v.x, rotation_.y);
    return v;
}

Vec3 Object::LocalToWorld(Vec3 point) const {
    const Vec3 inParent = localPosition() + TurnAndScale(point);
    return parent_ ? parent_->LocalToWorld(inParent) : inParent;
}

Vec3 Object::WorldToLocal(Vec3 point) const {
    // The ancestors are undone first, from the root down, then this object's own offset, turns and
    // scale.
    Vec3 v = (parent_ ? parent_->WorldToLocal(point) : point) - localPosition();
    TurnInPlane(v.z, v.x, -rotation_.y);
    TurnInPlane(v.y, v.z, -rotation_.x);
    TurnInPlane(v.x, v.y, -rotation_.z);
    return DivideByScale(v, scale_);
}

int Object::order() const {
    // The offset is added to an own order as well as to an inherited one, and inherited offsets
    // add up: under a parent of order 10, an offset of 2 gives 12, and a child of that with offset
    // 1 gives 13.
    return order_.value_or(parent_ ? parent_->order() : 0) + orderOffset;
}

Ref<Object> CreateObject(std::string name, Ref<Object> parent) {
    Object& object = World::Get().MakeObject(parent.get());
    // Named before the refresh, so that whatever the refresh sets off sees the final name.
    object.name = std::move(name);
    World::Get().Refresh(object);
    return object;
}

void Destroy(Ref<Object> object) {
    if (object) World::Get().Doom(*object);
}

void Destroy(Ref<Component> component) {
    if (component) World::Get().Doom(*component);
}

void DestroyAfter(Ref<Object> object, float seconds) {
    World::Get().DoomAfter(object, seconds);
}

void KeepAcrossScenes(Ref<Object> object) {
    World::Get().KeepAcrossScenes(*object);
}

std::vector<Ref<Object>> RootObjects() {
    return {World::Get().roots().begin(), World::Get().roots().end()};
}

Ref<Object> FindObject(std::string_view name) {
    Ref<Object> found;
    for (Object* root : World::Get().roots()) {
        root->Visit(Inactive::Skip, [&](Object& object) {
            // `Visit` cannot be stopped early, so the test of `found` is what keeps the first
            // match.
            if (!found && object.name == name) found = object;
        });
    }
    return found;
}

}  // namespace quintaro
