#pragma once
// The animation events of the tentacles: when they die the shards break, the water floods in and
// their sounds stop.
#include <string>

#include "engine/core/component.hpp"

namespace veldgrim {

class TentacleScript : public vg::Component {
  public:
    void Ded();
    void MakeSound(const std::string& sound);
    // A random sound of the named list (e.g. "TentacleSound 1" … of "TentacleSounds").
    void MakeSoundRandom(const std::string& sound);
};

}  // namespace veldgrim
