/*
 * Finds out whether a release belongs to a swipe, and blocks the hero's PathMover at once while a
 * routine on that mover writes the wanted input state at the frame's end.
 */
#include "game/puzzles/telescope/close_up_exit.hpp"

#include "engine/core/world.hpp"
#include "game/input/swipe_component.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {
namespace {

vg::Routine SetInputAtFrameEnd(vg::Ref<PathMover> mover, bool disabled) {
    co_await vg::WaitEndOfFrame{};
    if (mover) mover->DisableInput = disabled;
}

}  // namespace

bool SwipeInProgress(vg::World& world) {
    const auto* swipe = world.FindObjectOfType<SwipeComponent>();
    return swipe && swipe->IsProcessing();
}

void HoldHeroInputThisFrame(vg::World& world, bool afterwards) {
    PlayerCharacter* hero = PlayerCharacter::Find(world);
    PathMover* mover = hero ? hero->PathMover() : nullptr;
    if (!mover) return;
    mover->DisableInput = true;
    // No routine is started on an inactive mover, so the final value is written now and input does
    // not stay off.
    if (!mover->IsActiveAndEnabled()) {
        mover->DisableInput = afterwards;
        return;
    }
    mover->StartRoutine(SetInputAtFrameEnd(vg::Ref<PathMover>(mover), afterwards));
}

}  // namespace veldgrim
