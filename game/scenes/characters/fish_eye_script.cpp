/*
 * Destroys the whole object that carries the component, not just the component, when the animation
 * event arrives.
 */
#include "game/scenes/characters/fish_eye_script.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"

namespace veldgrim {

void FishEyeScript::KnifeGone() { GetWorld().Destroy(Object()); }

VG_COMPONENT(FishEyeScript, vg::Component) { t.Method("KnifeGone", &FishEyeScript::KnifeGone); }

}  // namespace veldgrim
