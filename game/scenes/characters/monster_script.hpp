#pragma once
// The monster in the water: its animation eats what the dead men lost, sends the bird up and
// growls.
#include <string>

#include "engine/core/component.hpp"

namespace veldgrim {

class MonsterScript : public vg::Component {
  public:
    // Animation events.
    void EatDeadManArm();
    void EatDeadmanHead();
    // Fires "Fly1" on "Bird" with the sounds "BirdFlySound" and "MonsterGrowl2".
    void BirdFly();
    void MakeSound(const std::string& sound);
    void KillMyself();
};

// The same creature under its other name in the scene data.
class Monster : public MonsterScript {};

}  // namespace veldgrim
