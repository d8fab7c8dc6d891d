/*
 * Sets up the main menu: lines the camera up with a fixed right border, fills the scene grid with
 * buttons and turns menu choices into SceneLoader calls. The grid is built once in Start from a
 * template already placed in it. New game and continue both depend on the last scene kept in the
 * game state.
 */
#include "game/flow/main_menu_helpers.hpp"

#include <string>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_controller.hpp"
#include "game/flow/scene_loader.hpp"
#include "game/ui/localized_text.hpp"

namespace veldgrim {

void MoveCameraMenu::Start() {
    if (!_ScreenCamera) _ScreenCamera.Reset(GetComponent<vg::Camera>());
    vg::Camera* camera = _ScreenCamera.Get();
    if (!camera) return;
    _CameraBorder.TopLeftPoint = camera->ViewportToWorldPoint({0, 1, 0});
    _CameraBorder.BottomLeftPoint = camera->ViewportToWorldPoint({0, 0, 0});
    _CameraBorder.BottomRightPoint = camera->ViewportToWorldPoint({1, 0, 0});
    _CameraBorder.TopRightPoint = camera->ViewportToWorldPoint({1, 1, 0});
    // Measured from where the camera stands, so a camera not placed at x = 0 lands right too.
    vg::Transform& transform = camera->GetTransform();
    glm::vec3 position = transform.Position();
    // Shifts the camera by the gap between its right edge and _MaxOffset. With the camera at x =
    // 2, its right edge at 11 and an offset of 8, it moves by -3 to x = -1, and the edge lands on
    // 8.
    position.x += _MaxOffset - _CameraBorder.BottomRightPoint.x;
    transform.SetPosition(position);
}

void MainMenuController::Start() {
    vg::SceneObject* grid = Grid.Get();
    if (!grid) return;
    // A copy of the child list taken before any button is added, so the clean-up at the end
    // removes only the original children.
    const std::vector<vg::SceneObject*> noted = grid->GetTransform().Children();
    if (noted.empty()) return;
    vg::SceneObject& buttonTemplate = *noted.front();
    vg::World& world = GetWorld();
    const int scenes = world.Scenes().SceneCount();
    // Starts at 1, so scene 0 gets no button: five scenes give buttons 1 to 4.
    for (int i = 1; i < scenes; ++i) {
        vg::SceneObject& button = world.Instantiate(buttonTemplate, grid);
        if (auto* widget = button.GetComponentInChildren<vg::Button>(true))
            widget->OnClick.AddListener([i] { SceneLoader::LoadLevel(i); });
        for (vg::Text* text : button.GetComponentsInChildren<vg::Text>(true)) {
            vg::SceneObject& label = text->Object();
            auto* localized = label.GetComponent<LocalizedText>();
            // A label without a LocalizedText is given one, so every text in the button can show
            // the scene number.
            if (!localized) localized = label.AddComponent<LocalizedText>();
            localized->Term = kSceneNumberKey;
            localized->Index = i;
            localized->Apply();
        }
    }
    // The originals go last because the first of them is the template that the loop copies.
    for (vg::SceneObject* child : noted)
        world.Destroy(*child);
}

void MainMenuController::OnNewGame() {
    if (GameController* controller = GameController::Instance()) {
        // Saved as 0 so that OnContinue, which adds one, leads to scene 1 as well.
        controller->GetGameState().SetLastScene(0);
        controller->SaveGame();
    }
    SceneLoader::LoadLevel(1);
}

void MainMenuController::OnContinue() {
    GameController* controller = GameController::Instance();
    // A last scene of 3 continues at 4; without a controller the game starts at scene 1.
    SceneLoader::LoadLevel(controller ? controller->GetGameState().GetLastScene() + 1 : 1);
}

void MainMenuController::OnButtonClick(int sceneNumber) { SceneLoader::LoadLevel(sceneNumber); }

VG_COMPONENT(MoveCameraMenu, vg::Component) {
    t.Field("_ScreenCamera", &MoveCameraMenu::_ScreenCamera);
    t.Field("_MaxOffset", &MoveCameraMenu::_MaxOffset);
}

VG_COMPONENT(MainMenuController, vg::Component) {
    t.Field("Grid", &MainMenuController::Grid);
    t.Method("OnNewGame", &MainMenuController::OnNewGame);
    t.Method("OnContinue", &MainMenuController::OnContinue);
    t.Method("OnButtonClick", &MainMenuController::OnButtonClick);
}

VG_COMPONENT(MenuChlopekAnimHelper, vg::Component) {
    t.Method("EnableCharacterMovement", &MenuChlopekAnimHelper::EnableCharacterMovement);
    t.Method("MyIdleAnimsAdd", &MenuChlopekAnimHelper::MyIdleAnimsAdd);
}

}  // namespace veldgrim
