/*
 * Registers colliders in slots, keeps their bounding boxes in a Box2D dynamic tree, and uses that
 * tree for contacts and for point and ray queries. Sync brings the tree up to date with the shapes
 * and marks the slots that moved; both the fixed step and the queries start with it. Step tests
 * the marked colliders against their neighbours and hands the overlapping pairs to the contact
 * tracker, which calls the components. Queries filter by layer, test the exact shapes and return
 * results in a fixed order.
 */
#include "engine/physics2d/physics_world2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/pointer_events2d.hpp"

namespace vg {
namespace {

bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// An object's colliders never touch those of its own ancestors or descendants: a character
// made of parts is one body.
bool SameBody(const Collider2D& a, const Collider2D& b) {
    return a.GetTransform().IsChildOf(b.Object()) || b.GetTransform().IsChildOf(a.Object());
}

// The slot number itself is stored as the tree's user pointer, so nothing is allocated or freed;
// readers cast it back.
void* SlotData(int slot) { return reinterpret_cast<void*>(static_cast<intptr_t>(slot)); }

}  // namespace

PhysicsWorld2D::PhysicsWorld2D(World& world)
    : world_(world), pointer_(std::make_unique<PointerEvents2D>(world, *this)) {
    fixedHook_ = world_.AddHook(Phase::FixedStep, [this] { Step(); });
    inputHook_ = world_.AddHook(Phase::Input, [this] { pointer_->Dispatch(); });
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // Both hooks capture this, so they have to be gone before the object is.
    world_.RemoveHook(fixedHook_);
    world_.RemoveHook(inputHook_);
    for (Entry& e : entries_) {
        if (!e.collider) continue;
        // Colliders may outlive this world; with a null pointer their OnDisable and destructor no
        // longer call into it.
        e.collider->physics_ = nullptr;
        e.collider->slot_ = -1;
    }
}

PhysicsWorld2D& PhysicsWorld2D::Of(World& world) {
    // Created on first use, for instance when the first collider is enabled.
    if (auto* existing = world.Service<PhysicsWorld2D>()) return *existing;
    return world.SetService(std::make_shared<PhysicsWorld2D>(world));
}

void PhysicsWorld2D::SetPointerBlocked(std::function<bool(PointerMoment)> blocked) {
    pointer_->SetBlocked(std::move(blocked));
}

// ---- registration ----------------------------------------------------------------------------

void PhysicsWorld2D::Add(Collider2D& collider) {
    if (collider.physics_) return;
    int slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<int>(entries_.size());
        entries_.emplace_back();
        // moved_ grows together with entries_, as both are indexed by slot.
        moved_.push_back(0);
    }
    Entry& e = entries_[static_cast<size_t>(slot)];
    e = Entry{};
    e.collider = &collider;
    // Slots are reused but ids are not, so a collider that takes over a freed slot never shares a
    // pair key with the previous owner. Ids also give the registration order.
    e.id = nextId_++;
    collider.physics_ = this;
    collider.slot_ = slot;
}

void PhysicsWorld2D::Unregister(Collider2D& collider) {
    const auto slot = static_cast<size_t>(collider.slot_);
    Entry& e = entries_[slot];
    // The proxy goes before the entry is reset, since its id is stored there. This also means a
    // slot found through the tree has a collider.
    if (e.proxy != b2_nullNode) tree_.DestroyProxy(e.proxy);
    e = Entry{};
    // The next collider in this slot must not inherit the mark.
    moved_[slot] = 0;
    freeSlots_.push_back(collider.slot_);
    collider.physics_ = nullptr;
    collider.slot_ = -1;
}

void PhysicsWorld2D::Remove(Collider2D& collider) {
    if (collider.physics_ != this) return;
    const bool dying = collider.IsDestroyed() || collider.Object().IsDestroyed();
    // Unregistering comes first because the exits of a dying collider run callbacks at once, and
    // those may add or remove colliders themselves.
    Unregister(collider);
    contacts_.Remove(collider, dying);
}

void PhysicsWorld2D::FlushExitsOf(Collider2D& collider) { contacts_.FlushExitsOf(collider); }

void PhysicsWorld2D::Forget(Collider2D& collider) {
    if (collider.physics_ == this) Unregister(collider);
    // Runs even for a collider that is no longer registered, because its exits may still be
    // pending.
    contacts_.Forget(collider);
}

// ---- broad phase -----------------------------------------------------------------------------

