#pragma once
// A simpler credits scroller: moves a prepared container by real time (so it also runs while the
// game is paused) and, once the container has risen to CloseAtY, swaps two panels and asks for
// the rating prompt. Each time it is enabled it starts again from the recorded position.
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class RectTransform;
}  // namespace vg

namespace veldgrim {

class CreditsScroll : public vg::Component {
  public:
    glm::vec3 ContainerStartPosition{0.0f};
    glm::vec3 ContainerStartPosition_Temp{0.0f};
    vg::Ref<vg::SceneObject> CreditsContainer;
    bool DoScroll = true;
    float ScrollSpeed = 1;
    bool FirstFrame = true;
    float TimeFirstFrame = 0;
    float ArtficialDeltaTime = 0;
    // Compared with the container's anchored height.
    float CloseAtY = 0;
    vg::Ref<vg::SceneObject> PanelToDisable;
    vg::Ref<vg::SceneObject> PanelToEnable;

    void Scroll();

    void OnEnable() override;
    void Update() override;

  private:
    bool _FirstTime = true;
    // The panels are swapped once per showing: the prompt must not come up again every frame
    // while the container stays above the line.
    bool _Closed = false;
    vg::Ref<vg::RectTransform> _MyRectTransform;
};

}  // namespace veldgrim
