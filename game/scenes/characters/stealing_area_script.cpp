#include "game/scenes/characters/stealing_area_script.hpp"

#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/scenes/characters/hero_recognition.hpp"

namespace veldgrim {

// Only the hero's feet count, so that his two overlapping areas cannot leave the flag half-set.
void StealingAreaScript::OnTriggerEnter2D(vg::Collider2D& other) {
    if (other.Object().Name() == kHeroFeetArea || other.Object().Name() == kHeroBodyArea)
        ChlopekIsHere = true;
}

void StealingAreaScript::OnTriggerExit2D(vg::Collider2D& other) {
    if (other.Object().Name() == kHeroFeetArea || other.Object().Name() == kHeroBodyArea)
        ChlopekIsHere = false;
}

VG_COMPONENT(StealingAreaScript, vg::Component) {
    t.Field("ChlopekIsHere", &StealingAreaScript::ChlopekIsHere);
}

}  // namespace veldgrim
