/*
 * Decides what a push on the coffin does by asking the lift whether it is completed. Until then
 * each push gives a shudder and a stuck sound and can be repeated; afterwards one push moves the
 * coffin and opens the way down for good.
 */
#include "game/scenes/coffin_hall/coffin_contraption.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "game/puzzles/wheel_lift/draw_bridge_controller.hpp"
#include "game/walking/graph/edge.hpp"

namespace veldgrim {

void CoffinContraption::Use() {
    UsableItem::Use();
    if (_Moved) return;
    vg::Animator* animator = ContraptionAnimator.Get();
    const DrawBridgeController* lift = Lift.Get();
    // With no lift set the coffin counts as pinned.
    if (!lift || !lift->IsCompleted()) {
        if (animator) animator->SetTrigger("MoveImpossible");
        HandToHero(kPush, kStuckSound);
        return;
    }
    // Set in the same call that starts the slide, so a second push during the animation returns
    // early, and Moved reports true before the slide has ended.
    _Moved = true;
    if (animator) animator->SetTrigger("Move");
    HandToHero(kPush, kMoveSound);
    SetAreas(false);
    SetWay(Stairway, true);
    if (vg::SceneObject* stairs = Stairs.Get()) stairs->SetActive(true);
}

struct CoffinContraptionDescription {
    static void Describe(vg::TypeBuilder<CoffinContraption>& t) {
        using C = CoffinContraption;
        t.Field("Lift", &C::Lift);
        t.Field("ContraptionAnimator", &C::ContraptionAnimator);
        t.Field("Stairway", &C::Stairway);
        t.Field("Stairs", &C::Stairs);
        t.Field("_Moved", &C::_Moved);
        t.Method("Use", &C::Use);
    }
};

VG_COMPONENT(CoffinContraption, UsableItem) { CoffinContraptionDescription::Describe(t); }

}  // namespace veldgrim
