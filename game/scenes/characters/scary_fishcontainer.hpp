#pragma once
// The animation events of the big fish in the river: it is let loose, it swims, and when its swim
// is over the floating finish may end the scene.
#include <string>

#include "engine/core/component.hpp"

namespace veldgrim {

class ScaryFishcontainer : public vg::Component {
  public:
    // Fire "Free" / "Swim" on "AnimatorFish".
    void Free();
    void Swim();
    // Marks the scene's floating finish ready.
    void FishEnd();
    void MakeSound(const std::string& sound);
};

}  // namespace veldgrim
