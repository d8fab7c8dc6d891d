/*
 * Owns all objects and scenes, runs component lifecycles and advances the frame. Creation and
 * cloning can happen in a build state in which objects stay inactive; Activate then sets the
 * active flags and RefreshComponent turns them into Awake, OnEnable and registration for updates.
 * Step runs the phases in a fixed order: starts, updates, routines and hooks, then queued
 * destruction, then the frame-end hooks. Callbacks may create, disable or destroy nearly anything,
 * so loops here use Ref handles, snapshots, emptied slots and delayed compaction to stay valid.
 */
#include "engine/core/world.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_manager.hpp"

namespace vg {
namespace {
World* gCurrent = nullptr;
// Gives every world its own number, so a later world can be told from an earlier one.
unsigned long long gGenerations = 0;
}  // namespace

World* World::Current() { return gCurrent; }

World::World(WorldConfig config) : config_(std::move(config)) {
    // Worlds can nest: the former current one is remembered and put back by the destructor.
    previous_ = gCurrent;
    gCurrent = this;
    generation_ = ++gGenerations;
    layers_ = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    // Both scenes exist before the managers are built, and activeScene_ is set from here on, as
    // CreateObject uses it unchecked for parentless objects.
    persistent_ = &CreateScene("DontDestroyOnLoad", "", -1);
    persistent_->persistent = true;
    activeScene_ = &CreateScene("Untitled", "", -1);
    scenes_ = std::make_unique<SceneManager>(*this);
    resources_ = std::make_unique<Resources>(*this, config_.dataDir);
}

World::~World() {
    // Tear down like a quit: disable and destroy everything while the world still stands.
    for (auto& s : routines_)
        s->DestroyFrames();
    routines_.clear();
    // Handles rather than pointers, because one root's OnDestroy may take another root with it.
    std::vector<Ref<SceneObject>> roots;
    for (const auto& o : objects_)
        if (o && !o->transform_.Parent()) roots.emplace_back(o.get());
    // Off their scenes' lists first, as an unload takes them: no root is searched for there.
    for (auto& scene : scenes_list_)
        scene->roots.clear();
    for (auto& r : roots)
        if (SceneObject* o = r.Get()) {
            o->scene_ = nullptr;
            DestroyNow(*o);
        }
    objects_.clear();
    services_.clear();
    resources_.reset();
    scenes_.reset();
    // Restored only if this world is still the current one.
    if (gCurrent == this) gCurrent = previous_;
}

// ---- objects ---------------------------------------------------------------------------------

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    auto owned = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& o = *owned;
    o.worldIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (parent) {
        o.scene_ = parent->scene_;
        o.isTemplate_ = parent->isTemplate_;
        o.transform_.parent_ = parent;
        parent->transform_.children_.push_back(&o);
        o.activeInHierarchy_ = !building_ && !o.isTemplate_ && parent->activeInHierarchy_;
    } else {
        o.scene_ = activeScene_;
        activeScene_->roots.push_back(&o);
        o.activeInHierarchy_ = !building_;
    }
    return o;
}

SceneObject& World::CreateTemplateObject(std::string name, SceneObject* parent) {
    SceneObject& o = CreateObject(std::move(name), parent);
    MarkTemplate(o);
    return o;
}

// Takes a whole subtree out of play: no scene, not active, and skipped by the lookups and by
// RefreshComponent.
void World::MarkTemplate(SceneObject& root) {
    if (!root.transform_.Parent() && root.scene_) std::erase(root.scene_->roots, &root);
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->isTemplate_ = true;
        o->scene_ = nullptr;
        o->activeInHierarchy_ = false;
        for (SceneObject* c : o->transform_.Children())
            stack.push_back(c);
    }
}

// Only queues the object; it lives on until FlushDestroyed near the end of the frame. The flag
// makes repeated calls harmless.
void World::Destroy(SceneObject& object) {
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    destroyObjects_.emplace_back(&object);
}

void World::Destroy(Component& component) {
    if (component.destroyPending_) return;
    // From now on RefreshComponent will neither awaken nor enable the component, even if its
    // object is switched on before the flush.
    component.destroyPending_ = true;
    destroyComponents_.emplace_back(&component);
}

