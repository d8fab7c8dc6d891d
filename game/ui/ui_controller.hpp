#pragma once
// The interface controller every scene carries on its object "UI". So far it holds what the game
// controller relies on: the main menu loads the saved game when it is initialised, and the
// achievements button is clickable only while signed in to the game services. The menu panels,
// settings widgets, pause and back-key handling come with the rest of the interface.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Button;
}  // namespace vg

namespace veldgrim {

class UIController : public vg::Component {
  public:
    // Opens the game services' achievements screen.
    vg::Ref<vg::Button> AchievementsButton;
    // The inventory bar's panel: the scene's inventory puts its icons under it.
    vg::Ref<vg::SceneObject> InventoryObject;
    // This is the main menu's interface.
    bool MainMenu = false;
    // This main menu is shown after the ending.
    bool AfterEnd = false;

    // Asks for the game controller, which creates it on the first scene of a run; the controller
    // initialises this interface as part of its creation.
    void Awake() override;
    // Game scenes and the after-the-end menu initialise themselves; the ordinary main menu is
    // initialised once per run, by the game controller.
    void OnEnable() override;

    // The main menu loads the saved game.
    void Initialize();
    void SetAchievementsButtonClickable(bool clickable);
};

}  // namespace veldgrim
