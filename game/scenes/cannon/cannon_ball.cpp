/*
 * Lets the hero pick up a cannon ball as long as he owns none of those named in cannon::kBalls, so
 * owning one closes the others to him.
 */
#include "game/scenes/cannon/cannon_ball.hpp"

#include "engine/core/fields.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/scenes/cannon/cannon_names.hpp"

namespace veldgrim {

bool CannonBall::IsActive() const {
    if (!UsableItem::IsActive()) return false;
    for (const char* ball : cannon::kBalls)
        if (Owned(ball)) return false;
    return true;
}

void CannonBall::Use() {
    UsableItem::Use();
    // With no Ball set, this object itself is handed over.
    HandToHero(Trigger, "", Ball ? Ball.Get() : &Object());
    // The delay of 1.5 seconds runs from the tap and does not wait for the hero's action.
    if (AudioController* audio = AudioController::Instance())
        audio->PlaySoundDelayed(PickUpSound, 1.5f);
}

VG_COMPONENT(CannonBall, UsableItem) {
    t.Field("Trigger", &CannonBall::Trigger);
    t.Field("PickUpSound", &CannonBall::PickUpSound);
    t.Field("Ball", &CannonBall::Ball);
    t.Method("Use", &CannonBall::Use);
}

}  // namespace veldgrim
