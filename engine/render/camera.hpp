#pragma once
// A camera: what part of the world is drawn into which part of the screen.
//
// Coordinate spaces:
//   world     units, y up; the camera looks along its forward axis (+z when unrotated).
//   viewport  normalised to the camera's viewport rectangle: (0,0) bottom-left, (1,1) top-right;
//             z is the distance in front of the camera along its forward axis.
//   screen    pixels of the application screen, origin top-left, y down; z as for viewport.
// ViewportRect is normalised over the screen with the same y-up convention as viewport points:
// (x, y, width, height), (0,0,1,1) the whole screen.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"

namespace vg {

class World;

// A rectangle in screen pixels: origin top-left, y down.
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
};

class Camera : public Component {
  public:
    enum class ClearMode { SolidColor, Nothing };

    float OrthographicSize = 5.0f;  // half the view height in world units
    bool Orthographic = true;
    float FieldOfView = 60.0f;  // vertical, degrees; perspective only
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;
    float Depth = 0.0f;  // cameras draw in increasing depth
    glm::vec4 ViewportRect{0.0f, 0.0f, 1.0f, 1.0f};
    ClearMode ClearFlags = ClearMode::SolidColor;
    int CullingMask = -1;  // bit n set: objects on layer n are drawn
    glm::vec4 BackgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

    // The first active, enabled camera tagged "MainCamera" (in the order cameras were enabled).
    static Camera* Main(World& world);
    // Every active, enabled camera, by depth (ties keep the enabling order).
    static std::vector<Camera*> AllCameras(World& world);

    // The application screen in pixels.
    glm::vec2 ScreenSize() const;
    // The viewport rectangle clamped to the screen, in pixels.
    PixelRect GetPixelRect() const;
    // Width over height of the viewport in pixels (1 for an empty viewport).
    float Aspect() const;
    // Half the view's width and height in world units at `distance` in front of the camera.
    glm::vec2 HalfExtentsAt(float distance) const;

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;

    // Camera space: x right, y up, z forward; the camera's scale is ignored.
    glm::vec3 WorldToCameraPoint(const glm::vec3& world) const;
    glm::vec3 CameraToWorldPoint(const glm::vec3& local) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vg
