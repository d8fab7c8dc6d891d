#pragma once
// Music that respects the music switch each time its object is enabled.
#include "engine/core/component.hpp"

namespace veldgrim {

class PauseMusic : public vg::Component {
  public:
    void OnEnable() override;
};

}  // namespace veldgrim