// Scenes are unloaded by root, so the whole tree moves to the persistent scene even when a child
// was passed. Does nothing for templates or for trees already there.
void World::DontDestroyOnLoad(SceneObject& object) {
    SceneObject* root = &object;
    while (root->transform_.Parent())
        root = root->transform_.Parent();
    if (root->isTemplate_ || root->scene_ == persistent_) return;
    if (root != &object)
        log::Warning("DontDestroyOnLoad only works for root objects: moving the root of '" +
                     object.Name() + "'");
    std::erase(root->scene_->roots, root);
    persistent_->roots.push_back(root);
    std::vector<SceneObject*> stack{root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->scene_ = persistent_;
        for (SceneObject* c : o->transform_.Children())
            stack.push_back(c);
    }
}

// A plain name finds the first active object in creation order. A path such as "A/b/c" tries every
// root named A in turn until one holds an active match.
SceneObject* World::Find(std::string_view nameOrPath) const {
    auto slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (const auto& o : objects_)
            if (o && !o->isTemplate_ && o->activeInHierarchy_ && o->name_ == nameOrPath)
                return o.get();
        return nullptr;
    }
    std::string_view rootName = nameOrPath.substr(0, slash);
    for (const auto& o : objects_) {
        if (!o || o->isTemplate_ || o->transform_.Parent() || o->name_ != rootName) continue;
        SceneObject* found = o->transform_.Find(nameOrPath.substr(slash + 1));
        if (found && found->activeInHierarchy_) return found;
    }
    return nullptr;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o && !o->isTemplate_ && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_)
        if (o && !o->isTemplate_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
    return out;
}

std::vector<SceneObject*> World::AllObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(objects_.size());
    for (const auto& o : objects_)
        if (o && !o->isTemplate_) out.push_back(o.get());
    return out;
}

// Also registers unknown names: a new one takes the first unnamed slot, else is appended. Once 32
// layers are named, further names log an error and map to 0.
int World::LayerIndex(std::string_view name) {
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i] == name) return static_cast<int>(i);
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].empty()) {
            layers_[i] = std::string(name);
            return static_cast<int>(i);
        }
    if (layers_.size() >= 32) {
        log::Error("Too many layers: '" + std::string(name) + "' mapped to Default");
        return 0;
    }
    layers_.emplace_back(name);
    return static_cast<int>(layers_.size() - 1);
}

std::string World::LayerName(int index) const {
    if (index < 0 || index >= static_cast<int>(layers_.size())) return "";
    return layers_[static_cast<size_t>(index)];
}

// ---- instantiation ---------------------------------------------------------------------------

SceneObject& World::CloneRecursive(
    const SceneObject& original, SceneObject* parent, CloneMap& map,
    std::vector<std::pair<const Component*, Component*>>& components) {
    // CreateObject derives scene and template flag from the new parent, so a copy of a template is
    // an ordinary object unless it is placed under a template.
    SceneObject& copy = CreateObject(original.name_, parent);
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    copy.activeSelf_ = original.activeSelf_;
    // Written directly without marking: a new transform starts out dirty.
    copy.transform_.localPosition_ = original.transform_.localPosition_;
    copy.transform_.localRotation_ = original.transform_.localRotation_;
    copy.transform_.localScale_ = original.transform_.localScale_;
    map.Add(&original, &copy);
    for (const auto& c : original.components_) {
        auto clone = c->type_->createComponent();
        Component* raw = clone.get();
        raw->enabled_ = c->enabled_;
        raw->type_ = c->type_;
        raw->object_ = &copy;
        // Put into the list directly, without OnAttached, as the fields are still at their
        // defaults.
        copy.components_.push_back(std::move(clone));
        map.Add(c.get(), raw);
        components.emplace_back(c.get(), raw);
    }
    for (SceneObject* child : original.transform_.Children())
        CloneRecursive(*child, &copy, map, components);
    return copy;
}

// Copies in two passes. The objects and components are all created and mapped first, so when a
// field is copied the map already knows its counterpart, even for a reference to a later sibling.
SceneObject& World::CloneUnactivated(const SceneObject& original, SceneObject* parent) {
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> components;
    SceneObject& copy = CloneRecursive(original, parent, map, components);
    for (auto& [src, dst] : components)
        for (const TypeInfo* t : src->type_->Chain())
            for (const FieldInfo& f : t->fields)
                f.copy(static_cast<const void*>(src), static_cast<void*>(dst), map);
    return copy;
}

