#pragma once
// The scene camera of a walkable scene: it moves only along x, scrolled by the player's swipes and
// by scripted moves, and after every frame its x is clamped so the view stays between the
// innermost left and right boundary markers.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"
#include "game/camera/focus_on_player_component.hpp"
#include "game/camera/swipe_subscription.hpp"
#include "game/input/tutorial_links.hpp"

namespace vg {
class Camera;
}  // namespace vg

namespace veldgrim {

class CameraSideBoundary;

class SideScrollerCameraBehaviour : public vg::Component, public CameraScrollLimits {
  public:
    SideScrollerCameraBehaviour();
    ~SideScrollerCameraBehaviour() override;

    // Whether the camera stood at or beyond the right / left limit at the last clamp.
    bool RightBoundsReached() const { return _RightBoundsReached; }
    bool LeftBoundsReached() const { return _LeftBoundsReached; }
    // Whether swipes scroll the camera; the clamp applies either way.
    bool IsEnabled() const { return _Enabled; }
    void SetIsEnabled(bool enabled) { _Enabled = enabled; }

    // The camera on this object, found on first use.
    vg::Camera* Camera();
    vg::Camera* GetCamera() { return Camera(); }

    float LeftBound() const { return RightmostLeftBoundary(); }
    float RightBound() const { return LeftmostRightBoundary(); }
    float CameraWidth() const { return _CameraWidth; }
    float CameraMinBound() const { return _CameraMinBound; }
    float CameraMaxBound() const { return _CameraMaxBound; }
    std::vector<CameraSideBoundary*> Boundaries() const;
    FocusOnPlayerComponent& Focus() { return *_FocusComponent; }

    // Collects the active markers below the camera's parent (the camera's scene without one).
    // A marker that is being switched off passes itself as `leaving`.
    void UpdateBoundaries(const CameraSideBoundary* leaving = nullptr);
    // The largest x among the left markers (the lowest float without one), and the smallest x
    // among the right markers (the highest float without one).
    float RightmostLeftBoundary() const override;
    float LeftmostRightBoundary() const override;
    // The camera's x kept inside the limits; refreshes the bound fields and flags.
    float ClampHorizontalPosition();

    // The swipe tracker's per-frame offset, already in scene units. Ignored while scripted moves
    // hold the camera and on frames with no time passing.
    void OnSwipe(glm::vec2 position, glm::vec2 offset);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    static void Describe(vg::TypeBuilder<SideScrollerCameraBehaviour>& t);

  private:
    void SubscribeToSwipes();

    bool _RightBoundsReached = false;
    bool _LeftBoundsReached = false;
    bool _Enabled = true;
    std::vector<vg::Ref<CameraSideBoundary>> _Boundaries;
    float _CameraWidth = 0.0f;
    float _CameraMinBound = 0.0f;
    float _CameraMaxBound = 0.0f;
    glm::vec3 _TemporaryLeftPoint{0.0f};
    glm::vec3 _TemporaryRightPoint{0.0f};
    std::unique_ptr<FocusOnPlayerComponent> _FocusComponent;
    vg::Ref<vg::Camera> _Camera;
    SwipeSubscription _Swipes;
};

}  // namespace veldgrim
