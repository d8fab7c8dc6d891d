#pragma once
// A bird that, once it shows up, takes the listed objects out of the scene.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class BirdDeactivatesOctagram : public vg::Component {
  public:
    std::vector<vg::Ref<vg::SceneObject>> DeactivateOnEnable;

    void OnEnable() override;
};

}  // namespace veldgrim
