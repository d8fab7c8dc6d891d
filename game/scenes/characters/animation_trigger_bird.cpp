#include "game/scenes/characters/animation_trigger_bird.hpp"

#include "engine/core/fields.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/interaction/inventory_access.hpp"

namespace veldgrim {

bool AnimationTriggerBird::IsActive() const { return InventoryAccess::HasItem(GetWorld(), kSword); }

void AnimationTriggerBird::Use() {
    UsableItem::Use();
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
