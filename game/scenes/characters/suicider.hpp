#pragma once
// A passing thing (a puff, a feather, a pebble) that removes itself after its time.
#include "engine/core/component.hpp"

namespace veldgrim {

class Suicider : public vg::Component {
  public:
    float SecondsToKillMyself = 5;

    void Update() override;

  private:
    friend struct SuiciderDescription;
    float _Timer = 0;
};

}  // namespace veldgrim
