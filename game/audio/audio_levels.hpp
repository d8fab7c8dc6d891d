#pragma once
// The player's three levels, as the switches and sliders of the settings menu leave them: a
// switched-off kind plays at 0 whatever its slider says.
#include "game/core/game_state.hpp"

namespace vg {
class AudioSource;
}  // namespace vg

namespace veldgrim {

float EffectsLevel(const GameState& state);
float MusicLevel(const GameState& state);
float SpeechLevel(const GameState& state);

// The level of a source by its object's tag: "Music", "Speech", anything else an effect.
float LevelForTag(const GameState& state, const vg::AudioSource& source);
bool IsEffect(const vg::AudioSource& source);

// The state of the persistent game controller (made on first use).
GameState& AudioSettings();

}  // namespace veldgrim
