/*
 * Joins a widget's text runs into one line and hands it to the world's speaker with the current
 * language code, returning false at the first condition that is not met.
 */
#include "game/audio/caption_reader.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "engine/speech/speaker.hpp"
#include "engine/text/localization.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_controller.hpp"

namespace veldgrim {

bool ReadAloud(const vg::Text& shown) {
    const GameController* controller = GameController::Instance();
    if (!controller || !controller->GetGameState().GetLocalSettings().CaptionsReadAloud)
        return false;
    vg::World& world = shown.GetWorld();
    const vg::Localization* localization = world.Service<vg::Localization>();
    if (!localization) return false;
    std::string line;
    for (const vg::TextRun& run : shown.Runs())
        line += run.text;
    // An empty line ends here too, since find_first_not_of returns npos for it as well.
    if (line.find_first_not_of(" \t\n") == std::string::npos) return false;
    vg::SpeechOutput::Of(world).Get().Say({std::move(line), localization->CurrentCode()});
    return true;
}

}  // namespace veldgrim
