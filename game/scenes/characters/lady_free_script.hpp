#pragma once
// The lady freed from her bonds: from then on the crate beside her takes taps.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class LadyFreeScript : public vg::Component {
  public:
    vg::Ref<vg::Collider2D> Crate;

    // Animation event; only the first call counts.
    void FreedLady();

  private:
    friend struct LadyFreeScriptDescription;
    bool _Freed = false;
};

}  // namespace veldgrim
