#pragma once
// The 2D physics of one world: every enabled collider on an active object, a broad phase that
// follows the colliders that moved, contact bookkeeping at each fixed step, point and ray
// queries with layer masks, and pointer events on colliders through the main camera.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include <box2d/box2d.h>
#include <glm/glm.hpp>

#include "engine/physics2d/contact_tracker.hpp"
#include "engine/physics2d/layer_mask.hpp"
#include "engine/physics2d/pointer_moment.hpp"
#include "engine/physics2d/raycast_hit2d.hpp"

namespace vg {

class World;
class Collider2D;
class PointerEvents2D;

class PhysicsWorld2D {
  public:
    // Rays longer than this are cut to it (an infinite ray has no end point to test against).
    static constexpr float kMaxRayDistance = 1.0e6f;

    explicit PhysicsWorld2D(World& world);
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // The world's physics, created on first use.
    static PhysicsWorld2D& Of(World& world);

    // Queries see the colliders as placed now. Results are ordered nearest first: by the object's
    // world z (smaller first: nearer to the camera), then by collider creation.
    Collider2D* OverlapPoint(glm::vec2 point, uint32_t mask = LayerMask::kDefaultRaycastLayers);
    std::vector<Collider2D*> OverlapPointAll(glm::vec2 point,
                                             uint32_t mask = LayerMask::kDefaultRaycastLayers);
    // Hits along `direction` up to `distance`, by distance, then as above. Colliders containing
    // the origin are hit at distance 0, so a zero-length ray is a point query.
    RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction,
                         float distance = std::numeric_limits<float>::infinity(),
                         uint32_t mask = LayerMask::kDefaultRaycastLayers);
    std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction,
                                         float distance = std::numeric_limits<float>::infinity(),
                                         uint32_t mask = LayerMask::kDefaultRaycastLayers);

    // While this returns true for a moment of the frame (a widget has the pointer there),
    // colliders get no pointer events of that moment.
    void SetPointerBlocked(std::function<bool(PointerMoment)> blocked);

    // One fixed step of contact bookkeeping; the world's FixedStep hook runs it.
    void Step();

    size_t ColliderCount() const { return entries_.size() - freeSlots_.size(); }
    size_t ContactCount() const { return contacts_.Count(); }

    // Collider registration (Collider2D's OnEnable, OnDisable, OnDestroy and destructor).
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void FlushExitsOf(Collider2D& collider);
    void Forget(Collider2D& collider);

  private:
    struct Entry {
        Collider2D* collider = nullptr;  // null: free slot
        uint32_t id = 0;                 // registration id, never reused
        int proxy = b2_nullNode;
        uint64_t shapeVersion = 0;
        b2AABB aabb{};
        bool synced = false;  // by a Sync since it was registered
    };
    // Brings the broad phase up to date with transforms and shape fields; marks movers.
    void Sync();
    void Unregister(Collider2D& collider);
    template <class F>
    void ForEachInBox(const b2AABB& box, F&& f) const;
    static bool LessNearFirst(const Collider2D* a, const Collider2D* b);

    World& world_;
    b2DynamicTree tree_;
    std::vector<Entry> entries_;
    std::vector<uint8_t> moved_;  // per slot, since the last fixed step
    std::vector<int> freeSlots_;
    uint32_t nextId_ = 1;
    // The world's transform change count at the last Sync.
    uint64_t syncedTransformChanges_ = 0;
    ContactTracker contacts_;
    std::unique_ptr<PointerEvents2D> pointer_;
    int fixedHook_ = 0;
    int inputHook_ = 0;
};

}  // namespace vg
