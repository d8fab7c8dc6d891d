#pragma once
// The herbs found out of all the chapter holds ("3 / 7"), always on screen beside the herb picture
// so the player knows whether a scene still hides one. All is the number of herb marks the map
// has, so adding a herb to the map counts it here too.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Text;
}  // namespace vg

namespace veldgrim {

class HerbCounter : public vg::Component {
  public:
    // Found on the same object when not set.
    vg::Ref<vg::Text> _Text;

    // Distinct herbs in the saved progress.
    static int Found();
    // Herb marks on the current map; 0 without a map.
    static int All();

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace veldgrim
