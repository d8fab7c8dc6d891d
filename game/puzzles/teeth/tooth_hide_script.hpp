#pragma once
// Shows, for each tooth, its pushed-in or its standing picture.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class ToothScript;

class ToothHideScript : public vg::Component {
  public:
    // Index-aligned with Teeth.
    std::vector<vg::Ref<vg::SceneObject>> UnhiddenTeeth;
    std::vector<vg::Ref<vg::SceneObject>> HiddenTeeth;
    std::vector<vg::Ref<ToothScript>> Teeth;

    void Update() override;
};

}  // namespace veldgrim
