#pragma once
// A side limit of the scene camera. Markers sit below the camera's parent; switching one off opens
// the scene up to the next marker beyond it.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class SideScrollerCameraBehaviour;

class CameraSideBoundary : public vg::Component {
  public:
    enum class Side : std::int32_t { Left = 0, Right = 1 };

    Side BoundsSide() const { return _Side; }
    // The camera this marker limits; logs an error when none is assigned.
    SideScrollerCameraBehaviour* CameraBehaviour();

    void OnEnable() override;
    void OnDisable() override;
    // Keeps the marker at its own x, level with the camera.
    void Update() override;

    static void Describe(vg::TypeBuilder<CameraSideBoundary>& t);

  private:
    Side _Side = Side::Left;
    vg::Ref<SideScrollerCameraBehaviour> _SideScrollerCameraBehaviour;
    // Scene-editor drawing: half length of the marker line and its colours.
    glm::vec3 _Offset{0.0f, 100.0f, 0.0f};
    glm::vec4 _Active{0.5f, 0.0f, 0.0f, 1.0f};
    glm::vec4 _Selected{1.0f, 0.0f, 0.0f, 1.0f};
    bool _ReportedMissingCamera = false;
};

}  // namespace veldgrim

VG_ENUM_NAMES(veldgrim::CameraSideBoundary::Side, "Left", "Right");