// Awake and OnEnable of the active parts have run when this returns; Start waits for the next
// RunStarts.
SceneObject& World::Instantiate(const SceneObject& original, SceneObject* parent) {
    BeginBuild();
    SceneObject& copy = CloneUnactivated(original, parent);
    EndBuild();
    Activate(copy);
    return copy;
}

// ---- lifecycle -------------------------------------------------------------------------------

void World::OnAttached(Component& c) {
    if (building_ || c.object_->isTemplate_) return;
    RefreshComponent(c);
}

// Brings a component in line with its current flags and can be called at any time; without a
// change it does nothing. Awake needs only an active object, while being live also needs the
// component enabled.
void World::RefreshComponent(Component& c) {
    SceneObject& o = *c.object_;
    if (building_ || o.isTemplate_) return;
    if (o.activeInHierarchy_ && !c.awoken_ && !c.destroyPending_) {
        // Set before the call, so a nested refresh from inside Awake cannot run it twice.
        c.awoken_ = true;
        c.Awake();
    }
    // Worked out after Awake, which may have disabled the component or its object.
    bool shouldLive = o.activeInHierarchy_ && c.enabled_ && c.awoken_ && !c.destroyPending_;
    if (shouldLive && !c.live_) {
        c.live_ = true;
        if (c.type_->hasUpdate) Register(c, kUpdate);
        if (c.type_->hasLateUpdate) Register(c, kLateUpdate);
        if (c.type_->hasFixedUpdate) Register(c, kFixedUpdate);
        // Start is queued once in a lifetime. A component disabled before its Start keeps its
        // place in the queue.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.emplace_back(&c);
        }
        c.OnEnable();
    } else if (!shouldLive && c.live_) {
        c.live_ = false;
        Unregister(c, kUpdate);
        Unregister(c, kLateUpdate);
        Unregister(c, kFixedUpdate);
        c.OnDisable();
    }
}

// Updates flags only and calls no game code, collecting the objects whose state flipped. A child
// is active only if everything above it is and its own activeSelf_ is set.
void World::PropagateActive(SceneObject& root, bool parentActive,
                            std::vector<SceneObject*>& changed) {
    // Parents before children, children in order, without recursion.
    std::vector<std::pair<SceneObject*, bool>> stack{{&root, parentActive}};
    while (!stack.empty()) {
        auto [o, above] = stack.back();
        stack.pop_back();
        bool now = above && o->activeSelf_ && !o->isTemplate_;
        if (now != o->activeInHierarchy_) {
            o->activeInHierarchy_ = now;
            changed.push_back(o);
        }
        const auto& children = o->transform_.Children();
        // Pushed in reverse, so the first child is popped first.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.emplace_back(*it, now);
    }
}

void World::OnActiveChanged(SceneObject& o) {
    if (building_ || o.isTemplate_) return;
    SceneObject* parent = o.transform_.Parent();
    std::vector<SceneObject*> changed;
    PropagateActive(o, parent ? parent->activeInHierarchy_ : true, changed);
    // The callbacks below may destroy objects later in the list; a handle then yields null.
    std::vector<Ref<SceneObject>> refs(changed.begin(), changed.end());
    for (auto& r : refs) {
        SceneObject* obj = r.Get();
        if (!obj) continue;
        // Switching an object off ends its routines before OnDisable runs.
        if (!obj->activeInHierarchy_)
            for (const auto& c : obj->components_)
                StopRoutines(*c);
        // A snapshot, because callbacks may add or remove components on this object.
        std::vector<Ref<Component>> comps(obj->components_.size());
        for (size_t i = 0; i < comps.size(); ++i)
            comps[i].Reset(obj->components_[i].get());
        for (auto& c : comps)
            if (Component* comp = c.Get()) RefreshComponent(*comp);
    }
}

void World::OnParentChanged(SceneObject& o) { OnActiveChanged(o); }

void World::Activate(SceneObject& root) { Activate(std::vector<SceneObject*>{&root}); }