void PhysicsWorld2D::Sync() {
    // While no transform has changed since the last sync, a synced collider's shape can only
    // have changed through its own fields (or been rebuilt by someone asking for it).
    const uint64_t transformChanges = world_.TransformChanges();
    const bool nothingMoved = transformChanges == syncedTransformChanges_;
    syncedTransformChanges_ = transformChanges;
    for (size_t slot = 0; slot < entries_.size(); ++slot) {
        Entry& e = entries_[slot];
        if (!e.collider) continue;
        if (nothingMoved && e.synced && e.collider->shapeVersion_ == e.shapeVersion &&
            e.collider->BuiltFromCurrentFields())
            continue;
        e.synced = true;
        // Asking for the version rebuilds a stale shape, which is why shape_ can be read directly
        // below.
        const uint64_t version = e.collider->ShapeVersion();
        if (version == e.shapeVersion) continue;
        e.shapeVersion = version;
        // The mark stays until the next Step clears it, so a move first noticed by a query between
        // two steps is still tested for contacts.
        moved_[slot] = 1;
        const ColliderShape& shape = e.collider->shape_;
        // A shape without area leaves the tree but keeps its moved mark, so EndStep ends the
        // contacts it had.
        if (shape.Empty()) {
            if (e.proxy != b2_nullNode) tree_.DestroyProxy(e.proxy);
            e.proxy = b2_nullNode;
            continue;
        }
        const b2AABB& box = shape.Aabb();
        if (e.proxy == b2_nullNode)
            e.proxy = tree_.CreateProxy(box, SlotData(static_cast<int>(slot)));
        else
            tree_.MoveProxy(e.proxy, box, box.GetCenter() - e.aabb.GetCenter());
        // Stored after MoveProxy, which needs the old centre to work out the displacement: from x
        // 2 to x 5 it is 3.
        e.aabb = box;
    }
}

template <class F>
void PhysicsWorld2D::ForEachInBox(const b2AABB& box, F&& f) const {
    struct Callback {
        const b2DynamicTree* tree;
        F* f;
        bool QueryCallback(int32 proxy) {
            (*f)(static_cast<int>(reinterpret_cast<intptr_t>(tree->GetUserData(proxy))));
            // Returning true continues the query; false would stop it at the first box.
            return true;
        }
    } callback{&tree_, &f};
    tree_.Query(&callback, box);
}

bool PhysicsWorld2D::LessNearFirst(const Collider2D* a, const Collider2D* b) {
    // Reads the cached depth without refreshing it, so callers have to Sync first. Smaller z wins,
    // and equal depths fall back to creation order, which is unique.
    if (a->depth_ != b->depth_) return a->depth_ < b->depth_;
    return a->CreationIndex() < b->CreationIndex();
}

// ---- contacts --------------------------------------------------------------------------------

void PhysicsWorld2D::Step() {
    Sync();
    contacts_.BeginStep();
    for (size_t slot = 0; slot < entries_.size(); ++slot) {
        const Entry& e = entries_[slot];
        // Only movers search for partners; a pair in which neither side moved keeps its contact as
        // it is.
        if (!e.collider || !moved_[slot] || e.proxy == b2_nullNode) continue;
        ForEachInBox(e.aabb, [&](int otherSlot) {
            const auto other = static_cast<size_t>(otherSlot);
            if (other == slot) return;
            // With slots 2 and 5 both moved, the pass for 2 reports the pair and the pass for 5
            // skips it.
            if (moved_[other] && other < slot) return;  // that mover's own pass found the pair
            const Entry& o = entries_[other];
            // The tree keeps enlarged boxes, so the exact ones are compared before the costlier
            // tests.
            if (!b2TestOverlap(e.aabb, o.aabb) || SameBody(*e.collider, *o.collider)) return;
            if (!e.collider->shape_.Overlaps(o.collider->shape_)) return;
            // Ordered by id, not by slot, to match Key: id 9 in slot 0 and id 4 in slot 3 make the
            // collider in slot 3 the first.
            const bool eFirst = e.id < o.id;
            contacts_.Touch(ContactTracker::Key(e.id, o.id), eFirst ? *e.collider : *o.collider,
                            static_cast<int>(eFirst ? slot : other),
                            eFirst ? *o.collider : *e.collider,
                            static_cast<int>(eFirst ? other : slot));
        });
    }
    contacts_.EndStep(moved_);
    // Cleared after EndStep has used the marks but before the callbacks, because a query made in a
    // callback syncs and sets marks that the next step needs.
    std::fill(moved_.begin(), moved_.end(), 0);
    contacts_.Deliver();
}

