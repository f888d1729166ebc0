#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace quintaro {

struct ComponentType;

/// The coarsest part of the drawing order, back to front.
enum class Layer { Inherit, Ground, Default, Qipan, Overlay };

/// What stays as it is when an object gets a new parent.
enum class Keep { World, Local };
/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// A node of the scene: a transform, a rectangle, a place in the drawing order, children and components.
/// Setters that take a `Vec2` leave z alone. Angles are degrees, anticlockwise.
class Object final : public Entity {
public:
    ~Object() override;
    Object* host() override { return this; }

    std::string name;
    std::string tag;

    // Life.
    bool activeSelf() const { return activeSelf_; }
    /// Active itself and under active ancestors only.
    bool active() const { return active_; }
    /// Wakes and enables, or disables, the components below at once. Deactivating ends their routines.
    void SetActive(bool active);
    /// `Destroy` has been called on it or on an ancestor; it goes at the end of the frame.
    bool doomed() const;
    /// Rises with each deactivation, so that deferred work can tell that it was switched off meanwhile.
    int deactivations() const { return deactivations_; }

    // Family.
    Ref<Object> parent() const { return parent_; }
    Ref<Object> root();
    void SetParent(Ref<Object> parent, Keep keep = Keep::World);
    int childCount() const { return static_cast<int>(children_.size()); }
    Ref<Object> child(int index) const;
    /// A copy, safe to walk while the family changes.
    std::vector<Ref<Object>> children() const { return {children_.begin(), children_.end()}; }
    /// Later siblings are drawn in front. The index is clamped.
    void SetSiblingIndex(int index);
    void MoveToFront();
    /// The object at a path of child names ("Item/Corner(Clone)", "../Curtain"), active or not; absent when none.
    Ref<Object> Find(std::string_view path);
    /// Like `Find`, but throws an error that names the path.
    Ref<Object> Child(std::string_view path);
    /// The first descendant of that name, at any depth.
    Ref<Object> FindDeep(std::string_view name);
    bool IsUnder(const Object& ancestor) const;
    std::string path() const;

    // Components.
    template <class T>
    Ref<T> Get() const;
    template <class T>
    std::vector<Ref<T>> GetAll() const;
    /// On an active object the new component wakes inside this call.
    template <class T>
    Ref<T> Add();
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    /// The component of the child at `path`.
    template <class T>
    Ref<T> Get(std::string_view path) {
        return Child(path)->Get<T>();
    }
    /// The first one on this object or below it, parents before children.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Include) {
        if (inactive == Inactive::Skip && !activeSelf_) return nullptr;
        Ref<T> found = Get<T>();
        for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>(inactive);
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Include) {
        std::vector<Ref<T>> all;
        Visit(inactive, [&](Object& object) {
            for (Ref<T> found : object.GetAll<T>()) all.push_back(found);
        });
        return all;
    }
    template <class T>
    Ref<T> GetInParents() {
        const Ref<T> found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }
    /// Calls `visit` on this object and all below it, parents first. It must not change the family.
    void Visit(Inactive inactive, const std::function<void(Object&)>& visit);

    // Transform.
    Vec3 localPosition() const { return anchored_ + Vec3(AnchorPoint(), 0); }
    void SetLocalPosition(Vec3 position) { anchored_ = position - Vec3(AnchorPoint(), 0); }
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, anchored_.z)); }
    /// In the world.
    Vec3 position() const;
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, this->position().z)); }
    /// Local z. Of two things with one sorting order, that with the smaller z is in front.
    void SetDepth(float z) { anchored_.z = z; }
    Vec3 scale() const { return scale_; }
    void SetScale(Vec3 scale) { scale_ = scale; }
    void SetScale(Vec2 scale) { scale_ = Vec3(scale, scale_.z); }
    void SetScale(float scale) { scale_ = Vec3(scale); }
    Vec3 worldScale() const;
    /// Local turns about x, y and z; half a turn about y mirrors.
    Vec3 rotation() const { return rotation_; }
    void SetRotation(Vec3 degrees) { rotation_ = degrees; }
    float angle() const { return rotation_.z; }
    void SetAngle(float degrees) { rotation_.z = degrees; }
    Vec3 LocalToWorld(Vec3 point) const;
    Vec3 WorldToLocal(Vec3 point) const;
    /// A direction of this object's space in its parent's.
    Vec3 TurnAndScale(Vec3 direction) const;

    // Rectangle. Anchors and pivot are fractions of the parent's and the own rectangle, (0, 0) at the bottom left.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    /// The size beyond the span of the anchors: simply the size where they coincide.
    Vec2 sizeDelta;
    Vec2 anchoredPosition() const { return anchored_; }
    void SetAnchoredPosition(Vec2 position) { anchored_ = Vec3(position, anchored_.z); }
    Vec2 size() const;
    void SetSize(Vec2 size) { sizeDelta += size - this->size(); }
    /// In the object's own space.
    Rect rect() const { return {-pivot * size(), (1.0f - pivot) * size()}; }
    Rect worldRect() const;

    // Looks, shared with everything below.
    Layer layer = Layer::Inherit;
    /// The opacity of the whole group.
    float alpha = 1;
    /// When false, the pointer passes through the whole group.
    bool catchesPointer = true;
    /// A scale that is only drawn: positions and hit tests ignore it.
    float drawnScale = 1;
    /// The sorting order: the own one, or else the parent's plus `orderOffset`. Ties are drawn in tree order.
    int order() const;
    void SetOrder(std::optional<int> order) { order_ = order; }
    const std::optional<int>& ownOrder() const { return order_; }
    int orderOffset = 0;

    // For the engine's own walks.
    const std::vector<Object*>& childList() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& componentList() const { return components_; }
    Component& Add(const ComponentType& type);

private:
    friend class World;

    Object();
    Vec2 AnchorPoint() const;
    void CopySettingsFrom(const Object& original);

    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 anchored_;
    Vec3 scale_{1, 1, 1};
    Vec3 rotation_;
    std::optional<int> order_;
    int deactivations_ = 0;
    bool activeSelf_ = true;
    bool active_ = false;
    bool doomed_ = false;
    bool persistent_ = false;
    bool prototype_ = false;
};

Ref<Object> CreateObject(std::string name, Ref<Object> parent = nullptr);

/// Destroys an object with all below it, or one component, at the end of the frame. Absent ones are ignored.
void Destroy(Ref<Object> object);
void Destroy(Ref<Component> component);
/// Destroys the object after `seconds` of game time, also when it is inactive or all tweens are killed.
void DestroyAfter(Ref<Object> object, float seconds);

/// Lets a root object outlive scene switches.
void KeepAcrossScenes(Ref<Object> object);

/// Searches of the active objects, in tree order. They walk the whole scene.
Ref<Object> FindObject(std::string_view name);
std::vector<Ref<Object>> RootObjects();

template <class T>
Ref<T> FindComponent() {
    for (Ref<Object> root : RootObjects()) {
        if (Ref<T> found = root->GetInChildren<T>(Inactive::Skip)) return found;
    }
    return nullptr;
}

}  // namespace quintaro
