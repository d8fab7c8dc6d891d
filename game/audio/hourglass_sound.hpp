#pragma once
// The hourglass chimes once, the first frame an item sits in it (the item becomes its child).
#include "engine/core/component.hpp"

namespace veldgrim {

class HourglassSound : public vg::Component {
  public:
    bool HasItem() const { return _HasItem; }

    void Update() override;

  private:
    bool _HasItem = false;
};

}  // namespace veldgrim
