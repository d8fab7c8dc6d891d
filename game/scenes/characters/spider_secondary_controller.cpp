#include "game/scenes/characters/spider_secondary_controller.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace veldgrim {

vg::Animator* SpiderSecondaryController::Animator() const {
    if (vg::Animator* animator = MyAnimator.Get()) return animator;
    return GetComponentInChildren<vg::Animator>(true);
}

void SpiderSecondaryController::ShowBody(bool show) {
    for (const vg::Ref<vg::SpriteRenderer>& body : BodyRenderers)
        if (vg::SpriteRenderer* renderer = body.Get()) renderer->SetEnabled(show);
}

void SpiderSecondaryController::Fire(const std::string& trigger) {
    if (vg::Animator* animator = Animator()) animator->SetTrigger(trigger);
}

void SpiderSecondaryController::Kill() {
    vg::Animator* animator = Animator();
    if (!animator) return;
    animator->ResetTrigger("Jump");
    animator->ResetTrigger("Guard");
    animator->SetTrigger("Die");
}

VG_COMPONENT(SpiderSecondaryController, vg::Component) {
    t.Field("BodyRenderers", &SpiderSecondaryController::BodyRenderers);
    t.Field("MyAnimator", &SpiderSecondaryController::MyAnimator);
}

}  // namespace veldgrim