void World::Activate(const std::vector<SceneObject*>& roots) {
    // Every flag first, then the lifecycle calls: start-up code on one root finds the active
    // objects of every other root, whatever the order of the file.
    std::vector<SceneObject*> changed;
    for (SceneObject* root : roots) {
        SceneObject* parent = root->transform_.Parent();
        PropagateActive(*root, parent ? parent->activeInHierarchy_ : true, changed);
    }
    // Objects that kept their flag (already computed during the build) need their awakening too.
    std::vector<Ref<SceneObject>> all;
    for (SceneObject* root : roots) {
        // Lists the tree parents first, children in order. Components that are already awake and
        // live pass through RefreshComponent without effect.
        std::vector<SceneObject*> stack{root};
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            all.emplace_back(o);
            const auto& children = o->transform_.Children();
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                stack.push_back(*it);
        }
    }
    for (auto& r : all) {
        SceneObject* o = r.Get();
        // Inactive objects are passed over here; their components awaken when OnActiveChanged
        // first finds them active.
        if (!o || !o->activeInHierarchy_) continue;
        std::vector<Ref<Component>> comps(o->components_.size());
        for (size_t i = 0; i < comps.size(); ++i)
            comps[i].Reset(o->components_[i].get());
        for (auto& c : comps)
            if (Component* comp = c.Get()) RefreshComponent(*comp);
    }
}

// Buckets are sorted by execution order, with one per distinct value: with buckets 0 and 50, order
// 20 gets a new one between them. The remembered slot lets Unregister work without a search
// through the items.
void World::Register(Component& c, UpdateKind kind) {
    auto& buckets = buckets_[kind];
    int order = c.type_->executionOrder;
    auto it = std::lower_bound(buckets.begin(), buckets.end(), order,
                               [](const UpdateBucket& b, int o) { return b.order < o; });
    if (it == buckets.end() || it->order != order)
        it = buckets.insert(it, UpdateBucket{order, {}, 0});
    c.updateSlot_[kind] = static_cast<int>(it->items.size());
    it->items.push_back(&c);
}

void World::Unregister(Component& c, UpdateKind kind) {
    int slot = c.updateSlot_[kind];
    // A negative slot means not registered, so callers can simply try all three kinds.
    if (slot < 0) return;
    auto& buckets = buckets_[kind];
    int order = c.type_->executionOrder;
    // Finds the same bucket as Register only while executionOrder is unchanged.
    auto it = std::lower_bound(buckets.begin(), buckets.end(), order,
                               [](const UpdateBucket& b, int o) { return b.order < o; });
    // Emptied rather than erased, so that slots of other components and a running update loop keep
    // their indexes.
    it->items[static_cast<size_t>(slot)] = nullptr;
    ++it->dead;
    deadInBuckets_[kind] = true;
    c.updateSlot_[kind] = -1;
}

void World::CompactBuckets(UpdateKind kind) {
    if (!deadInBuckets_[kind]) return;
    deadInBuckets_[kind] = false;
    for (UpdateBucket& b : buckets_[kind]) {
        if (!b.dead) continue;
        // Slides the live entries forward in order and renews their slots: [A, null, B] becomes
        // [A, B] with B at slot 1.
        size_t w = 0;
        for (Component* c : b.items) {
            if (!c) continue;
            c->updateSlot_[kind] = static_cast<int>(w);
            b.items[w++] = c;
        }
        b.items.resize(w);
        b.dead = 0;
    }
}

void World::RunStarts() {
    if (startQueue_.empty()) return;
    // Starts queued while starting run in the same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].Get();
        if (!c) continue;
        if (!c->live_) continue;  // stays pending until enabled again
        c->startQueued_ = false;
        if (c->started_) continue;
        // Set before the call, so Start cannot be entered a second time.
        c->started_ = true;
        c->Start();
    }
    // Keeps just the components that are still alive but were disabled before their Start.
    std::erase_if(startQueue_, [](const Ref<Component>& r) {
        Component* c = r.Get();
        return !c || !c->startQueued_;
    });
}

