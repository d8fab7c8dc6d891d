/*
 * Moves a camera sideways with swipes and holds its view between marker objects. A swipe shifts
 * the camera at once without looking at the limits; the late update then works out the permitted x
 * and writes it back. The limits come from a cached marker list, so UpdateBoundaries has to run
 * again whenever markers change. Each clamp also refreshes the width, bounds and edge flags that
 * the accessors return, so those values are as old as the last clamp.
 */
#include "game/camera/side_scroller_camera_behaviour.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "game/camera/camera_order.hpp"
#include "game/camera/camera_side_boundary.hpp"
#include "game/input/swipe_component.hpp"

namespace veldgrim {

static_assert(kCameraClampOrder > SwipeComponent::kExecutionOrder,
              "the clamp must follow the swipe tracker's after-frame pass");

namespace {

// Frame times this small count as a stopped frame (the smallest float step).
bool IsStoppedFrame(float deltaTime) { return deltaTime < std::numeric_limits<float>::epsilon(); }

}  // namespace

// The focus component keeps this object's address, so the behaviour must stay at one place in
// memory while it lives.
SideScrollerCameraBehaviour::SideScrollerCameraBehaviour()
    : _FocusComponent(std::make_unique<FocusOnPlayerComponent>(*this)) {}

SideScrollerCameraBehaviour::~SideScrollerCameraBehaviour() = default;

vg::Camera* SideScrollerCameraBehaviour::Camera() {
    if (!_Camera) _Camera.Reset(GetComponent<vg::Camera>());
    return _Camera.Get();
}

std::vector<CameraSideBoundary*> SideScrollerCameraBehaviour::Boundaries() const {
    std::vector<CameraSideBoundary*> out;
    // References that no longer yield a marker are skipped, so callers need no null check.
    for (const auto& b : _Boundaries)
        if (CameraSideBoundary* marker = b.Get()) out.push_back(marker);
    return out;
}

// Rebuilds the list from scratch. `leaving` is excluded by address because it may still report
// itself active while it is being switched off.
void SideScrollerCameraBehaviour::UpdateBoundaries(const CameraSideBoundary* leaving) {
    std::vector<CameraSideBoundary*> found;
    if (vg::SceneObject* parent = GetTransform().Parent()) {
        found = parent->GetComponentsInChildren<CameraSideBoundary>();
    } else {
        // This search spans the whole world, so markers from other loaded scenes have to be
        // filtered out.
        for (CameraSideBoundary* marker : GetWorld().FindObjectsOfType<CameraSideBoundary>())
            if (marker->Object().GetScene() == Object().GetScene()) found.push_back(marker);
    }
    _Boundaries.clear();
    for (CameraSideBoundary* marker : found)
        if (marker != leaving && marker->IsActiveAndEnabled()) _Boundaries.emplace_back(marker);
}

float SideScrollerCameraBehaviour::RightmostLeftBoundary() const {
    // Starting at the lowest float leaves the side open when no left marker exists. Left markers
    // at -20 and -5 give -5.
    float x = std::numeric_limits<float>::lowest();
    for (const CameraSideBoundary* marker : Boundaries())
        if (marker->BoundsSide() == CameraSideBoundary::Side::Left)
            x = std::max(x, marker->GetTransform().Position().x);
    return x;
}

float SideScrollerCameraBehaviour::LeftmostRightBoundary() const {
    float x = std::numeric_limits<float>::max();
    for (const CameraSideBoundary* marker : Boundaries())
        if (marker->BoundsSide() == CameraSideBoundary::Side::Right)
            x = std::min(x, marker->GetTransform().Position().x);
    return x;
}

// Only computes the x; LateUpdate applies it. With markers at -20 and 30 and a view 16 wide, the
// bounds are -12 and 22, so a camera at 25 gets 22.
float SideScrollerCameraBehaviour::ClampHorizontalPosition() {
    const float x = GetTransform().Position().x;
    vg::Camera* camera = Camera();
    if (!camera) return x;
    _TemporaryLeftPoint = camera->ViewportToWorldPoint({0.0f, 1.0f, 0.0f});
    _TemporaryRightPoint = camera->ViewportToWorldPoint({1.0f, 1.0f, 0.0f});
    _CameraWidth = glm::distance(_TemporaryLeftPoint, _TemporaryRightPoint);
    _CameraMinBound = RightmostLeftBoundary() + _CameraWidth / 2.0f;
    _CameraMaxBound = LeftmostRightBoundary() - _CameraWidth / 2.0f;
    // The flags test the x before clamping. With markers at -5 and 5 and a width of 16, the bounds
    // cross at 3 and -3, so a camera resting at 0 sets both.
    _RightBoundsReached = x >= _CameraMaxBound;
    _LeftBoundsReached = x <= _CameraMinBound;
    // Boundaries closer than one view width leave no place that keeps the view inside both:
    // the camera rests midway, instead of jumping between the two limits frame after frame.
    if (_CameraMinBound > _CameraMaxBound) return (_CameraMinBound + _CameraMaxBound) / 2.0f;
    if (x < _CameraMinBound) return _CameraMinBound;
    if (x > _CameraMaxBound) return _CameraMaxBound;
    return x;
}

void SideScrollerCameraBehaviour::OnSwipe(glm::vec2 /*position*/, glm::vec2 offset) {
    if (!_Enabled || IsStoppedFrame(GetWorld().GetTime().deltaTime)) return;
    // The sign is reversed so the scene moves along with the swipe: an offset of 2 shifts the
    // camera by -2.
    GetTransform().Translate({-offset.x, 0.0f, 0.0f});
}

void SideScrollerCameraBehaviour::Awake() { _FocusComponent->ImmediateFocus(); }

void SideScrollerCameraBehaviour::Start() {
    UpdateBoundaries();
    // The tracker may be made later in the same scene load (by the game controller).
    if (!_Swipes.Subscribed()) SubscribeToSwipes();
}

void SideScrollerCameraBehaviour::OnEnable() { SubscribeToSwipes(); }

// The handler captures this object, so it must be removed before the object goes; the subscription
// member does that in its destructor.
void SideScrollerCameraBehaviour::SubscribeToSwipes() {
    _Swipes.Subscribe([this](glm::vec2 position, glm::vec2 offset) { OnSwipe(position, offset); });
}

void SideScrollerCameraBehaviour::OnDisable() { _Swipes.Unsubscribe(); }

void SideScrollerCameraBehaviour::LateUpdate() {
    const float x = ClampHorizontalPosition();
    glm::vec3 p = GetTransform().Position();
    // An x within the limits comes back unchanged, so exact comparison is enough to skip a
    // needless write.
    if (p.x == x) return;
    p.x = x;
    GetTransform().SetPosition(p);
}

void SideScrollerCameraBehaviour::Describe(vg::TypeBuilder<SideScrollerCameraBehaviour>& t) {
    t.Field("_Enabled", &SideScrollerCameraBehaviour::_Enabled);
    t.Field("_RightBoundsReached", &SideScrollerCameraBehaviour::_RightBoundsReached);
    t.Field("_LeftBoundsReached", &SideScrollerCameraBehaviour::_LeftBoundsReached);
    t.Field("_CameraWidth", &SideScrollerCameraBehaviour::_CameraWidth);
    t.Field("_CameraMinBound", &SideScrollerCameraBehaviour::_CameraMinBound);
    t.Field("_CameraMaxBound", &SideScrollerCameraBehaviour::_CameraMaxBound);
    t.Method("UpdateBoundaries", &SideScrollerCameraBehaviour::UpdateBoundaries);
    // Puts the order checked by the assertion above into effect.
    t.Order(kCameraClampOrder);
}

}  // namespace veldgrim

using veldgrim::SideScrollerCameraBehaviour;

VG_COMPONENT(SideScrollerCameraBehaviour, vg::Component) {
    SideScrollerCameraBehaviour::Describe(t);
}
