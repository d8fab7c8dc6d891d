#pragma once
// Lets the camera trail an object along x in the few scenes that want it; the side limits still
// apply after it. Off in most scenes.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class CameraFollowHorizontally : public vg::Component {
  public:
    bool IsEnabled() const { return Enabled(); }
    void SetIsEnabled(bool enabled) { SetEnabled(enabled); }

    // A fixed fraction of the gap per frame, not scaled by frame time.
    void Update() override;

    static void Describe(vg::TypeBuilder<CameraFollowHorizontally>& t);

  private:
    vg::Ref<vg::SceneObject> _Target;
    // Fraction of the gap closed per frame, 0 to 1.
    float _SmoothSpeed = 0.0f;
    // Added to the target's x.
    float _Offset = 0.0f;
};

}  // namespace veldgrim
