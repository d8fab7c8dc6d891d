#pragma once
// A cut with one camera: the fade animation's Switch event jumps the camera between two points,
// and StopClick takes the hero's tap input away.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class CameraSwitchController : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> CamPos1;
    vg::Ref<vg::SceneObject> CamPos2;
    vg::Ref<vg::SceneObject> Camera;
    float SwitchTimeMultiplier = 1.0f;
    bool HasDifferentSpeed = false;

    void Start() override;
    void Switch();
    void StopClick();

    static void Describe(vg::TypeBuilder<CameraSwitchController>& t);

  private:
    bool _Cam1 = true;
};

}  // namespace veldgrim
