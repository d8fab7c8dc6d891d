#pragma once
// Shortcuts that fade widgets. Each tween's target is the faded component, so Kill(component)
// stops it, and a tween whose component is destroyed ends without touching it. The update mode
// and the target can be changed on the returned handle as usual.
#include "engine/tween/tween_handle.hpp"

namespace vg {

class CanvasGroup;
class Graphic;

namespace Tweens {

// The group's opacity (Alpha) to `end`.
TweenHandle Fade(CanvasGroup& group, float end, float duration);
// The graphic's colour opacity to `end`; the colour's other channels stay.
TweenHandle Fade(Graphic& graphic, float end, float duration);

}  // namespace Tweens
}  // namespace vg
