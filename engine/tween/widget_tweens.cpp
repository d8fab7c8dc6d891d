/*
 * Builds To tweens for the opacity of a CanvasGroup or a Graphic. The lambdas capture a Ref in
 * place of the reference passed in and test it before each access, and the alive check gives the
 * tween that same test.
 */
#include "engine/tween/widget_tweens.hpp"

#include "engine/core/ref.hpp"
#include "engine/tween/object_tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"

namespace vg::Tweens {

TweenHandle Fade(CanvasGroup& group, float end, float duration) {
    // The tween can outlast this call and the group, so the lambdas copy this Ref. If it tests
    // false, the getter returns 0 and the setter writes nothing.
    Ref<CanvasGroup> target(&group);
    return Of(group.GetWorld())
        .To([target] { return target ? target->Alpha : 0.0f; },
            [target](float alpha) {
                if (target) target->Alpha = alpha;
            },
            end, duration)
        .SetTarget(&group)
        .SetAliveCheck([target] { return static_cast<bool>(target); });
}

TweenHandle Fade(Graphic& graphic, float end, float duration) {
    Ref<Graphic> target(&graphic);
    return Of(graphic.GetWorld())
        .To([target] { return target ? target->Color.a : 0.0f; },
            [target](float alpha) {
                if (target) target->SetAlpha(alpha);
            },
            end, duration)
        .SetTarget(&graphic)
        .SetAliveCheck([target] { return static_cast<bool>(target); });
}

}  // namespace vg::Tweens
