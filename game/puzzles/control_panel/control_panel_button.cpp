/*
 * A press steps the linked panel up or down and plays a click; the number itself lives in the
 * panel.
 */
#include "game/puzzles/control_panel/control_panel_button.hpp"

#include "engine/core/fields.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/puzzles/control_panel/panel_display.hpp"
#include "game/scenes/cannon/machine_controller.hpp"

namespace veldgrim {

// The up button steps its panel once without sound, so a panel set to 2 begins at 3 and passes its
// number on before any press.
void ControlPanelButton::Start() {
    if (PanelDisplay* panel = MyPanel.Get(); panel && IsUpButton) panel->ButtonClicked(true);
}

void ControlPanelButton::Use() {
    UsableItem::Use();
    if (PanelDisplay* panel = MyPanel.Get()) panel->ButtonClicked(IsUpButton);
    AudioController::MakeSound(kSound);
}

VG_COMPONENT(ControlPanelButton, UsableItem) {
    t.Field("Angles", &ControlPanelButton::Angles);
    t.Field("IsUpButton", &ControlPanelButton::IsUpButton);
    t.Field("MyPanel", &ControlPanelButton::MyPanel);
    t.Field("Machine", &ControlPanelButton::Machine);
    t.Method("Use", &ControlPanelButton::Use);
}

}  // namespace veldgrim
