/*
 * Two trigger components catch the hero on contact by the same route. Start looks up the child to
 * hang him on, OnTriggerEnter2D hands the collider to Grab, and a grab that succeeds sets the
 * component's flag so that later contacts are ignored. Grab refuses objects without the "Player"
 * tag and a hero who already hangs under either kind of component.
 */
#include "game/puzzles/tentacle/player_detection.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/puzzles/scene_sound.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

namespace {

// With a single child, index 1 gives null because 1 > 1 is false; Grab then falls back to the
// catching object.
vg::SceneObject* ChildAt(vg::SceneObject& parent, size_t index) {
    const vg::Transform& t = parent.GetTransform();
    return t.ChildCount() > index ? t.Child(index) : nullptr;
}

// Whether something already holds the hero: a second grab would tear him from the first.
bool HeldAlready(const vg::SceneObject& hero) {
    // The walk goes from the hero's parent up to the root, so a holder is found even when he hangs
    // on its child.
    for (vg::SceneObject* up = hero.GetTransform().Parent(); up; up = up->GetTransform().Parent())
        if (up->GetComponent<PlayerDetection_tentacle>() ||
            up->GetComponent<PlayerDetection_hazard>())
            return true;
    return false;
}

// Stops the hero, fires his reaction and hangs him on `attach`; false when this was no grab.
bool Grab(vg::Component& self, vg::Collider2D& other, vg::SceneObject* attach,
          const char* heroTrigger, const char* sound) {
    vg::SceneObject& hero = other.Object();
    if (!hero.CompareTag("Player") || HeldAlready(hero)) return false;
    // The current walk is dropped before the mover is switched off. SwimStroke tests that switch,
    // so a held hero does not swim away.
    if (auto* mover = hero.GetComponent<PathMover>()) {
        mover->ResetMovement();
        mover->SetEnabled(false);
    }
    if (auto* animator = hero.GetComponentInChildren<vg::Animator>())
        animator->SetTrigger(heroTrigger);
    vg::SceneObject& holder = attach ? *attach : self.Object();
    hero.GetTransform().SetParent(&holder);
    // Placed after the change of parent, so he ends exactly at the holder's position whatever the
    // new parent did to his own.
    hero.GetTransform().SetPosition(holder.GetTransform().Position());
    PlaySceneSound(self.GetWorld(), sound);
    return true;
}

}  // namespace

void PlayerDetection_tentacle::Start() { _AttachPlace.Reset(ChildAt(Object(), 1)); }

void PlayerDetection_tentacle::OnTriggerEnter2D(vg::Collider2D& other) {
    // The flag is set only after a real grab, so touching anything else leaves the tentacle ready
    // for the hero.
    if (PlayerCatched || !Grab(*this, other, _AttachPlace.Get(), "Caught", "CaughtSound")) return;
    if (auto* animator = GetComponent<vg::Animator>()) animator->SetTrigger("Catch");
    PlayerCatched = true;
}

void PlayerDetection_hazard::Start() { _AttachPoint.Reset(ChildAt(Object(), 0)); }

void PlayerDetection_hazard::OnTriggerEnter2D(vg::Collider2D& other) {
    if (PlayerOverhelmed || !Grab(*this, other, _AttachPoint.Get(), "Hit", "HitSound")) return;
    PlayerOverhelmed = true;
}

// Both classes name this struct as a friend, which lets the registration reach their private
// attach references.
struct PlayerDetectionDescription {
    static void Describe(vg::TypeBuilder<PlayerDetection_tentacle>& t) {
        t.Field("PlayerCatched", &PlayerDetection_tentacle::PlayerCatched);
        t.Field("_AttachPlace", &PlayerDetection_tentacle::_AttachPlace);
    }
    static void Describe(vg::TypeBuilder<PlayerDetection_hazard>& t) {
        t.Field("PlayerOverhelmed", &PlayerDetection_hazard::PlayerOverhelmed);
        t.Field("_AttachPoint", &PlayerDetection_hazard::_AttachPoint);
    }
};

}  // namespace veldgrim

using veldgrim::PlayerDetection_hazard;
using veldgrim::PlayerDetection_tentacle;

VG_COMPONENT(PlayerDetection_tentacle, vg::Component) {
    veldgrim::PlayerDetectionDescription::Describe(t);
}
VG_COMPONENT(PlayerDetection_hazard, vg::Component) {
    veldgrim::PlayerDetectionDescription::Describe(t);
}
