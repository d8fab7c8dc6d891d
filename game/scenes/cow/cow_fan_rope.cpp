/*
 * Using the rope plays the hero's reach and schedules the pull by name. The delayed step releases
 * the cow once and sets the rope's and the cow's animators going.
 */
#include "game/scenes/cow/cow_fan_rope.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/scenes/cow/cow_scene_objects.hpp"
#include "game/scenes/cow/the_cow_hanging_script.hpp"

namespace veldgrim {

void CowFanRope::Use() {
    FireHeroTrigger("PickHigh");
    Invoke("Pulled", kPullDelay);
}

void CowFanRope::Pulled() {
    // The rope stays active until the first pull lands, so a second use within that half second
    // schedules another call, which must stop here.
    if (_Pulled) return;
    _Pulled = true;
    if (TheCowHangingScript* cow = HangingCow.Get()) cow->ishanging = false;
    if (auto* animator = GetComponent<vg::Animator>()) animator->SetTrigger("Pull");
    if (vg::Animator* cow = cow::AnimatorNamed(GetWorld(), cow::kCowAnimator))
        cow->SetBool("Lowered", true);
    AudioController::MakeSound("RopePullSound");
}

struct CowFanRopeDescription {
    static void Describe(vg::TypeBuilder<CowFanRope>& t) {
        t.Field("HangingCow", &CowFanRope::HangingCow);
        t.Field("_Pulled", &CowFanRope::_Pulled);
        t.Method("Use", &CowFanRope::Use);
        t.Method("Pulled", &CowFanRope::Pulled);
    }
};

VG_COMPONENT(CowFanRope, UsableItem) { CowFanRopeDescription::Describe(t); }

}  // namespace veldgrim
