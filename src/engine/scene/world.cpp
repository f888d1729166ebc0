/*
 * Keeps the object trees and moves their components through their lives. New and copied objects
 * sleep until Refresh marks them active and calls Awake and OnEnable; StartNewComponents then
 * calls Start, and RunStep the hooks of each frame step. Doom only queues: DestroyDoomed later
 * runs the last hooks, clears the lists that hold raw pointers and frees the memory. Hooks may
 * create, move or doom objects at nearly any point, which is why the loops here go by index or
 * over handles.
 */
#include "engine/scene/world.h"

#include "engine/base/time.h"

namespace quintaro {
namespace {

/// While a tree is copied: for each handle slot, its original and that one's copy.
std::vector<std::pair<Handle, Handle>> copyOfSlot;

// Compares the whole handle and not just its slot, so one that merely shares the slot stays as it
// is. So does a handle to something outside the copied tree.
void RedirectToCopy(Handle& handle) {
    if (handle.index < copyOfSlot.size() && copyOfSlot[handle.index].first == handle)
        handle = copyOfSlot[handle.index].second;
}

// Pairs the fields by position, which needs BindAll to list the same fields in the same order for
// both components.
void CopyFields(const Component& original, Component& copy, Binder& from, Binder& to) {
    for (Binder* binder : {&from, &to}) {
        // The same two binders serve every pair of a copy, and leftovers would shift the
        // positions.
        binder->fields.clear();
        binder->actions.clear();
    }
    const_cast<Component&>(original).BindAll(from);
    copy.BindAll(to);
    for (size_t i = 0; i < to.fields.size(); ++i)
        to.fields[i].type->copy(to.fields[i].address, from.fields[i].address, RedirectToCopy);
}

}  // namespace

World::~World() {
    for (Object* root : roots_) DeleteTree(root);
    for (Object* root : prototypes_) DeleteTree(root);
}

// The list that holds the object, chosen by its current `parent_` and `prototype_`. Ask for it
// before changing either when removing, and after when adding.
std::vector<Object*>& World::SiblingsOf(const Object& object) {
    if (object.parent_) return object.parent_->children_;
    return object.prototype_ ? prototypes_ : roots_;
}

Object& World::MakeObject(Object* parent) {
    auto* object = new Object;
    object->parent_ = parent;
    // Has to be settled before SiblingsOf picks a list by it. Prototypes stay out of
    // `objectCount_`, here and in DeleteTree.
    object->prototype_ = parent && parent->prototype_;
    objectCount_ += !object->prototype_;
    return *SiblingsOf(*object).emplace_back(object);
}

Object& World::MakePrototype() {
    auto* object = new Object;
    object->prototype_ = true;
    return *prototypes_.emplace_back(object);
}

Component& World::MakeComponent(Object& object, const ComponentType& type) {
    Component& component = *object.components_.emplace_back(type.create());
    component.object_ = &object;
    component.type_ = &type;
    component.bornFrame_ = Time::Frame();
    // Only the steps that the type asks for get the component, and parts of a prototype get into
    // none, so RunStep never meets them.
    for (int step = 0; step < kFrameStepCount && !object.prototype_; ++step) {
        if (type.steps[step]) steps_[step].push_back(&component);
    }
    return component;
}

// Works in two passes: first the whole tree is made, then the fields are copied. Only then is
// every counterpart known, so a handle from one part of the original to another can be turned to
// the copy's own part.
Object& World::Copy(const Object& original, Object* parent, bool (*keeps)(const Component&)) {
    CopiedPairs pairs;
    // The copy joins its parent last, in case that lies inside the original.
    Object& copy = CopyTree(original, nullptr, keeps, pairs);
    if (parent) Move(copy, parent);

    for (const auto& [from, to] : pairs) {
        const Handle handle = from->handle();
        if (handle.index >= copyOfSlot.size()) copyOfSlot.resize(handle.index * 2);
        copyOfSlot[handle.index] = {handle, to->handle()};
    }
    Binder fromFields, toFields;
    for (const auto& [from, to] : pairs) {
        // The pairs hold objects as well as components. An object is its own host and has had its
        // settings copied in CopyTree.
        if (to->host() == to) continue;
        CopyFields(static_cast<const Component&>(*from), static_cast<Component&>(*to), fromFields, toFields);
    }
    // Empties just the slots used, so that the next copy does not find old pairs, at a cost that
    // follows the size of the tree.
    for (const auto& pair : pairs) copyOfSlot[pair.first->handle().index] = {};
    return copy;
}

Object& World::CopyTree(const Object& original, Object* parent, bool (*keeps)(const Component&), CopiedPairs& pairs) {
    Object& copy = MakeObject(parent);
    copy.CopySettingsFrom(original);
    pairs.emplace_back(&original, &copy);
    for (const auto& component : original.components_) {
        // A component left out gets no pair, so copied handles to it still point at the original
        // one.
        if (keeps && !keeps(*component)) continue;
        Component& made = MakeComponent(copy, component->type());
        made.enabled_ = component->enabled_;
        pairs.emplace_back(component.get(), &made);
    }
    for (const Object* child : original.children_) CopyTree(*child, &copy, keeps, pairs);
    return copy;
}

// Puts the object last among its new siblings, even under the same parent. Whether it is active is
// not worked out again here; that takes a Refresh.
void World::Move(Object& object, Object* parent) {
    if (parent && (parent == &object || parent->IsUnder(object))) Fail("{} cannot go under itself", object.path());
    if (object.prototype_ || (parent && parent->prototype_))
        Fail("{} cannot move into or out of a template", object.path());
    // Comes before the change of parent, since SiblingsOf would otherwise search the new list and
    // leave the object in the old one.
    std::erase(SiblingsOf(object), &object);
    object.parent_ = parent;
    SiblingsOf(object).push_back(&object);
}

void World::MarkActive(Object& object, bool parentActive, std::vector<Ref<Component>>& changed) {
    const bool active = parentActive && object.activeSelf_;
    // With its own state unchanged, the subtree has nothing to change either. An object switched
    // off by itself thus stops the walk when its parent wakes.
    if (active == object.active_) return;
    object.active_ = active;
    object.deactivations_ += !active;
    for (const auto& component : object.components_) changed.push_back(component.get());
    for (Object* child : object.children_) MarkActive(*child, active, changed);
}

// Marks the whole tree before the first hook runs, so that each hook sees the new state of all its
// parts. A scene root counts as having an active parent, a prototype's root does not.
void World::Refresh(Object& object) {
    std::vector<Ref<Component>> changed;
    const bool wasActive = object.active_;
    MarkActive(object, object.parent_ ? object.parent_->active_ : !object.prototype_, changed);
    if (wasActive && !object.active_) detail::StopOrphanedRoutines();
    for (const Ref<Component> component : changed) Refresh(*component);
}

// Marks all roots before any hook, so that an Awake in the first already finds the last one
// active.
void World::Refresh(const std::vector<Ref<Object>>& roots) {
    std::vector<Ref<Component>> changed;
    for (const Ref<Object> root : roots) MarkActive(*root, true, changed);
    for (const Ref<Component> component : changed) Refresh(*component);
}

void World::Refresh(Component& component) {
    if (component.doomed_) return;
    // Awake needs only an active object and comes once, even for a component that is not enabled.
    if (component.object_->active_ && !component.awoken_) {
        component.awoken_ = true;
        Guarded([&] { component.Awake(); });
    }
    // Read after Awake, which may have switched the component or its object off.
    const bool shouldRun = component.object_->active_ && component.enabled_;
    if (shouldRun == component.running_) return;
    // Set before the hook, so that a Refresh from inside it finds nothing left to do.
    component.running_ = shouldRun;
    if (shouldRun && !component.started_) unstarted_.push_back(component);
    Guarded([&] { shouldRun ? component.OnEnable() : component.OnDisable(); });
}

void World::StartNewComponents() {
    // Start may wake further components; they join the end of the list and start in this same
    // call. One that has stopped running is dropped, and Refresh queues it again when it next
    // runs. One queued twice starts once.
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i].get();
        if (!component || !component->running_ || component->started_) continue;
        component->started_ = true;
        Guarded([&] { component->Start(); });
    }
    unstarted_.clear();
}

