/*
 * Turns a shake value into an endless swing of the rod. Each new value kills the running tweens,
 * picks the half-period, settles the rod at its rest angle and starts the swing from the
 * completion callback, so the swing begins at 180 degrees whatever the rod was doing before.
 */
#include "game/scenes/village/dowsing_rod.hpp"

#include <cmath>

#include "engine/core/fields.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/object_tweens.hpp"

namespace veldgrim {

namespace {
// Turns the rod about the view axis alone, reading its angle in [0, 360) so that a rod at 180
// degrees swings the 30 degrees to 210 and not the long way round from -180.
vg::TweenHandle TurnTo(vg::SceneObject& rod, float angle, float duration) {
    vg::Ref<vg::SceneObject> ref(&rod);
    return vg::Tweens::Of(rod.GetWorld())
        .To(
            [ref] {
                const float z = ref->GetTransform().LocalEulerAngles().z;
                // fmod keeps the sign of its input, hence the added turn and the second fmod: -150
                // becomes 210, while 30 becomes 390 and then 30 again.
                return std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f);
            },
            [ref](float z) {
                ref->GetTransform().SetLocalEulerAngles({0, 0, z});
            },
            angle, duration)
        .SetTarget(&rod)
        .SetAliveCheck([ref] { return static_cast<bool>(ref); });
}
}  // namespace

float DowsingRod::HalfPeriodFor(int shakeValue) {
    switch (shakeValue) {
        case 1:
            return 0.5f;
        case 2:
            return 0.25f;
        case 3:
            return 0.1f;
        default:
            // Thirty degrees in 100 s is 0.3 degrees a second.
            return kStill;
    }
}

void DowsingRod::InitShakeValue(int shakeValue) {
    _ShakeValue = shakeValue;
    // The old swing loops without end and would fight the settling turn over the same angle if it
    // were left running.
    vg::Tweens::Kill(Object());
    _Duration = HalfPeriodFor(shakeValue);
    vg::Ref<DowsingRod> self(this);
    TurnTo(Object(), kRestAngle, kSettleTime).OnComplete([self] {
        if (DowsingRod* rod = self.Get()) rod->Swing();
    });
}

void DowsingRod::Swing() {
    // Yoyo plays each leg in `_Duration`, so shake value 2 takes 0.25 s to 210 and 0.25 s back.
    TurnTo(Object(), kSwingAngle, _Duration)
        .SetEase(vg::Ease::Linear)
        .SetLoops(-1, vg::LoopType::Yoyo);
}

struct DowsingRodDescription {
    static void Describe(vg::TypeBuilder<DowsingRod>& t) {
        t.Field("_ShakeValue", &DowsingRod::_ShakeValue);
        t.Field("_Duration", &DowsingRod::_Duration);
        t.Method("InitShakeValue", &DowsingRod::InitShakeValue);
    }
};

VG_COMPONENT(DowsingRod, vg::Component) { DowsingRodDescription::Describe(t); }

}  // namespace veldgrim
