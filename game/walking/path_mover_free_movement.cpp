// Free movement: a swimming character goes straight to a tapped point inside its area, or to
// where the line from the point towards the area's middle meets it.
#include "engine/core/world.hpp"
#include "engine/physics2d/layer_mask.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "game/walking/free_movement_collider_controller.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

std::vector<PathNode> PathMover::FreeMovementPath(glm::vec3 target) const {
    vg::World& world = GetWorld();
    vg::SceneObject* object = world.Find("FreeMovementCollider");
    auto* controller = object ? object->GetComponent<FreeMovementColliderController>() : nullptr;
    vg::PolygonCollider2D* area = controller ? controller->Collider.Get() : nullptr;
    if (!area) return {};
    const uint32_t mask = 1u << world.LayerIndex("FreeMovement");
    auto& physics = vg::PhysicsWorld2D::Of(world);
    const glm::vec2 point(target);
    for (vg::Collider2D* hit : physics.OverlapPointAll(point, mask))
        if (hit == area) return {PathNode{target, {}, {}}};
    const glm::vec2 toCentre = area->Bounds().Center() - point;
    if (glm::length(toCentre) <= 0) return {};
    for (const vg::RaycastHit2D& hit :
         physics.RaycastAll(point, glm::normalize(toCentre), 10000.0f, mask))
        if (hit.collider == area) return {PathNode{glm::vec3(hit.point, 0.0f), {}, {}}};
    return {};
}

}  // namespace veldgrim
