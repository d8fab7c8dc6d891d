#pragma once
// The black gate the child opens: its opening animation makes the way through it tappable.
#include "engine/core/component.hpp"

namespace veldgrim {

class BlackGate : public vg::Component {
  public:
    // Animation event at the end of the opening.
    void Opened();
    bool IsOpen() const { return _Open; }

  private:
    friend struct BlackGateDescription;
    bool _Open = false;
};

}  // namespace veldgrim
