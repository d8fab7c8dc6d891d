/*
 * Rebuilds two strings each frame from the loop's countdown state and writes them to the text
 * components only when they differ. With no countdown running, or the run lost, both strings are
 * empty, which blanks the label.
 */
#include "game/puzzles/tentacle/escape_countdown_label.hpp"

#include <cmath>

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/text/localization.hpp"
#include "engine/ui/text.hpp"
#include "game/puzzles/tentacle/gameloop.hpp"

namespace veldgrim {

void EscapeCountdownLabel::LateUpdate() {
    const Gameloop* loop = Loop.Get();
    const int countdown = loop && !loop->Gameover ? loop->RunningCountdown() : 0;
    std::string caption, seconds;
    if (countdown > 0) {
        // Countdowns are numbered from 1 and the list from 0; a number past the list's end gives
        // an empty caption.
        const size_t index = static_cast<size_t>(countdown - 1);
        const std::string term = index < StageTerms.size() ? StageTerms[index] : std::string();
        const vg::Localization* localization = GetWorld().Service<vg::Localization>();
        caption = localization && !term.empty() ? localization->Translate(term) : term;
        // Rounded up, so 4.2 seconds left reads 5. The minimum of 1 covers a timer at exactly 0,
        // which the loop still treats as running.
        const int left = static_cast<int>(std::ceil(std::max(0.0f, loop->StageCountdownTimer)));
        seconds = std::to_string(std::max(1, left));
    }
    if (vg::Text* text = Caption.Get(); text && text->Content != caption) text->SetContent(caption);
    if (vg::Text* text = Seconds.Get(); text && text->Content != seconds) text->SetContent(seconds);
}

}  // namespace veldgrim

using veldgrim::EscapeCountdownLabel;

VG_COMPONENT(EscapeCountdownLabel, vg::Component) {
    t.Field("Loop", &EscapeCountdownLabel::Loop);
    t.Field("Caption", &EscapeCountdownLabel::Caption);
    t.Field("Seconds", &EscapeCountdownLabel::Seconds);
    t.Field("StageTerms", &EscapeCountdownLabel::StageTerms);
}
