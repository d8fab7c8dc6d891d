#pragma once
// What the menus and the map ask of the sound and the system dialogs: the music fade before a
// scene change and the exit confirmation.
namespace veldgrim::UiLinks {

// Asks whether to leave the game; yes quits the application.
void ShowExitConfirmation();
// Fades the music out before a scene change (when the scene has a music controller).
void FadeOutMusic();

}  // namespace veldgrim::UiLinks
