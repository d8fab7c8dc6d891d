#pragma once
// What the interface asks of the scene flow and the system dialogs: changing scene, how far the
// loading screen still covers the view, and the exit confirmation. One place, so the menus and
// the map reach them the same way.
namespace vg {
class World;
}  // namespace vg

namespace veldgrim::UiLinks {

// Changes to scene `index` through the scene flow's loader.
void LoadLevel(vg::World& world, int index);
// The loading screen's opacity; 0 without one.
float LoadingScreenOpacity(vg::World& world);
// Asks whether to leave the game; yes quits the application.
void ShowExitConfirmation(vg::World& world);
// Fades the music out before a scene change (when the scene has a music controller).
void FadeOutMusic();

}  // namespace veldgrim::UiLinks
