/*
 * Looks objects up by name on each call, caching nothing, and acts on one component of the object
 * found. A missing object or component leads to no action.
 */
#include "game/scenes/cow/cow_scene_objects.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/walking/graph/edge.hpp"

namespace veldgrim::cow {

vg::Animator* AnimatorNamed(vg::World& world, const std::string& name) {
    vg::SceneObject* object = world.Find(name);
    return object ? object->GetComponent<vg::Animator>() : nullptr;
}

void ActivateEdge(vg::World& world, const std::string& name) {
    vg::SceneObject* object = world.Find(name);
    Edge* edge = object ? object->GetComponent<Edge>() : nullptr;
    // An unknown name and an object without an Edge both end here.
    if (!edge) {
        vg::log::Warning("no walking edge \"" + name + "\" to open");
        return;
    }
    edge->ChangeActivation(true);
}

void SetTriggerArea(vg::Component& owner, bool enabled) {
    if (auto* area = owner.GetComponent<vg::Collider2D>()) area->SetEnabled(enabled);
}

}  // namespace veldgrim::cow
