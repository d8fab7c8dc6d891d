/*
 * Links a volume slider with the saved game state in both directions. When the slider is enabled
 * the stored level is put into it, and when the pointer is lifted the interface controller applies
 * the level and the game controller saves. The same flags pick the volume on both paths.
 */
#include "game/ui/update_slider_value.hpp"

#include "engine/core/fields.hpp"
#include "engine/ui/slider.hpp"
#include "game/core/game_controller.hpp"
#include "game/ui/ui_controller.hpp"

namespace veldgrim {

void UpdateSliderValue::Awake() {
    // The listener belongs to the slider and may be called after this component is gone, so it
    // holds a Ref and tests it.
    vg::Ref<UpdateSliderValue> self(this);
    if (vg::Slider* slider = GetComponent<vg::Slider>())
        slider->OnPointerUp.AddListener([self] {
            if (self && self->IsActiveAndEnabled()) self->OnPointerLifted();
        });
}

void UpdateSliderValue::OnEnable() {
    GameController* controller = GameController::Instance();
    vg::Slider* slider = GetComponent<vg::Slider>();
    if (!controller || !slider) return;
    const GameState& state = controller->GetGameState();
    // Set one flag per slider: speech is tested first here, music first in OnPointerLifted. Sound
    // is what remains when neither is set.
    const float level = IsSpeech  ? state.GetSpeechVolume()
                        : IsMusic ? state.GetMusicVolume()
                                  : state.GetSoundVolume();
    veldgrim::UIController* ui = UI.Get();
    // Raised before SetValue and lowered straight after, so that only this change made by code is
    // muted.
    if (ui) ui->ShouldMuteInitSettingsSounds = true;
    slider->SetValue(level);
    if (ui) ui->ShouldMuteInitSettingsSounds = false;
}

void UpdateSliderValue::OnPointerLifted() {
    if (veldgrim::UIController* ui = UI.Get()) {
        if (IsMusic)
            ui->SetMusicVolume();
        else if (IsSound)
            ui->SetSoundVolume();
        else if (IsSpeech)
            ui->SetSpeechVolume();
    }
    // Runs after the volume call, and even when no UI is set.
    if (GameController* controller = GameController::Instance()) controller->SaveGame();
}

}  // namespace veldgrim

using veldgrim::UpdateSliderValue;

VG_COMPONENT(UpdateSliderValue, vg::Component) {
    t.Field("UI", &UpdateSliderValue::UI);
    t.Field("IsSound", &UpdateSliderValue::IsSound);
    t.Field("IsMusic", &UpdateSliderValue::IsMusic);
    t.Field("IsSpeech", &UpdateSliderValue::IsSpeech);
}
