#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/value.hpp"

namespace vg {

class SceneObject;
class Transform;
class World;
struct TypeInfo;
class Collider2D;
struct Collision2D;
struct DelayedCall;

enum class MessageOptions { RequireReceiver, DontRequireReceiver };

// Base of every component. Lifecycle callbacks are called by the world; override what you need.
class Component : public Tracked {
  public:
    Component() = default;
    ~Component() override;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *object_; }
    Transform& GetTransform() const;
    World& GetWorld() const;
    const TypeInfo& Type() const { return *type_; }
    const std::string& Name() const;  // the object's name

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyPending_; }

    // Lookups forwarded to the object (defined in scene_object.hpp).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Routines hosted by this component.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    // Named-method delayed calls (cancellable). A negative repeat rate calls once.
    void Invoke(std::string_view method, float delay, float repeatRate = -1);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

    // Calls a registered method by name on this component; false when it has none by that name.
    bool CallMethod(std::string_view method, const Value& arg = {});

    // Messages to the object's components (forwarded to the object).
    void SendMessage(std::string_view method, const Value& arg = {},
                     MessageOptions options = MessageOptions::RequireReceiver);

    // Lifecycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Physics contacts (called during fixed steps).
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

    // Pointer events on this object's colliders, through the main camera.
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    virtual void OnPointerClick() {}  // released over the collider that was pressed
    virtual void OnPointerEnter() {}
    virtual void OnPointerOver() {}
    virtual void OnPointerExit() {}

  private:
    friend class World;
    friend class SceneObject;
    friend class SceneIO;
    SceneObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable called and OnDisable not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyPending_ = false;
    int updateSlot_[3] = {-1, -1, -1};
    // The routines it hosts, so stopping them never searches every routine of the world.
    std::vector<std::weak_ptr<RoutineState>> routines_;
    std::vector<std::weak_ptr<DelayedCall>> delayedCalls_;  // likewise for its delayed calls
};

}  // namespace vg

// The lookup templates above are defined with SceneObject.
#include "engine/core/scene_object.hpp"  // IWYU pragma: export
