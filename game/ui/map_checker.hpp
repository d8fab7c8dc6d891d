#pragma once
// A picture of the map on the screen: once the map has been picked up, it is shown exactly while
// the rolled map is the selected inventory item.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class BasicPickupItemScript;

class MapChecker : public vg::Component {
  public:
    static constexpr const char* kRolledMap = "MapRolled";

    // The pickup of the map.
    vg::Ref<BasicPickupItemScript> Map;

    void Update() override;
};

}  // namespace veldgrim
