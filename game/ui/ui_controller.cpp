#include "game/ui/ui_controller.hpp"

#include "engine/core/fields.hpp"
#include "engine/ui/button.hpp"
#include "game/core/game_controller.hpp"

namespace veldgrim {

void UIController::Awake() {
    GameController* controller = GameController::Instance();
    SetAchievementsButtonClickable(controller && controller->IsConnected());
}

void UIController::OnEnable() {
    if (!MainMenu || AfterEnd) Initialize();
}

void UIController::Initialize() {
    if (MainMenu) {
        if (GameController* controller = GameController::Instance()) controller->LoadGame();
    }
}

void UIController::SetAchievementsButtonClickable(bool clickable) {
    if (vg::Button* button = AchievementsButton.Get()) button->SetInteractable(clickable);
}

}  // namespace veldgrim

using veldgrim::UIController;

VG_COMPONENT(UIController, vg::Component) {
    t.Field("AchievementsButton", &UIController::AchievementsButton);
    t.Field("InventoryObject", &UIController::InventoryObject);
    t.Field("MainMenu", &UIController::MainMenu);
    t.Field("AfterEnd", &UIController::AfterEnd);
    t.Method("Initialize", &UIController::Initialize);
}
