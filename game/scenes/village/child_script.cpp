/*
 * Fires the hero's poke trigger when a child is used, and passes named messages up the object
 * hierarchy.
 */
#include "game/scenes/village/child_script.hpp"

#include "engine/core/fields.hpp"

namespace veldgrim {

void ChildScript::Use() {
    UsableItem::Use();
    FireHeroTrigger("PokeMed");
}

void ChildTriggerer::TriggerEventInParent(const std::string& name) {
    // The option lets an event that no script above handles pass quietly.
    Object().SendMessageUpwards(name, {}, vg::MessageOptions::DontRequireReceiver);
}

VG_COMPONENT(ChildScript, UsableItem) { t.Method("Use", &ChildScript::Use); }

VG_COMPONENT(ChildTriggerer, vg::Component) {
    t.Method("TriggerEventInParent", &ChildTriggerer::TriggerEventInParent);
}

}  // namespace veldgrim
