/*
 * Answers the hero's entry into the trigger by choosing the closer safe point and ordering his
 * path mover there, then plays the sound. The choice is made afresh on each entry.
 */
#include "game/scenes/characters/on_medusa_touch.hpp"

#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/scenes/characters/character_walk.hpp"
#include "game/scenes/characters/hero_recognition.hpp"
#include "game/walking/hero/player_character.hpp"

namespace veldgrim {

void OnMedusaTouch::OnTriggerEnter2D(vg::Collider2D& other) {
    if (!IsHero(other.Object())) return;
    PlayerCharacter* hero = PlayerCharacter::Find(GetWorld());
    PathMover* mover = hero ? hero->PathMover() : nullptr;
    vg::SceneObject* one = SafePoint1.Get();
    vg::SceneObject* two = SafePoint2.Get();
    // One safe point is enough; past this line at least one exists, so the chosen point cannot be
    // null.
    if (!mover || (!one && !two)) return;
    const glm::vec3 at = mover->GetTransform().Position();
    vg::SceneObject* nearer = one;
    // At distances 4 and 3 the second point wins; at 3 and 3 the first is kept.
    if (!one || (two && PlaneDistance(at, two->GetTransform().Position()) <
                            PlaneDistance(at, one->GetTransform().Position())))
        nearer = two;
    mover->GoToPosition(nearer->GetTransform().Position(), nullptr, Facing::Free, "", false);
    AudioController::MakeSound(kSound);
}

VG_COMPONENT(OnMedusaTouch, vg::Component) {
    t.Field("SafePoint1", &OnMedusaTouch::SafePoint1);
    t.Field("SafePoint2", &OnMedusaTouch::SafePoint2);
}

}  // namespace veldgrim
