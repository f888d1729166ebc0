#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace quintaro {

/// Owns every object and runs the life cycle of its components. Only the engine talks to it.
class World {
public:
    static World& Get() { return PerRun<World>(); }
    ~World();

    /// The object stays asleep until `Refresh`.
    Object& MakeObject(Object* parent);
    /// A root outside the scene, whose tree never wakes.
    Object& MakePrototype();
    Component& MakeComponent(Object& object, const ComponentType& type);
    /// An asleep copy of a tree, with the components that `keeps` accepts.
    Object& Copy(const Object& original, Object* parent, bool (*keeps)(const Component&) = nullptr);
    void Move(Object& object, Object* parent);

    /// Brings a tree's components in line with whether their objects are active.
    void Refresh(Object& object);
    void Refresh(const std::vector<Ref<Object>>& roots);
    void Refresh(Component& component);

    void StartNewComponents();
    void RunStep(FrameStep step);

    void Doom(Object& object);
    void Doom(Component& component);
    void DoomAfter(Ref<Object> object, float seconds);
    void DestroyDoomed();
    /// Destroys the scene's roots, and whatever their hooks create.
    void Clear(bool persistentToo);
    void KeepAcrossScenes(Object& object) { object.persistent_ = true; }

    const std::vector<Object*>& roots() const { return roots_; }
    std::vector<Object*>& SiblingsOf(const Object& object);
    int objectCount() const { return objectCount_; }

private:
    struct TimedDoom {
        Ref<Object> object;
        double time;
    };
    using CopiedPairs = std::vector<std::pair<const Entity*, Entity*>>;

    Object& CopyTree(const Object& original, Object* parent, bool (*keeps)(const Component&), CopiedPairs& pairs);
    void MarkActive(Object& object, bool parentActive, std::vector<Ref<Component>>& changed);
    void Retire(Component& component);
    void RetireTree(Object& object);
    void DeleteTree(Object* object);

    std::vector<Object*> roots_;
    std::vector<Object*> prototypes_;
    std::array<std::vector<Component*>, kFrameStepCount> steps_;
    std::vector<Ref<Component>> unstarted_;
    std::vector<Ref<Object>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<TimedDoom> timedDooms_;
    int objectCount_ = 0;
};

}  // namespace quintaro
