/*
 * Answers a released tap with a click and this component's own term, shown through the world's
 * feedback caption.
 */
#include "game/scenes/observatory/close_up_hint.hpp"

#include "engine/core/fields.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/puzzles/telescope/close_up_exit.hpp"
#include "game/ui/feedback_caption.hpp"

namespace veldgrim {

void CloseUpHint::OnPointerUp() {
    // A swipe may also end with a release here, and it must not count as a tap.
    if (SwipeInProgress(GetWorld())) return;
    AudioController::MakeSound(kSound);
    if (FeedbackCaption* caption = FeedbackCaption::Find(GetWorld())) caption->Show(Term);
}

VG_COMPONENT(CloseUpHint, vg::Component) { t.Field("Term", &CloseUpHint::Term); }

}  // namespace veldgrim
