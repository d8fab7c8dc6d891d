/*
 * Waits for Finish to be set, then blocks the hero's input and counts DelayGoTo down until one
 * walk to FinishPosition is started.
 */
#include "game/flow/player_go_to_finish.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/walking/hero/player_character.hpp"

namespace veldgrim {

void PlayerGoToFinish::Update() {
    if (!Finish) return;
    PlayerCharacter* hero = PlayerCharacter::Find(GetWorld());
    PathMover* mover = hero ? hero->PathMover() : nullptr;
    // Repeated on every update, even after the walk began, so input enabled elsewhere is blocked
    // again.
    if (mover) mover->DisableInput = true;
    DelayGoTo -= GetWorld().GetTime().deltaTime;
    if (DelayGoTo > 0 || check) return;
    if (mover && FinishPosition)
        mover->GoToPosition(FinishPosition->GetTransform().Position(), nullptr, DestDir, "", true);
    if (InLove && hero)
        if (vg::Animator* animator = hero->Animator()) animator->SetTrigger("InLove");
    // Set even when the hero or the target was missing, so a failed start is not retried.
    check = true;
}

VG_COMPONENT(PlayerGoToFinish, UsableItem) {
    using P = PlayerGoToFinish;
    t.Field("FinishPosition", &P::FinishPosition);
    t.Field("DestDir", &P::DestDir);
    t.Field("DelayGoTo", &P::DelayGoTo);
    t.Field("check", &P::check);
    t.Field("Finish", &P::Finish);
    t.Field("InLove", &P::InLove);
    t.Method("Use", &P::Use);
    t.Method("PlayerGo", &P::PlayerGo);
}

}  // namespace veldgrim
