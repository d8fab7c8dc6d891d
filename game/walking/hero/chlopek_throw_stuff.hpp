#pragma once
// The hero throws a copy of a template object at a target point, a fixed distance per frame.
#include "engine/core/component.hpp"

namespace veldgrim {

class ChlopekThrowStuff : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> StuffTemplate;  // copied for every throw (may be inactive)
    vg::Ref<vg::SceneObject> ThrowStartPosition;
    vg::Ref<vg::SceneObject> Target;
    float ThrowStrength = 0.5f;  // distance per frame
    bool RotateStuff = false;
    float RotationOfStuff = 0;  // degrees per second about the view axis
    bool SpeedUp = false;

    // Animation event.
    void Throw();
    void SetThrowSpeed(float speed);

    vg::SceneObject* TheStuff() const { return _TheStuff.Get(); }
    bool ThrowStarted() const { return _ThrowStarted; }

    void Update() override;

  private:
    friend struct ChlopekThrowStuffDescription;
    vg::Ref<vg::SceneObject> _TheStuff;
    bool _ThrowStarted = false;
};

}  // namespace veldgrim
