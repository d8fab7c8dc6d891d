#pragma once
namespace veldgrim {
// The player's sound-effects setting.
bool SoundFXOn();
}  // namespace veldgrim
