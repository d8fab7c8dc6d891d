#pragma once
// The fades the interface is built from. Each tween checks its target is alive before every step
// (a screen may be torn down mid-fade) and uses the target as the tween's target, so
// Tweens::Of(world).KillByTarget(target) stops it.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/ref.hpp"
#include "engine/tween/tween_handle.hpp"
#include "engine/tween/tween_types.hpp"

namespace vg {
class Component;
class Graphic;
class RawImage;
class SpriteRenderer;
class World;
}  // namespace vg

namespace veldgrim::UiFades {

// A sprite's colour to `to` over `seconds` after `delay`, on unscaled time.
vg::TweenHandle SpriteColor(vg::SpriteRenderer& sprite, glm::vec4 to, float seconds, float delay);
// A widget's opacity.
vg::TweenHandle GraphicAlpha(vg::Graphic& graphic, float to, float seconds, vg::UpdateMode mode);
// A full-screen black overlay from `from` to `to` over one second of unscaled time; `alpha` is
// the owner's record of the overlay's opacity, written on every step.
vg::TweenHandle BlackScreen(vg::Component& owner, float& alpha, const vg::Ref<vg::RawImage>& screen,
                            float from, float to, std::function<void()> whenDone);

}  // namespace veldgrim::UiFades
