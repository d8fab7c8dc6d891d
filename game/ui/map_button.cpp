/*
 * Drives a timed fade that also gates the button. OnEnable resets the timer and locks the button,
 * Update advances both, and a click reaches listeners of OnButtonDown through OnPressed. Each
 * enabling therefore repeats the whole delay.
 */
#include "game/ui/map_button.hpp"

#include <cmath>
#include <limits>

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace veldgrim {

void MapButton::Awake() {
    if (!_Button) _Button.Reset(GetComponent<vg::Button>());
    // The listener is stored in the button, which may outlive this component, so it holds a
    // checked reference and not a bare this.
    vg::Ref<MapButton> self(this);
    if (vg::Button* button = _Button.Get())
        button->OnClick.AddListener([self] {
            if (self) self->OnPressed();
        });
}

void MapButton::SetIsInteractive(bool interactive) {
    if (vg::Button* button = _Button.Get()) button->SetInteractable(interactive);
}

bool MapButton::IsInteractive() const {
    const vg::Button* button = _Button.Get();
    return button && button->Interactable;
}

void MapButton::OnEnable() {
    SetIsInteractive(false);
    _LerpTime = 0;
    _LerpCompletion = 0;
    if (vg::Text* label = _TextMesh.Get()) label->SetAlpha(0.0f);
}

void MapButton::Update() {
    // Once the fade is complete nothing more is done per frame; only OnEnable restarts it by
    // zeroing the completion.
    if (std::abs(_LerpCompletion - 1.0f) <= std::numeric_limits<float>::epsilon()) return;
    _LerpTime += GetWorld().GetTime().unscaledDeltaTime;
    if (_LerpTime > _FadeTime) {
        // Clamping keeps the alpha from exceeding 1: with a fade of 3 seconds, a timer at 3.01
        // becomes 3 and the completion exactly 1, while at 1.5 it is 0.5.
        _LerpTime = _FadeTime;
        SetIsInteractive(true);
    }
    // A fade time of zero counts as complete, which avoids the division.
    _LerpCompletion = _FadeTime > 0 ? _LerpTime / _FadeTime : 1.0f;
    if (vg::Text* label = _TextMesh.Get()) label->SetAlpha(_LerpCompletion);
}

void MapButton::OnPressed() { OnButtonDown.Invoke(Object()); }

}  // namespace veldgrim

using veldgrim::MapButton;

VG_COMPONENT(MapButton, vg::Component) {
    t.Field("OnButtonDown", &MapButton::OnButtonDown);
    t.Field("_FadeTime", &MapButton::_FadeTime);
    t.Field("_LerpTime", &MapButton::_LerpTime);
    t.Field("_LerpCompletion", &MapButton::_LerpCompletion);
    t.Field("_TextMesh", &MapButton::_TextMesh);
    t.Field("_Button", &MapButton::_Button);
    t.Method("OnPressed", &MapButton::OnPressed);
}
