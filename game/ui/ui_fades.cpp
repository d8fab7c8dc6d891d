/*
 * Each function hands the world's tween manager a getter, a setter and an alive check that hold a
 * Ref to the object instead of the plain reference passed in, so a step that comes after the
 * object is gone finds null and writes nothing. Sprite and widget fades start from whatever the
 * target shows, while the black overlay is first put at the opacity the caller names.
 */
#include "game/ui/ui_fades.hpp"

#include "engine/core/component.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/object_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/image.hpp"

namespace veldgrim::UiFades {

vg::TweenHandle SpriteColor(vg::SpriteRenderer& sprite, glm::vec4 to, float seconds, float delay) {
    vg::Ref<vg::SpriteRenderer> target(&sprite);
    return vg::Tweens::Of(sprite.GetWorld())
        .To([target] { return target ? target->Color : glm::vec4(0.0f); },
            [target](glm::vec4 color) {
                if (target) target->Color = color;
            },
            to, seconds)
        .SetDelay(delay)
        .SetUpdate(vg::UpdateMode::Unscaled)
        .SetTarget(&sprite)
        .SetAliveCheck([target] { return static_cast<bool>(target); });
}

// The caller picks the clock here, whereas the other two fades are fixed to unscaled time. Only
// the alpha is read and driven.
vg::TweenHandle GraphicAlpha(vg::Graphic& graphic, float to, float seconds, vg::UpdateMode mode) {
    vg::Ref<vg::Graphic> target(&graphic);
    return vg::Tweens::Of(graphic.GetWorld())
        .To([target] { return target ? target->Color.a : 0.0f; },
            [target](float alpha) {
                if (target) target->SetAlpha(alpha);
            },
            to, seconds)
        .SetUpdate(mode)
        .SetTarget(&graphic)
        .SetAliveCheck([target] { return static_cast<bool>(target); });
}

vg::TweenHandle BlackScreen(vg::Component& owner, float& alpha, const vg::Ref<vg::RawImage>& screen,
                            float from, float to, std::function<void()> whenDone) {
    vg::Ref<vg::Component> self(&owner);
    float* value = &alpha;  // a member of the owner: used only while the owner lives
    vg::Ref<vg::RawImage> image = screen;
    auto write = [self, value, image](float a) {
        if (!self) return;
        *value = a;
        // A missing image does not stop the fade: the owner's record still advances, since the
        // alive check looks at the owner alone.
        if (image) image->SetColor({0.0f, 0.0f, 0.0f, a});
    };
    // Must come before the tween is made, because the getter reads the record: a fade from 1 to 0
    // after one that ended at 0 would otherwise run from 0 to 0.
    write(from);
    return vg::Tweens::Of(owner.GetWorld())
        .To([self, value] { return self ? *value : 0.0f; }, write, to, 1.0f)
        .SetUpdate(vg::UpdateMode::Unscaled)
        .SetTarget(&owner)
        .SetAliveCheck([self] { return static_cast<bool>(self); })
        .OnComplete(std::move(whenDone));
}

}  // namespace veldgrim::UiFades
