// The world: owns every game object of the loaded scene (and the persistent ones), walks the
// behaviours for each phase of the frame, and sweeps what was destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng {

class Scheduler;

class World {
public:
    explicit World(Scheduler& scheduler);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Creates an active object at the origin, optionally under `parent`.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);

    // Marks at once (every Ref reads absent), removes at the next sweep with its destroy hooks.
    // Destroying an object destroys its children too.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Keeps the object (made a root if it was not) through scene loads.
    void MarkPersistent(GameObject& object);

    // Finds only objects active in the scene, in creation order; names and tags match exactly.
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    GameObject* Find(std::string_view name) const;
    // A root object (active or not) by a "Root/Child/..." path of names.
    GameObject* FindPath(std::string_view path) const;
    // Every live component of type T on active objects, in creation order.
    template <class T>
    std::vector<T*> FindAllComponents() const {
        std::vector<T*> out;
        for (const auto& o : objects_)
            if (o->IsAlive() && o->ActiveInHierarchy())
                for (T* c : o->GetComponents<T>()) out.push_back(c);
        return out;
    }

    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
    size_t ObjectCount() const { return objects_.size(); }

    // While a batch is open (scene instantiation), created / enabled hooks wait; closing it runs
    // them in creation order, once every object and field of the batch is in place.
    void BeginBatch();
    void EndBatch();

    // The phases of the frame (see Engine::RunFrame).
    void RunFirstFrameHooks();
    void RunPhysicsStepHooks();
    void RunFrameHooks();
    void RunLateFrameHooks();
    void RunInterfaceHooks();

    enum class TriggerPhase { Enter, Stay, Exit };
    void DispatchTrigger(GameObject& object, TriggerPhase phase, Collider& other);
    void DispatchCollision(GameObject& object, const Collision& collision);
    void DispatchPressed(GameObject& object);
    void DispatchReleasedAfterPress(GameObject& object);
    void DispatchApplicationPaused(bool paused);

    // Phase 8: removes what Destroy marked, calling disabled / destroyed hooks.
    void Sweep();
    // A scene load: destroys every object that is not persistent, then sweeps.
    void ClearForSceneLoad();

private:
    friend class GameObject;
    friend class Behaviour;
    void Adopted(Component& component);
    void ActivityChanged(GameObject& root, bool nowActive);
    void Activate(Behaviour& b);
    void Deactivate(Behaviour& b, bool stopSequences);
    void QueueFirstFrame(Behaviour& b);
    void MarkTree(GameObject& object);
    template <class Fn>
    void ForEachBehaviourOf(GameObject& object, Fn&& fn);
    template <class Fn>
    void WalkStarted(Fn&& fn);

    Scheduler& scheduler_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Ref<Behaviour>> firstFrameQueue_;
    std::vector<GameObject*> pendingObjects_;
    std::vector<Component*> pendingComponents_;
    std::vector<Behaviour*> batchCreated_;
    int batchDepth_ = 0;
    uint64_t nextObjectSerial_ = 1;
    uint64_t nextComponentSerial_ = 1;
};

}  // namespace eng