void World::RunStep(FrameStep step) {
    // The order must match the values of FrameStep, which index both this table and `steps_`.
    constexpr std::array kCalls{&Component::FixedUpdate, &Component::Update, &Component::Animate,
                                &Component::LateUpdate};
    const auto call = kCalls[static_cast<int>(step)];
    const auto& components = steps_[static_cast<int>(step)];
    const int64_t frame = Time::Frame();
    // The count is taken up front, so components added during the step wait. The frame check also
    // holds back those made earlier in this frame, so their first call comes in a later one.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (component.running_ && component.started_ && component.bornFrame_ != frame)
            Guarded([&] { (component.*call)(); });
    }
}

void World::Doom(Object& object) {
    if (object.prototype_) Fail("the template {} cannot be destroyed", object.path());
    if (!std::exchange(object.doomed_, true)) doomedObjects_.push_back(object);
}

void World::Doom(Component& component) {
    // `doomed_` stays unset until Retire, which takes it as the sign that the last hooks have run
    // and would skip them. Dooming twice does no harm for the same reason.
    doomedComponents_.push_back(component);
}

void World::DoomAfter(Ref<Object> object, float seconds) {
    // Due a little early, so that rounding does not cost an extra frame.
    timedDooms_.push_back({object, Time::Game() + seconds - Time::kTolerance});
}

