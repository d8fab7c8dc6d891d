/*
 * Turns the overlaps reported during a fixed step into enter, stay and exit callbacks on the
 * components of both objects. Each step runs BeginStep, then Touch for the overlapping pairs, then
 * EndStep, which compares the touches with the stored contacts and queues events, and last
 * Deliver, which sends them. Callbacks may change the contacts while events are going out, so
 * events hold Refs, and enters and stays are checked against the live contact before they are
 * sent. Colliders that leave between steps go through Remove, which queues their exits or, for a
 * dying collider, sends them at once.
 */
#include "engine/physics2d/contact_tracker.hpp"

#include <algorithm>
#include <iterator>

#include "engine/core/scene_object.hpp"
#include "engine/physics2d/collision2d.hpp"

namespace vg {

SceneObject& Collision2D::Other() const { return collider->Object(); }

namespace {

enum class Callback { Enter, Stay, Exit };

void CallTrigger(Component& c, Callback kind, Collider2D& other) {
    switch (kind) {
        case Callback::Enter:
            c.OnTriggerEnter2D(other);
            break;
        case Callback::Stay:
            c.OnTriggerStay2D(other);
            break;
        case Callback::Exit:
            c.OnTriggerExit2D(other);
            break;
    }
}

void CallCollision(Component& c, Callback kind, const Collision2D& collision) {
    switch (kind) {
        case Callback::Enter:
            c.OnCollisionEnter2D(collision);
            break;
        case Callback::Stay:
            c.OnCollisionStay2D(collision);
            break;
        case Callback::Exit:
            c.OnCollisionExit2D(collision);
            break;
    }
}

// Every component of `own`'s object hears about `other`. Components added by a callback are
// reached too; the loop stops if either collider disappears under it.
void SendTo(Callback kind, bool trigger, Collider2D& own, Collider2D& other) {
    SceneObject& object = own.Object();
    Ref<SceneObject> objectAlive(&object);
    Ref<Collider2D> ownAlive(&own), otherAlive(&other);
    Collision2D collision;
    if (!trigger) {
        collision.collider = &other;
        collision.ownCollider = &own;
        if (kind != Callback::Exit) {
            // Asking the other shape first makes the normal point towards the receiver: with the
            // other collider on the left and the own one on the right it points right, and the
            // second receiver gets the opposite. An exit keeps the zero defaults, as the shapes no
            // longer need to meet.
            ShapeContact contact = other.Shape().ContactWith(own.Shape());
            collision.contactCount = contact.pointCount;
            std::copy(std::begin(contact.points), std::end(contact.points), collision.points);
            collision.normal = contact.normal;
        }
    }
    for (size_t i = 0; objectAlive && ownAlive && otherAlive && i < object.Components().size();
         ++i) {
        Component& c = *object.Components()[i];
        if (trigger)
            CallTrigger(c, kind, other);
        else
            CallCollision(c, kind, collision);
    }
}

}  // namespace

uint64_t ContactTracker::Key(uint32_t idA, uint32_t idB) {
    // Ordering the ids gives one key per pair: (5, 2) and (2, 5) both become 2 in the high half
    // and 5 in the low half. The map therefore iterates by smaller id, then by larger id.
    if (idA > idB) std::swap(idA, idB);
    return (static_cast<uint64_t>(idA) << 32) | idB;
}

void ContactTracker::Touch(uint64_t key, Collider2D& a, int slotA, Collider2D& b, int slotB) {
    // Creates the contact on the first touch; later touches only renew the step stamp that EndStep
    // reads.
    auto [it, inserted] = contacts_.try_emplace(key);
    Contact& c = it->second;
    if (inserted) {
        c.a = &a;
        c.b = &b;
        c.slotA = slotA;
        c.slotB = slotB;
        // The serial tells this contact from another one stored under the same key, so a queued
        // event cannot be applied to the wrong one.
        c.serial = nextSerial_++;
        pairsOf_[&a].push_back(key);
        pairsOf_[&b].push_back(key);
    }
    c.touchedStep = step_;
}

ContactTracker::Event ContactTracker::ExitOf(const Contact& c, bool trigger) {
    return Event{Kind::Exit, trigger, Ref<Collider2D>(c.a), Ref<Collider2D>(c.b), 0, 0};
}

void ContactTracker::EndStep(const std::vector<uint8_t>& moved) {
    // Exits first, then enters, then stays; each in pair order.
    std::vector<Event> enters, stays;
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        Contact& c = it->second;
        const bool anyMoved =
            moved[static_cast<size_t>(c.slotA)] || moved[static_cast<size_t>(c.slotB)];
        // A missing touch proves separation only if a side moved, because pairs at rest are not
        // tested again and keep their contact.
        if (anyMoved && c.touchedStep != step_) {
            // No exit goes out for an enter that was never delivered, so receivers see the two in
            // matching pairs.
            if (c.announced) events_.push_back(ExitOf(c, c.trigger));
            it = Erase(it);
            continue;
        }
        const bool trigger = IsTriggerPair(*c.a, *c.b);
        Event e{Kind::Stay,           trigger,   Ref<Collider2D>(c.a),
                Ref<Collider2D>(c.b), it->first, c.serial};
        // A contact whose enter has not gone out yet is queued as an enter again, not as a stay.
        if (c.isNew || !c.announced) {
            c.isNew = false;
            c.trigger = trigger;
            e.kind = Kind::Enter;
        } else if (trigger != c.trigger) {
            // The exit carries the old kind and the enter the new one, both in this step. Clearing
            // announced holds back any further exit until that enter is delivered.
            events_.push_back(ExitOf(c, c.trigger));
            c.trigger = trigger;
            c.announced = false;
            e.kind = Kind::Enter;
        }
        (e.kind == Kind::Enter ? enters : stays).push_back(std::move(e));
        ++it;
    }
    events_.reserve(events_.size() + enters.size() + stays.size());
    // Exits went straight into events_ during the loop, so appending the two lists here gives the
    // order exits, enters, stays.
    std::move(enters.begin(), enters.end(), std::back_inserter(events_));
    std::move(stays.begin(), stays.end(), std::back_inserter(events_));
}

