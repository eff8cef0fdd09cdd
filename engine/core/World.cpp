// Object ownership, hook dispatch and the destroy sweep.
#include "engine/core/World.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Scheduler.h"

namespace eng {

// Holds the owning list of game objects and drives their behaviours' hooks from creation to
// removal. A new behaviour enters through Adopted, which activates it at once or, inside a batch,
// leaves it to the closing EndBatch. Activation queues the first-frame hook, and the per-frame
// walks pass over a behaviour until that hook has been started. Destroy only marks and queues;
// Sweep later runs the closing hooks and frees the memory, so the raw pointers kept in the lists
// stay valid in between. Sweep also shrinks behaviours_, so it must not run inside a walk.
World::World(Scheduler& scheduler) : scheduler_(scheduler) {}

World::~World() {
    // Teardown at exit: no hooks, just free everything children-last so parents outlive links.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) (*it)->transform.SetParent(nullptr, false);
    objects_.clear();
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    obj->serial_ = nextObjectSerial_++;
    // Taken before the pointer moves into the list. Growth of objects_ moves the pointers, not the
    // objects, so the reference holds until the object is freed.
    GameObject& ref = *obj;
    objects_.push_back(std::move(obj));
    if (parent) ref.transform.SetParent(&parent->transform, false);
    return ref;
}

void World::MarkPersistent(GameObject& object) {
    // ClearForSceneLoad tests the flag on roots only; left under an ordinary parent, the object
    // would be destroyed along with it.
    if (object.transform.Parent()) object.transform.SetParent(nullptr, true);
    object.persistent_ = true;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->IsAlive() && o->tag == tag && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o->IsAlive() && o->tag == tag && o->ActiveInHierarchy()) out.push_back(o.get());
    return out;
}

GameObject* World::Find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->IsAlive() && o->name == name && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

GameObject* World::FindPath(std::string_view path) const {
    size_t slash = path.find('/');
    // "Root/Child/Leaf" gives slash 4, root "Root" and the remainder "Child/Leaf". Without a
    // slash, npos makes this the whole path.
    std::string_view root = path.substr(0, slash);
    for (const auto& o : objects_) {
        if (!o->IsAlive() || o->transform.Parent() || o->name != root) continue;
        if (slash == std::string_view::npos) return o.get();
        // When several roots share the name, a failed lookup under one moves on to the next.
        if (Transform* t = o->transform.Find(path.substr(slash + 1))) return &t->Owner();
    }
    return nullptr;
}

// --- creation and activity ---

void World::Adopted(Component& component) {
    // Every component takes a number, not just behaviours; RunFirstFrameHooks sorts by it.
    component.serial_ = nextComponentSerial_++;
    auto* b = ComponentCast<Behaviour>(&component);
    if (!b) return;
    behaviours_.push_back(b);
    if (batchDepth_ > 0) {
        batchCreated_.push_back(b);
        return;
    }
    if (component.Owner().ActiveInHierarchy()) Activate(*b);
}

void World::BeginBatch() { ++batchDepth_; }

void World::EndBatch() {
    // Batches nest: at depth 2 the inner close leaves 1 and runs nothing, and the outermost close
    // runs the hooks for all.
    if (--batchDepth_ > 0) return;
    std::vector<Behaviour*> created;
    // The depth is already 0, so a component added by a hook below is activated directly; taking
    // the list out first also lets a hook open a batch of its own.
    created.swap(batchCreated_);
    // Created hooks for everything first, then enabled hooks, both in creation order: a created
    // hook may look at any other object of the scene, fully set up.
    for (Behaviour* b : created) {
        // An earlier hook in this loop may have destroyed, deactivated or already activated this
        // one.
        if (!b->IsAlive() || b->created_ || !b->Owner().ActiveInHierarchy()) continue;
        b->created_ = true;
        b->OnCreated();
    }
    for (Behaviour* b : created)
        if (b->IsAlive() && b->created_) Activate(*b);
}

void World::Activate(Behaviour& b) {
    if (!b.IsAlive() || !b.Owner().ActiveInHierarchy()) return;
    if (!b.created_) {
        // Set before the call, so that a hook leading back here does not run it twice.
        b.created_ = true;
        b.OnCreated();
    }
    // Everything is tested again because OnCreated may have destroyed or disabled the behaviour.
    // live_ pairs the hooks: one OnDisabled for each OnEnabled.
    if (b.IsAlive() && b.enabled_ && !b.live_ && b.Owner().ActiveInHierarchy()) {
        b.live_ = true;
        b.OnEnabled();
        QueueFirstFrame(b);
    }
}