// Runs the last hooks at most once: OnDisable if the component is running, then OnDestroy if it
// ever awoke. The mark comes first and also keeps Refresh from waking it again.
void World::Retire(Component& component) {
    if (std::exchange(component.doomed_, true)) return;
    if (std::exchange(component.running_, false)) Guarded([&] { component.OnDisable(); });
    if (component.awoken_) Guarded([&] { component.OnDestroy(); });
}

void World::RetireTree(Object& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) Retire(*object.components_[i]);
    for (const Ref<Object> child : object.children()) {
        // A hook may have moved the child elsewhere, and then it is not retired from here.
        if (child->parent_ == &object) RetireTree(*child);
    }
}

// Does not take the object out of its parent's list; DestroyDoomed does that first for the top of
// the tree.
void World::DeleteTree(Object* object) {
    for (Object* child : object->children_) DeleteTree(child);
    objectCount_ -= !object->prototype_;
    delete object;
}

void World::DestroyDoomed() {
    std::erase_if(timedDooms_, [this](const TimedDoom& doom) {
        // Doom marks the object at once, so the entry that has just come due is dropped by the
        // next line.
        if (doom.object && Time::Game() >= doom.time) Doom(*doom.object);
        return !doom.object || doom.object->doomed_;
    });
    if (doomedObjects_.empty() && doomedComponents_.empty()) return;

    // All hooks run before anything goes, and a hook may doom more.
    for (size_t objects = 0, components = 0;
         objects < doomedObjects_.size() || components < doomedComponents_.size();) {
        // Both counts live on through the outer loop. If a hook of the second list dooms another
        // object, the next round picks up that one alone.
        for (; objects < doomedObjects_.size(); ++objects) RetireTree(*doomedObjects_[objects]);
        for (; components < doomedComponents_.size(); ++components) Retire(*doomedComponents_[components]);
    }
    // What a hook made inside a doomed tree goes with it.
    for (const Ref<Object> object : doomedObjects_) {
        object->Visit(Inactive::Include, [](Object& part) {
            // Without this mark `steps_` would keep pointers to such late components after they
            // are freed.
            for (const auto& component : part.components_) component->doomed_ = true;
        });
    }
    for (auto& components : steps_)
        std::erase_if(components, [](const Component* component) { return component->doomed_; });

    for (const Ref<Component> component : std::exchange(doomedComponents_, {})) {
        if (Component* doomed = component.get()) {
            std::erase_if(doomed->object_->components_, [doomed](const auto& held) { return held.get() == doomed; });
        }
    }
    for (const Ref<Object> object : std::exchange(doomedObjects_, {})) {
        // It may have gone already, together with a doomed object above it.
        if (!object) continue;
        std::erase(SiblingsOf(*object), object.get());
        DeleteTree(object.get());
    }
    detail::StopOrphanedRoutines();
}

// Goes round until no root is left to doom, because the hooks run by DestroyDoomed may make new
// ones. Doom only queues, so `roots_` does not change under the inner loop.
void World::Clear(bool persistentToo) {
    do {
        DestroyDoomed();
        for (Object* root : roots_) {
            if (persistentToo || !root->persistent_) Doom(*root);
        }
    } while (!doomedObjects_.empty());
}

}  // namespace quintaro
