#pragma once
// The lift's wheels: the ones the hero turns, given their turns back or locked together, and the
// decorative ones that turn with the lift, a tenth of a turn for each position.
#include <cstddef>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class DrawBridgeWheel;

class WheelsController : public vg::Component {
  public:
    static constexpr float kDegreesPerPosition = 36;

    std::vector<vg::Ref<DrawBridgeWheel>> _MainWheels;
    std::vector<vg::Ref<vg::SceneObject>> _AdditionalWheels;

    void ResetWheels();
    void DisableWheels();
    // Every decorative wheel turns to the position's angle the whole way round: from 9 to 10 is a
    // tenth of a turn, from 10 back to 0 a whole turn back.
    void RotateAdditionalWheels(int positionIndex, float speed);
    // Where the decorative wheel stands now, whole turns included.
    float AdditionalAngle(size_t i) const { return i < _Angles.size() ? _Angles[i] : 0.0f; }

  private:
    std::vector<float> _Angles;  // the angle each decorative wheel was last sent to
};

}  // namespace veldgrim