void World::Deactivate(Behaviour& b, bool stopSequences) {
    if (stopSequences) scheduler_.StopSequencesOf(b);
    if (b.live_) {
        b.live_ = false;
        b.OnDisabled();
    }
}

void World::QueueFirstFrame(Behaviour& b) {
    // Disabling and enabling again before the first frame must not queue a second entry.
    if (b.started_ || b.startQueued_) return;
    b.startQueued_ = true;
    firstFrameQueue_.emplace_back(&b);
}

template <class Fn>
void World::ForEachBehaviourOf(GameObject& object, Fn&& fn) {
    // Hooks may add components; walk a snapshot.
    std::vector<Behaviour*> list;
    for (const auto& c : object.components_)
        if (auto* b = ComponentCast<Behaviour>(c.get())) list.push_back(b);
    // Destroying from a hook only marks, so these pointers stay good, but fn must check the state
    // of each behaviour itself.
    for (Behaviour* b : list) fn(*b);
}

void World::ActivityChanged(GameObject& root, bool nowActive) {
    // Parents before children; a child that is inactive itself is unaffected.
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o != &root && !o->activeSelf_) continue;
        // Inside a batch, switching on runs no hooks here, as EndBatch activates what the batch
        // created; switching off still takes effect at once.
        if (batchDepth_ == 0 || nowActive == false)
            ForEachBehaviourOf(*o, [&](Behaviour& b) {
                if (nowActive) Activate(b);
                else Deactivate(b, true);
            });
        const auto& kids = o->transform.Children();
        // Pushed in reverse so the first child is popped first: with children A and B, all of A's
        // subtree comes before B.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->Owner());
    }
}

// --- the phases ---

void World::RunFirstFrameHooks() {
    std::vector<Ref<Behaviour>> queue;
    // Behaviours queued by the hooks below land in the fresh list and wait for the next call.
    queue.swap(firstFrameQueue_);
    std::sort(queue.begin(), queue.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
        // Queue order is order of enabling, so serial 7 may precede 3; sorting puts 3 first.
        // Absent refs count as 0, below the first serial 1, and are skipped.
        uint64_t sa = a ? a->Serial() : 0, sb = b ? b->Serial() : 0;
        return sa < sb;
    });
    for (auto& ref : queue) {
        Behaviour* b = ref.Get();
        if (!b) continue;
        // Cleared before the activity check, so a behaviour that is disabled now can be queued
        // again when next enabled.
        b->startQueued_ = false;
        if (b->started_ || !b->IsActiveAndEnabled()) continue;
        b->started_ = true;
        b->OnFirstFrame();
    }
}

template <class Fn>
void World::WalkStarted(Fn&& fn) {
    // Behaviours added during the walk are past `count` and wait for the next frame.
    const size_t count = behaviours_.size();
    // Indexed, because a hook that adds a behaviour may reallocate the vector.
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->started_ && b->IsActiveAndEnabled()) fn(*b);
    }
}

void World::RunPhysicsStepHooks() {
    WalkStarted([](Behaviour& b) { b.OnPhysicsStep(); });
}
void World::RunFrameHooks() {
    WalkStarted([](Behaviour& b) { b.OnFrame(); });
}
void World::RunLateFrameHooks() {
    WalkStarted([](Behaviour& b) { b.OnLateFrame(); });
}
void World::RunInterfaceHooks() {
    WalkStarted([](Behaviour& b) { b.OnInterface(); });
}

void World::DispatchTrigger(GameObject& object, TriggerPhase phase, Collider& other) {
    ForEachBehaviourOf(object, [&](Behaviour& b) {
        if (!b.IsActiveAndEnabled()) return;
        switch (phase) {
            case TriggerPhase::Enter: b.OnTriggerEnter(other); break;
            case TriggerPhase::Stay: b.OnTriggerStay(other); break;
            case TriggerPhase::Exit: b.OnTriggerExit(other); break;
        }
    });
}

void World::DispatchCollision(GameObject& object, const Collision& collision) {
    ForEachBehaviourOf(object, [&](Behaviour& b) {
        if (b.IsActiveAndEnabled()) b.OnCollisionEnter(collision);
    });
}

