/*
 * Turns a button's running cooldown into a whole number of seconds and shows it on a text and an
 * optional ring. The value is worked out anew in each LateUpdate, so text and ring agree within a
 * frame.
 */
#include "game/ui/hint_countdown.hpp"

#include <cmath>
#include <string>

#include "engine/core/fields.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/helpers/cooldown.hpp"
#include "game/debug/tuning_options.hpp"
#include "game/interaction/interaction_button.hpp"

namespace veldgrim {

void HintCountdown::Awake() {
    if (!_Text) _Text.Reset(GetComponent<vg::Text>());
}

int HintCountdown::SecondsLeft() {
    InteractionButton* button = _Button.Get();
    // A hidden button (a close-up, the menu) shows no countdown either.
    if (!button || !button->Object().ActiveInHierarchy() || !button->Cooldown().IsOnCooldown())
        return 0;
    const float total = static_cast<float>(TuningOptions::Current().HighlightCooldownSeconds());
    // The cooldown's value is subtracted as time already elapsed: 30 total and 12.4 elapsed leave
    // 17.6, shown as 18. If the tuned total is below the elapsed value, the result is 0, not a
    // negative number.
    const float left = total - button->Cooldown().CurrentValue();
    return left > 0 ? static_cast<int>(std::ceil(left)) : 0;
}

void HintCountdown::LateUpdate() {
    vg::Text* text = _Text.Get();
    if (!text) return;
    const int seconds = SecondsLeft();
    text->SetContent(seconds > 0 ? std::to_string(seconds) : std::string());
    if (vg::Image* ring = _Ring.Get()) ring->SetEnabled(seconds > 0);
}

}  // namespace veldgrim

using veldgrim::HintCountdown;

VG_COMPONENT(HintCountdown, vg::Component) {
    t.Field("_Button", &HintCountdown::_Button);
    t.Field("_Text", &HintCountdown::_Text);
    t.Field("_Ring", &HintCountdown::_Ring);
}
