/*
 * Scans the list in order and returns the first object in reach, even if a later one is closer:
 * with a reach of 30, objects at 20 and 5 give the one at 20.
 */
#include "game/scenes/village/nearest_obj_to_target.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/transform.hpp"
#include "game/scenes/characters/character_walk.hpp"

namespace veldgrim {

void NearestObjToTarget::Awake() {
    if (!go) go.Reset(&Object());
}

vg::SceneObject* NearestObjToTarget::GetObj(float distance) const {
    const vg::SceneObject* centre = go.Get();
    if (!centre) return nullptr;
    const glm::vec3 from = centre->GetTransform().Position();
    for (const vg::Ref<vg::SceneObject>& candidate : ObjectList) {
        vg::SceneObject* object = candidate.Get();
        // Null entries are skipped, and an object exactly at the limit still counts.
        if (object && PlaneDistance(from, object->GetTransform().Position()) <= distance)
            return object;
    }
    return nullptr;
}

VG_COMPONENT(NearestObjToTarget, vg::Component) {
    t.Field("DistanceToObject", &NearestObjToTarget::DistanceToObject);
    t.Field("go", &NearestObjToTarget::go);
    t.Field("ObjectList", &NearestObjToTarget::ObjectList);
}

}  // namespace veldgrim
