/*
 * Turns the settings into volumes, computed afresh on each call, so a caller must ask again after
 * a setting changes. LevelForTag and IsEffect test the same two tags, so a new kind of sound has
 * to be added to both.
 */
#include "game/audio/audio_levels.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/scene_object.hpp"
#include "game/core/game_controller.hpp"

namespace veldgrim {

float EffectsLevel(const GameState& state) {
    return state.GetSoundFXOn() ? state.GetSoundVolume() : 0.0f;
}

float MusicLevel(const GameState& state) {
    return state.GetMusicOn() ? state.GetMusicVolume() : 0.0f;
}

float SpeechLevel(const GameState& state) {
    return state.GetSpeechOn() ? state.GetSpeechVolume() : 0.0f;
}

float LevelForTag(const GameState& state, const vg::AudioSource& source) {
    const vg::SceneObject& object = source.Object();
    if (object.CompareTag("Music")) return MusicLevel(state);
    if (object.CompareTag("Speech")) return SpeechLevel(state);
    // An object with a missing or unknown tag lands here too.
    return EffectsLevel(state);
}

bool IsEffect(const vg::AudioSource& source) {
    const vg::SceneObject& object = source.Object();
    return !object.CompareTag("Music") && !object.CompareTag("Speech");
}

GameState& AudioSettings() {
    // Changes made to the fallback state below do not reach the controller's state.
    if (GameController* controller = GameController::Instance()) return controller->GetGameState();
    // Only while the application quits: sounds still asked for then play at the defaults.
    static GameState quitting;
    return quitting;
}

}  // namespace veldgrim
