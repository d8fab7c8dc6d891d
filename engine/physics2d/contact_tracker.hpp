#pragma once
// Trigger and collision contact bookkeeping between registered colliders.
//
// Per fixed step: Enter on the first step a pair overlaps, Stay on every later step while it
// still does, Exit on the step it separates. A pair is a trigger contact when either collider is
// a trigger, else a collision; switching IsTrigger mid-contact exits the old kind and enters the
// new one. A collider that is disabled or whose object is deactivated ends its contacts at once;
// their exits reach both objects at the next fixed step. A collider that is destroyed sends its
// exits right away, while it still exists, and only to the objects that survive.
//
// Each event goes to every component of both objects (disabled components included), in
// registration order of the pairs: pending exits first, then the step's exits, enters and stays.
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/physics2d/collider2d.hpp"

namespace vg {

class ContactTracker {
  public:
    // Pair keys combine two registration ids; the smaller id is the pair's first collider.
    static uint64_t Key(uint32_t idA, uint32_t idB);

    void BeginStep() { ++step_; }
    // The pair overlaps in this step (found by the broad and narrow phases).
    void Touch(uint64_t key, Collider2D& a, int slotA, Collider2D& b, int slotB);
    // Pairs where one side moved but that were not touched have separated; turns the step into
    // events. `moved` is indexed by slot.
    void EndStep(const std::vector<uint8_t>& moved);
    // Calls the components. Safe against callbacks that disable, deactivate or destroy colliders.
    void Deliver();

    // A collider leaves the world (disabled, deactivated, or being destroyed when `dying`).
    void Remove(const Collider2D& collider, bool dying);
    // Exits of `collider` still waiting for the next step go out now (it is being destroyed).
    void FlushExitsOf(const Collider2D& collider);
    // Drops every pair of `collider` without callbacks.
    void Forget(const Collider2D& collider);

    size_t Count() const { return contacts_.size(); }
    bool Has(uint64_t key) const { return contacts_.count(key) > 0; }

  private:
    enum class Kind { Enter, Stay, Exit };
    struct Contact {
        Collider2D* a;
        Collider2D* b;
        int slotA, slotB;
        bool trigger = false;
        bool isNew = true;
        bool announced = false;  // the enter has been delivered
        uint64_t touchedStep = 0;
        uint64_t serial = 0;
    };
    struct Event {
        Kind kind;
        bool trigger;
        Ref<Collider2D> a, b;
        uint64_t key = 0;
        uint64_t serial = 0;  // 0 for exits: the contact is already gone
    };
    static bool IsTriggerPair(const Collider2D& a, const Collider2D& b) {
        return a.IsTrigger || b.IsTrigger;
    }
    static Event ExitOf(const Contact& c, bool trigger);
    // Both sides, or only the sides whose objects are not being destroyed.
    static void Send(const Event& e, bool survivorsOnly);
    void DeliverPendingExits();
    using ContactMap = std::map<uint64_t, Contact>;
    // Erases a contact and its entries in both colliders' pair lists.
    ContactMap::iterator Erase(ContactMap::iterator it);
    void Unlink(const Collider2D* collider, uint64_t key);
    // The keys of `collider`'s contacts in pair order; its pair list goes with them.
    std::vector<uint64_t> TakePairsOf(const Collider2D& collider);

    ContactMap contacts_;
    // Each collider's contact keys, so that removing one collider costs its own contacts only.
    std::unordered_map<const Collider2D*, std::vector<uint64_t>> pairsOf_;
    std::vector<Event> events_;
    std::vector<Event> pendingExits_;
    uint64_t step_ = 0;
    uint64_t nextSerial_ = 1;
    bool delivering_ = false;
};

}  // namespace vg