void World::DispatchPressed(GameObject& object) {
    ForEachBehaviourOf(object, [&](Behaviour& b) {
        if (b.IsActiveAndEnabled()) b.OnPressed();
    });
}

void World::DispatchReleasedAfterPress(GameObject& object) {
    ForEachBehaviourOf(object, [&](Behaviour& b) {
        if (b.IsActiveAndEnabled()) b.OnReleasedAfterPress();
    });
}

// Unlike the frame walks this does not ask for started_, so behaviours still awaiting their first
// frame hear of it too.
void World::DispatchApplicationPaused(bool paused) {
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i)
        if (behaviours_[i]->IsActiveAndEnabled()) behaviours_[i]->OnApplicationPaused(paused);
}

// --- destruction ---

void World::MarkTree(GameObject& object) {
    // Stops a second Destroy from queuing the tree twice.
    if (!object.IsAlive()) return;
    object.MarkDestroyed();
    for (auto& c : object.components_) {
        if (auto* b = ComponentCast<Behaviour>(c.get())) {
            scheduler_.StopSequencesOf(*b);
            scheduler_.CancelAllCalls(*b);
        }
        c->MarkDestroyed();
    }
    // Parents are queued before their children; Sweep relies on this when it unlinks in reverse.
    pendingObjects_.push_back(&object);
    for (Transform* child : object.transform.Children()) MarkTree(child->Owner());
}

void World::Destroy(GameObject* object) {
    if (object) MarkTree(*object);
}

void World::Destroy(Component* component) {
    if (!component || !component->IsAlive()) return;
    if (auto* b = ComponentCast<Behaviour>(component)) {
        scheduler_.StopSequencesOf(*b);
        scheduler_.CancelAllCalls(*b);
    }
    component->MarkDestroyed();
    pendingComponents_.push_back(component);
}

void World::Sweep() {
    // Destroy hooks may destroy more; keep going until nothing is pending.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        std::vector<GameObject*> objects;
        objects.swap(pendingObjects_);
        std::vector<Component*> components;
        components.swap(pendingComponents_);

        auto finish = [](Behaviour& b) {
            // Closing hooks mirror the opening ones: never enabled means no OnDisabled, never
            // created means no OnDestroyed.
            if (b.live_) {
                b.live_ = false;
                b.OnDisabled();
            }
            // A component destroyed alone and then with its object in the same frame comes
            // through both lists; it is destroyed once.
            if (b.created_) {
                b.created_ = false;
                b.OnDestroyed();
            }
        };
        for (Component* c : components)
            if (auto* b = ComponentCast<Behaviour>(c)) finish(*b);
        for (GameObject* o : objects)
            for (auto& c : o->components_)
                if (auto* b = ComponentCast<Behaviour>(c.get())) finish(*b);

        scheduler_.Sweep();
        // Must precede the freeing below, which would leave dangling pointers here. Behaviours
        // just marked by a hook go as well; the next round reaches them through the pending lists.
        behaviours_.erase(
            std::remove_if(behaviours_.begin(), behaviours_.end(), [](Behaviour* b) { return !b->IsAlive(); }),
            behaviours_.end());
        for (Component* c : components) {
            // The owner is still allocated even if it is dying, since objects are freed last.
            auto& list = c->owner_->components_;
            list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
                       list.end());
        }
        // Unlink every dying object first, children before parents, then free them.
        for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
            Transform& t = (*it)->transform;
            // Walks a copy because SetParent alters the child list. A child attached after the
            // marking is not in this round and lives on as a root.
            for (Transform* child : std::vector<Transform*>(t.Children())) child->SetParent(nullptr, false);
            t.SetParent(nullptr, false);
        }
        // Only this round's objects: those destroyed by the hooks above are already marked but
        // still wait for their own hooks in the next round.
        std::unordered_set<const GameObject*> dying(objects.begin(), objects.end());
        objects_.erase(
            std::remove_if(objects_.begin(), objects_.end(), [&](const auto& o) { return dying.count(o.get()) > 0; }),
            objects_.end());
    }
}

// The loop only marks, so objects_ keeps its size while it is walked.
void World::ClearForSceneLoad() {
    for (const auto& o : objects_)
        if (o->IsAlive() && !o->transform.Parent() && !o->persistent_) MarkTree(*o);
    Sweep();
}

}  // namespace eng