void World::RunUpdates(UpdateKind kind) {
    auto& buckets = buckets_[kind];
    for (size_t b = 0; b < buckets.size(); ++b) {
        // Fixed on entering the bucket, so components added to its end by these calls wait for the
        // next pass.
        size_t count = buckets[b].items.size();
        for (size_t i = 0; i < count; ++i) {
            // Components lie far apart in memory: ask for one a few calls ahead, so its miss
            // overlaps the calls before it. The list may grow under the calls; reread it.
            constexpr size_t kAhead = 16;
            if (i + kAhead < buckets[b].items.size())
                __builtin_prefetch(buckets[b].items[i + kAhead]);
            Component* c = buckets[b].items[i];
            // Empty slots belong to components disabled or destroyed since the last compaction.
            // One enabled during this pass is skipped until its Start has run.
            if (!c || !c->started_) continue;
            switch (kind) {
                case kUpdate:
                    c->Update();
                    break;
                case kLateUpdate:
                    c->LateUpdate();
                    break;
                case kFixedUpdate:
                    c->FixedUpdate();
                    break;
            }
        }
    }
    CompactBuckets(kind);
}

// ---- the frame -------------------------------------------------------------------------------

int World::AddHook(Phase phase, std::function<void()> hook, int order) {
    int id = nextHookId_++;
    Hook h{id, order, std::move(hook)};
    if (runningHooks_ > 0)
        addedWhileRunning_.emplace_back(static_cast<int>(phase), std::move(h));
    else
        InsertHook(static_cast<int>(phase), std::move(h));
    return id;
}

void World::InsertHook(int phase, Hook hook) {
    auto& list = hooks_[phase];
    // upper_bound puts a hook behind those of equal order, so ties run in the order they were
    // inserted.
    auto at = std::upper_bound(list.begin(), list.end(), hook.order,
                               [](int o, const Hook& h) { return o < h.order; });
    list.insert(at, std::move(hook));
}

void World::RemoveHook(int id) {
    std::erase_if(addedWhileRunning_, [id](const auto& added) { return added.second.id == id; });
    // Flagged rather than erased, as a hook may remove itself while it is running.
    for (auto& list : hooks_)
        for (Hook& h : list)
            if (h.id == id) h.removed = true;
    if (runningHooks_ > 0)
        removedWhileRunning_ = true;
    else
        SettleHooks();
}

void World::SettleHooks() {
    for (auto& list : hooks_)
        std::erase_if(list, [](const Hook& h) { return h.removed; });
    removedWhileRunning_ = false;
    // Moved out first, so the waiting list is empty before the hooks go into their phases.
    auto added = std::move(addedWhileRunning_);
    addedWhileRunning_.clear();
    for (auto& [phase, hook] : added)
        InsertHook(phase, std::move(hook));
}

// A hook added during the pass runs from the next pass on; one removed during it runs no more.
void World::RunHooks(Phase phase) {
    // Set even when the phase has no hooks.
    phase_ = phase;
    auto& list = hooks_[static_cast<int>(phase)];
    if (list.empty()) return;  // most phases of a small world have no hook
    // Counts nested passes. Only the outermost one settles the lists, and as this happens in a
    // destructor it also holds when a hook throws.
    struct Running {
        World& world;
        explicit Running(World& w) : world(w) { ++world.runningHooks_; }
        ~Running() {
            if (--world.runningHooks_ == 0 &&
                (world.removedWhileRunning_ || !world.addedWhileRunning_.empty()))
                world.SettleHooks();
        }
    } running(*this);
    for (size_t i = 0; i < list.size(); ++i)
        if (!list[i].removed) list[i].fn();
}

