/*
 * Passes two menu requests on to the popup and music classes, so callers need neither of their
 * headers.
 */
#include "game/ui/ui_links.hpp"

#include <memory>

#include "game/audio/music_controller.hpp"
#include "game/services/android_popups.hpp"

namespace veldgrim::UiLinks {

void ShowExitConfirmation() { std::make_shared<ExitConfirmationPopup>()->Show(); }

void FadeOutMusic() {
    if (MusicController* music = MusicController::Instance()) music->FadeOut();
}

}  // namespace veldgrim::UiLinks
