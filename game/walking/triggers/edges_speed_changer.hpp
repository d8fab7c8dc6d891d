#pragma once
// Ties the speed of chosen edges to the water-level tuning value while enabled.
#include <vector>

#include "engine/core/component.hpp"

namespace veldgrim {

class Edge;

class EdgesSpeedChanger : public vg::Component {
  public:
    std::vector<vg::Ref<Edge>> _Edges;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Apply();
    int _Subscription = 0;
};

}  // namespace veldgrim
