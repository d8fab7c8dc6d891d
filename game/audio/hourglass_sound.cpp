/*
 * Polls the child count each frame and plays the pick-up effect through the AudioController.
 */
#include "game/audio/hourglass_sound.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/transform.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/audio/effect_names.hpp"

namespace veldgrim {

void HourglassSound::Update() {
    if (_HasItem || GetTransform().ChildCount() == 0) return;
    // Set before the controller is looked up and never cleared, so there is no second try.
    _HasItem = true;
    if (AudioController* controller = AudioController::Instance())
        controller->PlaySound(std::string(Effects::kItemPickUpSound));
}

}  // namespace veldgrim

using veldgrim::HourglassSound;

VG_COMPONENT(HourglassSound, vg::Component) {}
