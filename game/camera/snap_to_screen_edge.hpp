#pragma once
// Pins a sprite to one edge of a camera's view, after the camera has moved for the frame.
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"
#include "game/camera/camera_border.hpp"

namespace vg {
class Camera;
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class SnapToScreenEdge : public vg::Component {
  public:
    enum class Edge { Top = 0, Left = 1, Right = 2, Bottom = 3 };

    void Start() override { UpdatePosition(); }
    void LateUpdate() override { UpdatePosition(); }

    // An edge value outside the enumeration is reported as an error and leaves the sprite where
    // it is.
    void UpdatePosition();

    static void Describe(vg::TypeBuilder<SnapToScreenEdge>& t);

  private:
    vg::SpriteRenderer* SpriteRenderer();

    vg::Ref<vg::Camera> _ScreenCamera;
    Edge _SnapEdge = Edge::Top;
    glm::vec2 _Offset{0.0f};
    CameraBorder _CameraBorder;
    vg::Ref<vg::SpriteRenderer> _SpriteRenderer;
};

}  // namespace veldgrim

VG_ENUM_NAMES(veldgrim::SnapToScreenEdge::Edge, "Top", "Left", "Right", "Bottom");
