#pragma once
// Helpers of the main menu: its camera placed so the view's right edge sits at _MaxOffset on any
// screen shape, a scene-list menu with one button per scene, and the menu character's receivers
// of animation events meant for the hero in game scenes.
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Camera;
}  // namespace vg

namespace veldgrim {

class MoveCameraMenu : public vg::Component {
  public:
    struct CameraBorder {
        glm::vec3 TopLeftPoint{0.0f};
        glm::vec3 BottomLeftPoint{0.0f};
        glm::vec3 BottomRightPoint{0.0f};
        glm::vec3 TopRightPoint{0.0f};
    };

    vg::Ref<vg::Camera> _ScreenCamera;  // the camera on this object when none is set
    float _MaxOffset = 10.5f;

    const CameraBorder& Border() const { return _CameraBorder; }

    void Start() override;

  private:
    CameraBorder _CameraBorder;
};

class MainMenuController : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> Grid;  // its first child is the button template

    void OnNewGame();
    void OnContinue();
    void OnButtonClick(int sceneNumber);

    void Start() override;
};

class MenuChlopekAnimHelper : public vg::Component {
  public:
    void EnableCharacterMovement() {}
    void MyIdleAnimsAdd() {}
};

}  // namespace veldgrim
