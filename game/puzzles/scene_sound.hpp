#pragma once
// Close-ups and scene scripts play their effects through the audio controller on the scene object
// "AudioController"; a scene without one plays nothing.
#include <string>

namespace vg {
class World;
}  // namespace vg

namespace veldgrim {

void PlaySceneSound(vg::World& world, const std::string& sound);
void PlaySceneSoundRandom(vg::World& world, const std::string& sound, const std::string& list);

}  // namespace veldgrim
