#pragma once
// A cut between two camera set-ups, made while a fade animation covers the screen: either two
// cameras swapped, or one camera moved with the colliders of each set-up switched over. The fade's
// animation events call Switch and StopClick.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Canvas;
}  // namespace vg

namespace veldgrim {

class CameraSwitch : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> Camera1;
    vg::Ref<vg::SceneObject> Camera2;
    // The widget canvas, drawn through whichever camera is active.
    vg::Ref<vg::Canvas> Canva;
    float SwitchTimeMultiplier = 1.0f;
    bool HasDifferentSpeed = false;
    bool UseOneCamera = false;
    glm::vec3 FirstPosition{0.0f};
    glm::vec3 SecondPosition{0.0f};
    std::vector<vg::Ref<vg::SceneObject>> FirstColliders;
    std::vector<vg::Ref<vg::SceneObject>> SecondColliders;

    bool IsFirstCameraActive() const { return _IsFirstCameraActive; }

    void Start() override;
    void Switch();
    // The hero walks on once the fade has passed.
    void StopClick();

    static void Describe(vg::TypeBuilder<CameraSwitch>& t);

  private:
    bool _IsFirstCameraActive = true;
};

}  // namespace veldgrim
