#pragma once
// The world: every object of the loaded scenes, the frame loop, time, routines, delayed calls and
// the engine services. One world runs at a time (World::Current()).
#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/event.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"

namespace vg {

class SceneManager;
class CloneMap;
class Resources;

struct Scene {
    int handle = 0;
    int buildIndex = -1;
    std::string name;
    std::string path;
    std::vector<SceneObject*> roots;
    bool persistent = false;  // the holder of objects that survive scene loads
};

// Engine stages hooked into the frame (see World::Step for the order).
enum class Phase { FrameStart, Input, FixedStep, Animate, Tween, Render, FrameEnd, Count };

struct WorldConfig {
    std::filesystem::path dataDir = "data";
    bool deterministicLoads = true;  // headless: background loads finish on the next frame
};

// A named method of a component called after a delay, once or repeating (World::Invoke).
struct DelayedCall {
    Ref<Component> host;
    std::string method;
    double due;
    float repeat;
    bool cancelled = false;
};

class World {
  public:
    explicit World(WorldConfig config = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();
    // Distinct for every world of the process: per-type static caches compare it to notice that
    // the world they were filled in is gone.
    unsigned long long Generation() const { return generation_; }

    // Objects.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // Deferred to the end of the frame.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    void DontDestroyOnLoad(SceneObject& object);
    // Clones the hierarchy with every registered field; references inside it point into the copy.
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

    SceneObject* Find(std::string_view nameOrPath) const;  // active objects only
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_)
            if (Searchable(o.get(), includeInactive))
                if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& o : objects_)
            if (Searchable(o.get(), includeInactive))
                for (T* t : o->GetComponents<T>())
                    out.push_back(t);
        return out;
    }
    // Every live object (templates excluded), in creation order.
    std::vector<SceneObject*> AllObjects() const;
    size_t ObjectCount() const { return objects_.size() - deadObjects_; }
    // Entries looked at so far to stop routines, cancel delayed calls and take objects off their
    // sibling lists. Each object's cleanup looks only at what is its own, so the figure grows
    // with what is destroyed, not with everything else alive; tests compare it across sizes.
    size_t CleanupSteps() const { return cleanupSteps_; }

    // Layers by name; unknown names get the next free index.
    int LayerIndex(std::string_view name);
    std::string LayerName(int index) const;

    // The frame.
    void Step(float unscaledDeltaTime);
    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    // Counts changes to any transform of the world: while it stands still, no object has moved.
    uint64_t TransformChanges() const { return transformChanges_; }
    void NoteTransformChange() { ++transformChanges_; }
    void SetTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    // Hooks of one phase run by increasing `order`, then in the order added.
    int AddHook(Phase phase, std::function<void()> hook, int order = 0);
    void RemoveHook(int id);
    Phase CurrentPhase() const { return phase_; }

    // Application notifications.
    void SetApplicationPaused(bool paused);
    void NotifyQuit();

    Application& App() { return app_; }
    Input& GetInput() { return input_; }
    SceneManager& Scenes() { return *scenes_; }
    Resources& GetResources() { return *resources_; }
    const WorldConfig& Config() const { return config_; }

    // Engine services (physics world, tween manager, audio…), one per type.
    template <class T>
    T* Service() const {
        auto it = services_.find(typeid(T));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T>
    T& SetService(std::shared_ptr<T> service) {
        T& ref = *service;
        services_[typeid(T)] = std::move(service);
        return ref;
    }

    // Used by the scene reader and by objects; not for game code.
    Scene& PersistentScene() { return *persistent_; }
    Scene& CreateScene(std::string name, std::string path, int buildIndex);
    void UnloadScene(Scene& scene);  // destroys its objects now
    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return scenes_list_; }
    Scene* ActiveScene() const { return activeScene_; }
    void SetActiveScene(Scene& scene);
    // Objects created between Begin/EndBuild get no lifecycle calls until Activate.
    void BeginBuild() { ++building_; }
    void EndBuild() { --building_; }
    bool Building() const { return building_ > 0; }
    // Lifecycle calls for built hierarchies. Several roots (a loaded scene) are marked active
    // together before the first Awake, so each root's start-up finds the objects of the others.
    void Activate(SceneObject& root);
    void Activate(const std::vector<SceneObject*>& roots);
    SceneObject& CreateTemplateObject(std::string name, SceneObject* parent);
    // Instantiate without the lifecycle calls (for the scene reader, inside Begin/EndBuild).
    // Turns a built hierarchy into a hidden original (no scene, never active, never found).
    void MarkTemplate(SceneObject& root);
    SceneObject& CloneUnactivated(const SceneObject& original, SceneObject* parent);

    // Routine scheduler and delayed calls (reached through Component).
    RoutineHandle StartRoutine(Component& host, Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutines(Component& host);
    size_t RunningRoutineCount() const;
    void Invoke(Component& host, std::string method, float delay, float repeat);
    void CancelInvoke(Component& host, std::string_view method);  // empty: all
    bool IsInvoking(const Component& host, std::string_view method) const;

    // Component state changes (called by Component / SceneObject).
    void OnAttached(Component& component);
    void RefreshComponent(Component& component);
    void OnActiveChanged(SceneObject& object);
    void OnParentChanged(SceneObject& object);

  private:
    uint64_t transformChanges_ = 0;
    struct UpdateBucket {
        int order;
        std::vector<Component*> items;
        size_t dead = 0;
    };
    enum UpdateKind { kUpdate = 0, kLateUpdate = 1, kFixedUpdate = 2 };

    bool Searchable(const SceneObject* o, bool includeInactive) const {
        return o && !o->isTemplate_ && (includeInactive || o->activeInHierarchy_);
    }
    void CompactObjects();
    void RunHooks(Phase phase);
    void RunStarts();
    void RunUpdates(UpdateKind kind);
    void Register(Component& c, UpdateKind kind);
    void Unregister(Component& c, UpdateKind kind);
    void CompactBuckets(UpdateKind kind);
    void ResumeRoutines(WaitKind phase);
    void Resume(RoutineState& state);
    void RunInvocations();
    void FlushDestroyed();
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void PropagateActive(SceneObject& object, bool parentActive,
                         std::vector<SceneObject*>& changed);
    void RemoveObject(SceneObject& object);
    SceneObject& CloneRecursive(const SceneObject& original, SceneObject* parent, CloneMap& map,
                                std::vector<std::pair<const Component*, Component*>>& components);

    WorldConfig config_;
    World* previous_ = nullptr;
    unsigned long long generation_ = 0;
    Time time_;
    double fixedAccumulator_ = 0;
    Phase phase_ = Phase::FrameStart;
    Application app_;
    Input input_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Resources> resources_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;

    std::vector<std::unique_ptr<SceneObject>>
        objects_;  // creation order; empty slots until compacted
    size_t deadObjects_ = 0;
    size_t cleanupSteps_ = 0;
    std::vector<std::unique_ptr<Scene>> scenes_list_;
    Scene* persistent_ = nullptr;
    Scene* activeScene_ = nullptr;
    int nextSceneHandle_ = 1;
    int building_ = 0;
    std::vector<std::string> layers_;

    std::vector<UpdateBucket> buckets_[3];
    bool deadInBuckets_[3] = {false, false, false};  // a bucket of the kind has a dead slot
    std::vector<Ref<Component>> startQueue_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<std::shared_ptr<DelayedCall>> invocations_;
    std::vector<Ref<SceneObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    struct Hook {
        int id;
        int order;
        std::function<void()> fn;
        bool removed = false;
    };
    // Hooks added or removed while hooks run wait here, so no running hook moves or dies.
    void InsertHook(int phase, Hook hook);
    void SettleHooks();
    std::vector<Hook> hooks_[static_cast<int>(Phase::Count)];
    std::vector<std::pair<int, Hook>> addedWhileRunning_;
    int runningHooks_ = 0;
    bool removedWhileRunning_ = false;
    int nextHookId_ = 1;
};

}  // namespace vg