void World::Step(float unscaledDeltaTime) {
    // A negative or non-finite time counts as 0, which keeps the running sums usable.
    if (unscaledDeltaTime < 0 || !std::isfinite(unscaledDeltaTime)) unscaledDeltaTime = 0;
    Time& t = time_;
    t.frameCount++;
    t.unscaledDeltaTime = unscaledDeltaTime;
    // A stall of 0.5 s at time scale 1 gives a deltaTime of 1/3, while the unscaled time takes the
    // full 0.5.
    t.deltaTime = std::min(unscaledDeltaTime * t.timeScale, Time::kMaxDeltaTime);
    t.unscaledTime += unscaledDeltaTime;
    t.realtimeSinceStartup += unscaledDeltaTime;

    RunHooks(Phase::FrameStart);  // background scene activation
    input_.BeginFrame();
    RunHooks(Phase::Input);  // pointer events to widgets and colliders

    // Left-over time carries into the next frame: 0.05 s gives two steps of 0.02 and leaves 0.01.
    // The cap on deltaTime limits a frame to 17 steps.
    fixedAccumulator_ += t.deltaTime;
    const double step = Time::kFixedDeltaTime;
    // The tiny margin keeps rounding from putting off a step that is due.
    while (fixedAccumulator_ + 1e-9 >= step) {
        fixedAccumulator_ -= step;
        t.fixedTime += step;
        t.inFixedStep = true;
        // Repeated in each step, so a component enabled in an earlier one gets its Start before
        // its first FixedUpdate.
        RunStarts();
        RunUpdates(kFixedUpdate);
        RunHooks(Phase::FixedStep);
        ResumeRoutines(WaitKind::FixedStep);
        t.inFixedStep = false;
    }
    // Moves on after the fixed steps, which still read the previous frame's time.
    t.time += t.deltaTime;

    // RunHooks left phase_ at the last phase it ran, so it is set back for the updates.
    phase_ = Phase::FrameStart;
    RunStarts();
    RunUpdates(kUpdate);
    ResumeRoutines(WaitKind::NextFrame);
    RunInvocations();
    RunHooks(Phase::Animate);
    RunHooks(Phase::Tween);
    RunUpdates(kLateUpdate);
    RunHooks(Phase::Render);
    ResumeRoutines(WaitKind::EndOfFrame);
    // After rendering and the end-of-frame routines, so objects destroyed during the frame still
    // take part in it; before the hooks that may replace the scene.
    FlushDestroyed();
    RunHooks(Phase::FrameEnd);  // pending immediate scene loads
    phase_ = Phase::FrameStart;
}

void World::SetApplicationPaused(bool paused) {
    // Tells components only about real changes. Those that have not awoken hear nothing.
    if (app_.paused_ == paused) return;
    app_.paused_ = paused;
    for (SceneObject* o : AllObjects()) {
        Ref<SceneObject> r(o);
        for (size_t i = 0; r && i < o->components_.size(); ++i)
            if (o->components_[i]->awoken_) o->components_[i]->OnApplicationPause(paused);
    }
}

void World::NotifyQuit() {
    for (SceneObject* o : AllObjects()) {
        Ref<SceneObject> r(o);
        for (size_t i = 0; r && i < o->components_.size(); ++i)
            if (o->components_[i]->awoken_) o->components_[i]->OnApplicationQuit();
    }
}

// ---- destruction -----------------------------------------------------------------------------

void World::FlushDestroyed() {
    // Destroying may queue more destruction (OnDestroy handlers); loop until settled.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        // Taken out before the loop, because OnDisable and OnDestroy may append to the queue.
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& r : comps)
            if (Component* c = r.Get()) DestroyNow(*c);
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& r : objs)
            if (SceneObject* o = r.Get()) DestroyNow(*o);
    }
    // Once for the whole batch, after the last callback.
    CompactObjects();
}

// Ends a component at once: OnDisable if it was live, OnDestroy if it ever awoke, then removal
// from its object, which frees it. The reference is dead afterwards.
void World::DestroyNow(Component& c) {
    SceneObject& o = *c.object_;
    c.destroyPending_ = true;
    StopRoutines(c);
    CancelInvoke(c, "");
    if (c.live_) {
        c.live_ = false;
        Unregister(c, kUpdate);
        Unregister(c, kLateUpdate);
        Unregister(c, kFixedUpdate);
        c.OnDisable();
    }
    if (c.awoken_) c.OnDestroy();
    StopRoutines(c);  // OnDisable/OnDestroy may not start new ones on a dying host
    // Looked up only now, as the callbacks may have shifted the list.
    auto it = std::find_if(o.components_.begin(), o.components_.end(),
                           [&](const auto& p) { return p.get() == &c; });
    if (it != o.components_.end()) o.components_.erase(it);
}

