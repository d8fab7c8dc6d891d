#pragma once
// The picture that flashes when a collectable is found: it fades in over a second, stays for
// TuningOptions.ArtemisiaVisibilityTime seconds of game time and fades out over a second.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Image;
}  // namespace vg

namespace veldgrim {

class ArtemisiaIndicator : public vg::Component {
  public:
    vg::Ref<vg::Image> _Image;

    void Trigger();

    void Awake() override;

  private:
    vg::Routine Flash();
    vg::RoutineHandle _Flash;
};

}  // namespace veldgrim
