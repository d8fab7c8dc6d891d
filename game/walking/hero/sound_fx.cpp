/*
 * Reads the setting from the game state; without a GameController the answer is false.
 */
#include "game/walking/hero/sound_fx.hpp"

#include "game/core/game_controller.hpp"

namespace veldgrim {

bool SoundFXOn() {
    GameController* controller = GameController::Instance();
    return controller && controller->GetGameState().GetSoundFXOn();
}

}  // namespace veldgrim
