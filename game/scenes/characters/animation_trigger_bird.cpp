/*
 * Lets the hero cut the bird free while the sword is at hand. Use aims the hero's cutting at this
 * object, starts the two-handed blow and takes the sword away, which also makes IsActive false
 * afterwards.
 */
#include "game/scenes/characters/animation_trigger_bird.hpp"

#include "engine/core/fields.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/interaction/inventory_access.hpp"
#include "game/walking/hero/chlopek_cutting.hpp"

namespace veldgrim {

bool AnimationTriggerBird::IsActive() const { return InventoryAccess::HasItem(GetWorld(), kSword); }

// The two-handed blow leaves the sword stuck in the bird's snare: the cut is sticky.
void AnimationTriggerBird::Use() {
    UsableItem::Use();
    // Aimed before the trigger, so the target is set when the blow begins. If no cutting component
    // is found, the blow and the loss of the sword still follow.
    if (ChlopekCutting* cutting = ChlopekCutting::Find(GetWorld())) cutting->Aim(Object(), true);
    FireHeroTrigger("CutTwo");
    InventoryAccess::RemoveItem(GetWorld(), kSword);
}

void AnimationTriggerBird::MakeSound(const std::string& sound) {
    AudioController::MakeSound(sound);
}

VG_COMPONENT(AnimationTriggerBird, UsableItem) {
    t.Method("Use", &AnimationTriggerBird::Use);
    t.Method("MakeSound", &AnimationTriggerBird::MakeSound);
}

}  // namespace veldgrim
