#include "game/scenes/characters/skeleton_fly_throw.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"

namespace veldgrim {

void SkeletonFlyThrow::FliesThrow() {
    vg::SceneObject* flies = Flies.Get();
    if (!flies) return;
    vg::SceneObject& copy = GetWorld().Instantiate(*flies, &Object());
    copy.SetActive(true);
}

VG_COMPONENT(SkeletonFlyThrow, vg::Component) {
    t.Field("Flies", &SkeletonFlyThrow::Flies);
    t.Method("FliesThrow", &SkeletonFlyThrow::FliesThrow);
}

}  // namespace veldgrim
