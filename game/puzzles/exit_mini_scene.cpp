/*
 * Closes a close-up from either of two pointer callbacks and gives the hero's input back. Both run
 * Leave, which hides the root first and then returns the input at once or at the end of the frame.
 */
#include "game/puzzles/exit_mini_scene.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/input/swipe_component.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

void ExitMiniScene::OnPointerUp() { Leave(); }

void ExitMiniScene::OnPointerReleased(vg::PointerEvent& /*e*/) { Leave(); }

void ExitMiniScene::Leave() {
    const auto* swipe = GetWorld().FindObjectOfType<SwipeComponent>();
    if (swipe && swipe->IsProcessing()) return;
    if (vg::SceneObject* root = CypherBaseObject.Get()) root->SetActive(false);
    const auto* initiator = dynamic_cast<const CloseUpInitiator*>(Initiator.Get());
    vg::Ref<PathMover> mover(initiator ? initiator->InitiatorPlayer() : nullptr);
    if (!mover) return;
    // If hiding the root switched this control off as well, input comes back directly instead of
    // through a routine.
    if (!IsActiveAndEnabled()) {
        mover->DisableInput = false;
        return;
    }
    // The hero reads the same release later in this frame: he must not walk off on it.
    StartRoutine(GiveInputBack(mover));
}

vg::Routine ExitMiniScene::GiveInputBack(vg::Ref<PathMover> mover) {
    co_await vg::WaitEndOfFrame{};
    // Tested again because the hero may be destroyed during the wait.
    if (mover) mover->DisableInput = false;
}

VG_COMPONENT(ExitMiniScene, UsableItem) {
    t.Field("CypherBaseObject", &ExitMiniScene::CypherBaseObject);
    t.Field("Initiator", &ExitMiniScene::Initiator);
}

}  // namespace veldgrim