void World::DestroyNow(SceneObject& object) {
    // Shows whether a child's callback has already destroyed this object, in which case nothing of
    // it may be touched.
    Ref<SceneObject> self(&object);
    object.destroyPending_ = true;
    // Children first, so a parent's OnDestroy still sees a consistent (shrinking) tree.
    while (self && !object.transform_.children_.empty())
        DestroyNow(*object.transform_.children_.back());
    if (!self) return;
    // All components are flagged before any callback runs, so none of them can be awakened or
    // enabled again by a sibling's OnDisable.
    for (const auto& c : object.components_) {
        c->destroyPending_ = true;
        StopRoutines(*c);
        CancelInvoke(*c, "");
    }
    // Every live component gets OnDisable before the first OnDestroy, so no component here is
    // still live when OnDestroy runs.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.live_) {
            c.live_ = false;
            Unregister(c, kUpdate);
            Unregister(c, kLateUpdate);
            Unregister(c, kFixedUpdate);
            c.OnDisable();
        }
    }
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.awoken_) c.OnDestroy();
        StopRoutines(c);
    }
    // Late children created by OnDestroy handlers die too.
    while (!object.transform_.children_.empty())
        DestroyNow(*object.transform_.children_.back());
    RemoveObject(object);
}

namespace {
// Children and roots die from the back: search from there. Returns the entries looked at.
size_t EraseFromBack(std::vector<SceneObject*>& list, SceneObject* item) {
    for (size_t i = list.size(); i-- > 0;)
        if (list[i] == item) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            // The size has already shrunk by one: removing the last of four gives 3 + 1 - 3 = 1
            // entry looked at.
            return list.size() + 1 - i;
        }
    return list.size();
}
}  // namespace

void World::RemoveObject(SceneObject& object) {
    if (SceneObject* parent = object.transform_.parent_)
        cleanupSteps_ += EraseFromBack(parent->transform_.children_, &object);
    else if (object.scene_)
        cleanupSteps_ += EraseFromBack(object.scene_->roots, &object);
    // The slot is emptied now and the list compacted later: creation order stays for lookups
    // without making mass destruction quadratic.
    objects_[object.worldIndex_].reset();
    ++deadObjects_;
}

void World::CompactObjects() {
    if (!deadObjects_) return;
    size_t w = 0;
    for (size_t i = 0; i < objects_.size(); ++i) {
        if (!objects_[i]) continue;
        // Keeps the rule that worldIndex_ is the object's slot in objects_.
        objects_[i]->worldIndex_ = w;
        if (w != i) objects_[w] = std::move(objects_[i]);
        ++w;
    }
    objects_.resize(w);
    deadObjects_ = 0;
}

// ---- scenes ----------------------------------------------------------------------------------

Scene& World::CreateScene(std::string name, std::string path, int buildIndex) {
    // Held by pointer, so references to scenes stay valid when the list grows.
    auto s = std::make_unique<Scene>();
    s->handle = nextSceneHandle_++;
    s->name = std::move(name);
    s->path = std::move(path);
    s->buildIndex = buildIndex;
    scenes_list_.push_back(std::move(s));
    return *scenes_list_.back();
}

void World::UnloadScene(Scene& scene) {
    if (&scene == persistent_) return;
    // Objects an OnDestroy handler creates in the dying scene die with it.
    while (!scene.roots.empty()) {
        std::vector<Ref<SceneObject>> refs(scene.roots.begin(), scene.roots.end());
        // Emptied before destroying, so whatever is found here on the next round was created by
        // the handlers.
        scene.roots.clear();
        for (auto& r : refs)
            if (SceneObject* o = r.Get()) {
                o->scene_ = nullptr;  // already off the root list
                DestroyNow(*o);
            }
    }
    CompactObjects();
    // Noted before the erase, which frees the scene.
    bool wasActive = activeScene_ == &scene;
    std::erase_if(scenes_list_, [&](const auto& s) { return s.get() == &scene; });
    if (wasActive) {
        activeScene_ = nullptr;
        // The last match wins, which is the most recently created scene. During a scene change
        // that is the new one.
        for (auto& s : scenes_list_)
            if (!s->persistent) activeScene_ = s.get();
        // There is thus always an active scene for CreateObject to use.
        if (!activeScene_) activeScene_ = &CreateScene("Untitled", "", -1);
    }
}

void World::SetActiveScene(Scene& scene) { activeScene_ = &scene; }

}  // namespace vg
