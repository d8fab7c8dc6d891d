#pragma once
// The pentagram close-up: a press on it closes it through the stick slot that opened it.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class PentagramScene : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> SceneActivator;

    // Hides the close-up, gives the hero his walking back and removes the slot.
    void PentagramSceneDeactivate();
    void OnPointerDown() override;
};

}  // namespace veldgrim
