#pragma once
// A trigger area that hands the camera back to the player: whatever enters or hits it switches the
// horizontal follower off and swiping back on.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Camera;
}  // namespace vg

namespace veldgrim {

class ResetCameraTrigger : public vg::Component {
  public:
    void ResetCamera();

    void OnTriggerEnter2D(vg::Collider2D& other) override;
    void OnCollisionEnter2D(const vg::Collision2D& collision) override;

  private:
    // The main camera, found on first use.
    vg::Ref<vg::Camera> _Camera;
};

}  // namespace veldgrim