// ---- queries ---------------------------------------------------------------------------------

std::vector<Collider2D*> PhysicsWorld2D::OverlapPointAll(glm::vec2 point, uint32_t mask) {
    std::vector<Collider2D*> hits;
    if (!Finite(point)) return hits;
    Sync();
    b2AABB box;
    // A box of zero size finds the candidates whose boxes contain the point; TestPoint then
    // decides on the real shape.
    box.lowerBound = box.upperBound = b2Vec2(point.x, point.y);
    ForEachInBox(box, [&](int slot) {
        Collider2D* c = entries_[static_cast<size_t>(slot)].collider;
        if (LayerMask::Contains(mask, c->Layer()) && c->shape_.TestPoint(point)) hits.push_back(c);
    });
    std::sort(hits.begin(), hits.end(), LessNearFirst);
    return hits;
}

Collider2D* PhysicsWorld2D::OverlapPoint(glm::vec2 point, uint32_t mask) {
    auto hits = OverlapPointAll(point, mask);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<RaycastHit2D> PhysicsWorld2D::RaycastAll(glm::vec2 origin, glm::vec2 direction,
                                                     float distance, uint32_t mask) {
    std::vector<RaycastHit2D> hits;
    if (!Finite(origin) || !Finite(direction)) return hits;
    const float length = glm::length(direction);
    // A zero direction gives a zero unit vector, so only colliders containing the origin are
    // reported.
    const glm::vec2 unit = length > 0.0f ? direction / length : glm::vec2(0.0f);
    // NaN is handled apart because clamp would pass it through. Negative distances become 0 and
    // infinity becomes kMaxRayDistance.
    distance = std::isnan(distance) ? 0.0f : std::clamp(distance, 0.0f, kMaxRayDistance);

    // Starting inside counts as a hit at the origin (OverlapPointAll has synced the tree).
    std::vector<Collider2D*> inside = OverlapPointAll(origin, mask);
    for (Collider2D* c : inside)
        hits.push_back({c, origin, -unit, 0.0f, 0.0f});

    const glm::vec2 end = origin + unit * distance;
    // Box2D's tree ray cast needs a segment with length. The ends can be equal even for a positive
    // distance: at x 1e8 adding 1 is lost to float rounding.
    if (end != origin) {
        b2RayCastInput input;
        input.p1 = b2Vec2(origin.x, origin.y);
        input.p2 = b2Vec2(end.x, end.y);
        input.maxFraction = 1.0f;
        struct Callback {
            const PhysicsWorld2D* self;
            uint32_t mask;
            glm::vec2 origin, end;
            float distance;
            const std::vector<Collider2D*>* inside;
            std::vector<RaycastHit2D>* hits;
            float RayCastCallback(const b2RayCastInput& in, int32 proxy) {
                auto slot =
                    static_cast<size_t>(reinterpret_cast<intptr_t>(self->tree_.GetUserData(proxy)));
                Collider2D* c = self->entries_[slot].collider;
                // Returning the unchanged maxFraction keeps the ray at full length, so colliders
                // behind this one are found too.
                if (!LayerMask::Contains(mask, c->Layer())) return in.maxFraction;
                // Colliders around the origin are already listed at distance 0 and must not appear
                // twice.
                if (std::find(inside->begin(), inside->end(), c) != inside->end())
                    return in.maxFraction;
                ShapeRayHit h;
                // The fraction is turned into a length: 0.25 of a ray of 10 is a distance of 2.5.
                if (c->shape_.RayCast(origin, end, h))
                    hits->push_back({c, origin + (end - origin) * h.fraction, h.normal,
                                     h.fraction * distance, h.fraction});
                return in.maxFraction;
            }
        } callback{this, mask, origin, end, distance, &inside, &hits};
        tree_.RayCast(&callback, input);
    }
    // The tree reports hits in no useful order. Hits at the same distance, such as several around
    // the origin, are ordered by depth and then by creation.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return LessNearFirst(a.collider, b.collider);
    });
    return hits;
}

RaycastHit2D PhysicsWorld2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance,
                                     uint32_t mask) {
    auto hits = RaycastAll(origin, direction, distance, mask);
    // A miss returns a default-constructed hit.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

}  // namespace vg
