#include "game/ui/ui_links.hpp"

#include "engine/core/platform.hpp"
#include "engine/core/world.hpp"
#include "engine/text/localization.hpp"
#include "game/audio/music_controller.hpp"

namespace veldgrim::UiLinks {
namespace {

std::string Translate(vg::World& world, const char* key) {
    const vg::Localization* localization = world.Service<vg::Localization>();
    return localization ? localization->Translate(key) : std::string(key);
}

}  // namespace

void ShowExitConfirmation(vg::World& world) {
    vg::AlertRequest request;
    request.message = Translate(world, "exit_message");
    request.positive = Translate(world, "exit_yes");
    request.negative = Translate(world, "exit_no");
    vg::World* target = &world;
    request.onAnswer = [target](vg::AlertAnswer answer) {
        // The answer may come frames later; the world outlives every dialog it shows.
        if (answer == vg::AlertAnswer::Positive) target->App().Quit();
    };
    world.App().GetPlatform().ShowAlert(std::move(request));
}

void FadeOutMusic() {
    if (MusicController* music = MusicController::Instance()) music->FadeOut();
}

}  // namespace veldgrim::UiLinks
