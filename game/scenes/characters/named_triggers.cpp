/*
 * Searches by name on every call, so no reference goes stale between calls; nothing fires if the
 * object or its animator is missing.
 */
#include "game/scenes/characters/named_triggers.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"

namespace veldgrim {

void FireOnNamed(vg::World& world, const std::string& objectName, const std::string& trigger) {
    vg::SceneObject* object = world.Find(objectName);
    if (!object) return;
    if (auto* animator = object->GetComponentInChildren<vg::Animator>())
        animator->SetTrigger(trigger);
}

}  // namespace veldgrim
