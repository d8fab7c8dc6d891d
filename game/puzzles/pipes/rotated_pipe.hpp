#pragma once
// A pipe turned by one or more castle wheels: every turn of a wheel that drives it turns the pipe
// a step and advances its state through 1, 2, ..., _StatesNumber, 1, ...
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class SpinningWheel;

class RotatedPipe : public vg::Component {
  public:
    bool IsCompleted() const { return _CurrentState == _TargetState; }
    int CurrentState() const { return _CurrentState; }
    // One step on: the state after the last wraps round to 1.
    void AdvanceState();

    void Start() override;
    void OnDestroy() override;

  private:
    friend struct RotatedPipeDescription;
    void Turn();

    int _StatesNumber = 1;
    int _TargetState = 0;
    int _CurrentState = 1;
    std::vector<vg::Ref<SpinningWheel>> _Controllers;
    glm::vec3 _RotationVector{0.0f, 0.0f, -90.0f};
    float _RotationDuration = 0.5f;
    std::vector<vg::Event<>::Id> _Handlers;
};

}  // namespace veldgrim
