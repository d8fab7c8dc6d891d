/*
 * Take saves the mover's DisableInput before setting it and GiveBack restores it, with held_
 * making repeated calls do nothing.
 */
#include "game/inventory/hero_input_hold.hpp"

#include "game/walking/path_mover.hpp"

namespace veldgrim {

void HeroInputHold::Take(PathMover* mover) {
    // A second Take would save the true that the first one set, and GiveBack would then leave
    // input disabled.
    if (held_) return;
    held_ = true;
    mover_.Reset(mover);
    if (!mover) return;
    wasDisabled_ = mover->DisableInput;
    mover->DisableInput = true;
}

void HeroInputHold::GiveBack() {
    if (!held_) return;
    held_ = false;
    if (PathMover* mover = mover_.Get()) mover->DisableInput = wasDisabled_;
    mover_.Reset();
}

}  // namespace veldgrim