void ContactTracker::Send(const Event& e, bool survivorsOnly) {
    const Callback kind = e.kind == Kind::Enter  ? Callback::Enter
                          : e.kind == Kind::Stay ? Callback::Stay
                                                 : Callback::Exit;
    Collider2D* a = e.a.Get();
    Collider2D* b = e.b.Get();
    if (!a || !b) return;
    // Both sides are decided before any callback runs, so an object destroyed by the first side's
    // callbacks does not change who was meant to hear.
    const bool toA = !survivorsOnly || !a->Object().IsDestroyed();
    const bool toB = !survivorsOnly || !b->Object().IsDestroyed();
    if (toA) SendTo(kind, e.trigger, *a, *b);
    // The first side's callbacks may have destroyed either collider, so the pointers are fetched
    // again.
    a = e.a.Get();
    b = e.b.Get();
    if (a && b && toB) SendTo(kind, e.trigger, *b, *a);
}

void ContactTracker::DeliverPendingExits() {
    // Callbacks can disable more colliders and queue new exits. Each batch is moved out before it
    // is walked, and the loop runs until nothing new was added.
    while (!pendingExits_.empty()) {
        auto batch = std::move(pendingExits_);
        pendingExits_.clear();
        for (const Event& e : batch)
            Send(e, false);
    }
}

void ContactTracker::Deliver() {
    // A call from inside a callback returns here, leaving the queues to the outer call or a later
    // one.
    if (delivering_) return;
    delivering_ = true;
    DeliverPendingExits();
    auto events = std::move(events_);
    events_.clear();
    for (const Event& e : events) {
        if (e.kind != Kind::Exit) {
            // Skipped when a callback before it ended the contact (its exit is pending then).
            auto it = contacts_.find(e.key);
            if (it == contacts_.end() || it->second.serial != e.serial) continue;
            // Set before the callbacks run, so that a collider disabled inside its own enter still
            // gets an exit queued.
            if (e.kind == Kind::Enter) it->second.announced = true;
        }
        Send(e, false);
    }
    DeliverPendingExits();
    delivering_ = false;
}

ContactTracker::ContactMap::iterator ContactTracker::Erase(ContactMap::iterator it) {
    // Unlinking comes first because the key and both pointers live in the map node that is erased.
    Unlink(it->second.a, it->first);
    Unlink(it->second.b, it->first);
    return contacts_.erase(it);
}

void ContactTracker::Unlink(const Collider2D* collider, uint64_t key) {
    auto list = pairsOf_.find(collider);
    // The list is already gone when TakePairsOf took it, which is normal during Remove and Forget.
    if (list == pairsOf_.end()) return;
    std::vector<uint64_t>& keys = list->second;
    auto at = std::find(keys.begin(), keys.end(), key);
    if (at != keys.end()) {
        *at = keys.back();
        keys.pop_back();
    }
    if (keys.empty()) pairsOf_.erase(list);
}

std::vector<uint64_t> ContactTracker::TakePairsOf(const Collider2D& collider) {
    auto list = pairsOf_.find(&collider);
    if (list == pairsOf_.end()) return {};
    std::vector<uint64_t> keys = std::move(list->second);
    pairsOf_.erase(list);
    // Unlink fills gaps with the last key and so loses the order; sorting restores pair order for
    // the exits.
    std::sort(keys.begin(), keys.end());
    return keys;
}

void ContactTracker::Remove(const Collider2D& collider, bool dying) {
    std::vector<Event> exits;
    for (uint64_t key : TakePairsOf(collider)) {
        auto it = contacts_.find(key);
        if (it == contacts_.end()) continue;
        if (it->second.announced) exits.push_back(ExitOf(it->second, it->second.trigger));
        // Contacts are erased before any callback below runs, so callbacks find the pairs already
        // ended.
        Erase(it);
    }
    if (!dying) {
        pendingExits_.insert(pendingExits_.end(), exits.begin(), exits.end());
        return;
    }
    // The collider is about to go: tell the survivors now, while it can still be named.
    for (const Event& e : exits)
        Send(e, true);
    FlushExitsOf(collider);
}

void ContactTracker::FlushExitsOf(const Collider2D& collider) {
    std::vector<Event> mine;
    // The matching exits are taken out before sending, because a callback may add to pendingExits_
    // while they go out.
    std::erase_if(pendingExits_, [&](const Event& e) {
        const bool involved = e.a.Get() == &collider || e.b.Get() == &collider;
        if (involved) mine.push_back(e);
        return involved;
    });
    for (const Event& e : mine)
        Send(e, true);
}

// Called from the collider's destructor, hence erasing without sending anything.
void ContactTracker::Forget(const Collider2D& collider) {
    for (uint64_t key : TakePairsOf(collider))
        if (auto it = contacts_.find(key); it != contacts_.end()) Erase(it);
    std::erase_if(pendingExits_,
                  [&](const Event& e) { return e.a.Get() == &collider || e.b.Get() == &collider; });
}

}  // namespace vg
